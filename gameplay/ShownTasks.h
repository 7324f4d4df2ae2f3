#pragma once
// The record's shown task slots: how many there are, the tasks they show, and the task lists'
// view of them.
#include <algorithm>
#include <functional>

#include "gameplay/PlayerInfo.h"
#include "ui/ListTaskSlots.h"

namespace QX {

// The shown slots the record really holds (the save file may hold fewer than shown).
inline int ShownTaskSlots(const PlayerInfo& player) {
    return std::min(player.m_TaskShowNum, static_cast<int>(player.m_CurrentTaskList.size()));
}

// The tasks of the shown slots, in slot order: empty slots and task indexes that no task
// record has are skipped, since both come from the save file.
inline void ForEachShownTask(PlayerInfo& player, const std::function<void(int task, const TaskInfo& info)>& visit) {
    const TaskInfoHelper* tasks = player.GetTaskInfoHelper();
    if (!tasks) return;
    const int slots = ShownTaskSlots(player);
    for (int slot = 0; slot < slots; ++slot) {
        const int task = player.GetCurrentTaskId(slot);
        if (task < 0 || task >= static_cast<int>(player.m_TaskCount.size())) continue;
        auto found = tasks->GetTaskHandlerByIndex(task);
        if (found && found->info()) visit(task, *found->info());
    }
}

// The task lists read the shown slots of the record in use at each call.
class PlayerTaskSlots : public IListTaskSlots {
public:
    int shownTaskCount() const override {
        const PlayerInfo* player = PlayerInfoMgr::data();
        return player ? ShownTaskSlots(*player) : 0;
    }
    int GetCurrentTaskId(int slot) const override { return PlayerInfoMgr::data()->GetCurrentTaskId(slot); }
};

} // namespace QX
