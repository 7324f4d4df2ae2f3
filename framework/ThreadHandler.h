#pragma once
// A worker thread that pumps its own task loop and sleeps while there is nothing to do. It
// starts in the constructor; setting isRunning to false stops it after its current pass,
// leaving queued items unrun. The destructor stops and joins it.
#include <atomic>
#include <string>
#include <thread>

#include "framework/AutoResetEvent.h"
#include "framework/TaskLoop.h"
#include "framework/ThreadTask.h"

namespace QX {

class ThreadHandler : public IThreadHandler {
public:
    // The name is kept for the owner; the thread itself stays unnamed.
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override;
    ThreadHandler(const ThreadHandler&) = delete;
    ThreadHandler& operator=(const ThreadHandler&) = delete;

    // Refused with a warning once the handler has stopped.
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(Run<> action) override;

    bool isRunning() const { return m_IsRunning.load(std::memory_order_acquire); }
    // A change wakes the worker; setting the current value does nothing. Back to true does
    // not start a new thread.
    void setIsRunning(bool running);
    const std::string& threadName() const { return m_ThreadName; }
    // Stops the worker and waits for its current pass to end; later calls do nothing.
    void Join();

private:
    bool AcceptsPosts() const;
    void WorkLoop();

    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning{true};
    AutoResetEvent m_ResetEvent;
    std::thread m_Thread; // last: starts once everything it uses exists
};

} // namespace QX
