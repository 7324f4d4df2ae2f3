#pragma once
// A loop of tasks and actions: any thread posts, one thread pumps with OnceLoop. Each pass
// takes everything posted since the last one and runs it newest first; items posted while a
// pass runs wait for the next. The lock guards only the pending lists, so a post never
// waits for running work. An action or task that throws is logged and dropped.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/Run.h"
#include "framework/ThreadTask.h"

namespace QX {

class TaskLoop {
public:
    void PostTask(std::shared_ptr<IThreadTask> task);
    void PostAction(Run<> action);
    // One action pass, then one task pass; true when either had something to run.
    bool OnceLoop();

private:
    bool RunActions();
    bool RunTasks();

    std::mutex m_Lock;
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;
    std::vector<Run<>> m_AddActionList;
    std::vector<Run<>> m_ActionList;
    // Read without the lock, so that an idle pass takes none.
    std::atomic<std::size_t> m_AddTaskCount{0};
    std::atomic<std::size_t> m_AddActionCount{0};
};

} // namespace QX
