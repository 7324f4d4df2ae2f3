/*
 * Drives a TaskLoop on an owned thread: posts queue the item and then signal the event, and the
 * worker waits on that event only after a pass that found nothing to run. Clearing the running
 * flag signals it too, so a sleeping worker wakes and leaves its loop.
 */
#include "framework/ThreadHandler.h"

#include "framework/Log.h"

namespace QX {

ThreadHandler::ThreadHandler(std::string threadName)
    : m_ThreadName(std::move(threadName)), m_Thread([this] { WorkLoop(); }) {}

ThreadHandler::~ThreadHandler() { Join(); }

void ThreadHandler::Join() {
    // The flag must clear first, or the join would wait on a worker that is still looping.
    setIsRunning(false);
    if (m_Thread.joinable()) m_Thread.join();
}

bool ThreadHandler::AcceptsPosts() const {
    if (isRunning()) return true;
    Log::w("Work Thread Not Start.");
    return false;
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!AcceptsPosts()) return;
    m_TaskLoop.PostTask(std::move(task));
    // Signalled after queuing, so the woken worker finds the item.
    m_ResetEvent.Set();
}

void ThreadHandler::PostAction(Run<> action) {
    if (!AcceptsPosts()) return;
    m_TaskLoop.PostAction(std::move(action));
    m_ResetEvent.Set();
}

void ThreadHandler::setIsRunning(bool running) {
    if (m_IsRunning.exchange(running, std::memory_order_acq_rel) != running) m_ResetEvent.Set();
}

void ThreadHandler::WorkLoop() {
    while (isRunning()) {
        if (!m_TaskLoop.OnceLoop()) m_ResetEvent.Wait();
    }
}

} // namespace QX
