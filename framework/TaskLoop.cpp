/*
 * Runs posted work on the pumping thread through two pairs of lists, one for actions and one for
 * tasks. Posts append to a pending list under the lock; a pass moves those items to a run list
 * that the posting side does not touch, then runs them from the back without the lock. Tasks that
 * report unfinished stay in the run list for the next pass.
 */
#include "framework/TaskLoop.h"

#include <iterator>

#include "framework/ERunner.h"
#include "framework/Log.h"

namespace QX {

namespace {

// Moves the pending items behind the run list's own, keeping both lists' storage.
template <typename Item>
void TakePending(std::mutex& lock, std::atomic<std::size_t>& count, std::vector<Item>& pending,
                 std::vector<Item>& run) {
    // A stale zero only delays the items to a later pass; the lock, not the counter, makes the
    // items themselves visible.
    if (count.load(std::memory_order_relaxed) == 0) return;
    std::lock_guard guard(lock);
    run.insert(run.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending.clear();
    count.store(0, std::memory_order_relaxed);
}

} // namespace

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    if (!task) {
        Log::w("TaskLoop Ignores Null Task.");
        return;
    }
    std::lock_guard guard(m_Lock);
    m_AddTaskList.push_back(std::move(task));
    m_AddTaskCount.store(m_AddTaskList.size(), std::memory_order_relaxed);
}

void TaskLoop::PostAction(Run<> action) {
    if (!action) {
        Log::w("TaskLoop Ignores Null Action.");
        return;
    }
    std::lock_guard guard(m_Lock);
    m_AddActionList.push_back(std::move(action));
    m_AddActionCount.store(m_AddActionList.size(), std::memory_order_relaxed);
}

bool TaskLoop::OnceLoop() {
    // Both results are stored first because joining the calls directly with || would skip the
    // tasks whenever actions ran.
    const bool ranActions = RunActions();
    const bool ranTasks = RunTasks();
    return ranActions || ranTasks;
}

bool TaskLoop::RunActions() {
    TakePending(m_Lock, m_AddActionCount, m_AddActionList, m_ActionList);
    if (m_ActionList.empty()) return false;
    while (!m_ActionList.empty()) {
        Run<> action = std::move(m_ActionList.back());
        // The action leaves the list before it runs, so a throw cannot make it run again.
        m_ActionList.pop_back();
        ERunner::Run(action);
    }
    return true;
}

bool TaskLoop::RunTasks() {
    TakePending(m_Lock, m_AddTaskCount, m_AddTaskList, m_TaskList);
    if (m_TaskList.empty()) return false;
    // Going backwards keeps erase from disturbing the walk: removing index 1 of three shifts only
    // index 2, which has already run.
    for (std::size_t i = m_TaskList.size(); i-- > 0;) {
        IThreadTask& task = *m_TaskList[i];
        bool finished = true;
        // A task that throws is logged and leaves the loop like a finished one.
        ERunner::Run([&task, &finished] { finished = task.Execute(); });
        if (finished) m_TaskList.erase(m_TaskList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // True even when the tasks remain unfinished, which keeps a worker polling them instead of
    // sleeping.
    return true;
}

} // namespace QX
