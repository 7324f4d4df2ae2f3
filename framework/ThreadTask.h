#pragma once
// Work items of the task loops, and the tasks that compute on one thread and hand their
// result back to the thread they came from.
#include <memory>

#include "framework/Run.h"

namespace QX {

class IThreadTask {
public:
    virtual ~IThreadTask() = default;
    // True when the task is finished and leaves the loop; false to run again next pass.
    virtual bool Execute() = 0;
    // The result step, run on the thread that receives the result.
    virtual void ProcessResult() = 0;
};

class IThreadHandler {
public:
    virtual ~IThreadHandler() = default;
    virtual void PostTask(std::shared_ptr<IThreadTask> task) = 0;
    virtual void PostAction(Run<> action) = 0;
};

class AbstractTask : public IThreadTask {
public:
    bool Execute() override { return true; }
    void ProcessResult() override {}
};

// Computes in Execute on the thread it is posted to and calls SendResult when done; its
// ProcessResult then runs on the source thread. The source handler must outlive the task.
class CalculateResultTask : public AbstractTask, public std::enable_shared_from_this<CalculateResultTask> {
public:
    explicit CalculateResultTask(IThreadHandler* sourceThread) : m_SourceThread(sourceThread) {}

protected:
    // Posts the result step to the source thread; nothing without one.
    void SendResult();

private:
    IThreadHandler* m_SourceThread;
};

// Runs the result step of the task it wraps.
class ResultTask : public AbstractTask {
public:
    explicit ResultTask(std::shared_ptr<IThreadTask> task) : m_Task(std::move(task)) {}
    bool Execute() override;

private:
    std::shared_ptr<IThreadTask> m_Task;
};

} // namespace QX
