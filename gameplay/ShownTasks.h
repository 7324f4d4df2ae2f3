#pragma once
// The tasks of the record's shown slots, in slot order: empty slots and task indexes that
// no task record has are skipped, since both come from the save file.
#include <algorithm>
#include <functional>

#include "gameplay/PlayerInfo.h"

namespace QX {

inline void ForEachShownTask(PlayerInfo& player, const std::function<void(int task, const TaskInfo& info)>& visit) {
    const TaskInfoHelper* tasks = player.GetTaskInfoHelper();
    if (!tasks) return;
    const int slots = std::min(player.m_TaskShowNum, static_cast<int>(player.m_CurrentTaskList.size()));
    for (int slot = 0; slot < slots; ++slot) {
        const int task = player.GetCurrentTaskId(slot);
        if (task < 0 || task >= static_cast<int>(player.m_TaskCount.size())) continue;
        auto found = tasks->GetTaskHandlerByIndex(task);
        if (found && found->info()) visit(task, *found->info());
    }
}

} // namespace QX
