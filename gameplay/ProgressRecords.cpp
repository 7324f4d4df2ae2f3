/*
 * Fills the progress records from their table rows and carries out the unlocking of items and
 * weapons. Init links the row and, when asked, copies its values; Reset copies them again from the
 * linked row, so it needs an earlier Init. Unlock either counts one advertisement view or
 * completes, and a completed unlock changes the player record and sends an event. Changes made by
 * these steps end by marking the record dirty.
 */
#include "gameplay/ProgressRecords.h"

#include <algorithm>

#include "framework/EventSystem.h"
#include "framework/EventID.h"
#include "gameplay/PlayerInfo.h"

namespace QX {

LevelInfo::LevelInfo() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder); }

void LevelInfo::Init(RecordPtr<TDLevel> data, bool init) {
    m_Data = std::move(data);
    // With `init` false only the link changes and the saved values stay. With it true the row must
    // not be null, since CopyRow reads through it.
    if (init) CopyRow();
    SetDataDirty();
}

void LevelInfo::Reset() {
    CopyRow();
    SetDataDirty();
}

void LevelInfo::CopyRow() {
    m_Id = m_Data->iD();
    m_Level = m_Data->level();
    m_Score = m_Data->score();
    m_Type = m_Data->type();
    m_Gold = m_Data->gold();
}

FruitInfo::FruitInfo() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder); }

void FruitInfo::Init(RecordPtr<TDWeaponFurit> data, bool init) {
    m_Data = std::move(data);
    if (init) {
        m_Id = m_Data->iD();
        // The flag is only ever raised here, never cleared, and CopyRow does not touch it, so an
        // item unlocked earlier stays unlocked when its row is copied again.
        if (m_Id >= 1 && m_Id <= 3) m_IsUnlock = true;
        CopyRow();
    }
    SetDataDirty();
}

void FruitInfo::Reset() {
    m_Id = m_Data->iD();
    CopyRow();
    SetDataDirty();
}

void FruitInfo::CopyRow() {
    m_Index = m_Data->index();
    m_Type = m_Data->type();
    m_NeedGold = m_Data->needGold();
    m_FruitName = m_Data->prefabName();
    m_JuiceEffect = m_Data->juiceEffect();
    m_SpargingEffect = m_Data->spargingEffect();
    m_ClasticEffect = m_Data->clasticEffect();
    m_UiName = m_Data->uiName();
    m_GetUiName = m_Data->getUiName();
    m_Times = m_Data->times();
    m_Name = m_Data->name();
    // Only the price of the kind in use is copied; the other price field keeps what it had.
    // Readers must check m_NeedGold before they use either.
    if (m_NeedGold) {
        m_GoldCost = m_Data->goldCost();
    } else {
        m_UnlockAdCost = m_Data->aDCost();
        m_WatchADCount = 0;
    }
}

void FruitInfo::Unlock(bool) {
    // With a cost of 3, the first and second view are saved and return here, and the third goes on
    // to unlock. A cost of 0 or 1 unlocks on the first view.
    if (!m_NeedGold) {
        ++m_WatchADCount;
        if (m_WatchADCount < m_UnlockAdCost) {
            SetProgressDirty();
            return;
        }
    }
    m_IsUnlock = true;
    // shared_from_this() needs the record to be owned by a shared_ptr already, so Unlock must not
    // be called on a record on the stack or from a constructor.
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->AddUsedFruitInfo(shared_from_this());
    EventSystem::S().Send(EventID::UnLockNewFruit);
    SetProgressDirty();
}

void FruitInfo::UnlockAsPrize() {
    // Unlock adds the last view itself, so the count is raised to one short of the cost. With cost
    // 5 and 1 watched it becomes 4, then 5, and the unlock completes. The maximum keeps a higher
    // count from being lowered.
    if (!m_NeedGold) m_WatchADCount = std::max(m_WatchADCount, m_UnlockAdCost - 1);
    Unlock(false);
}

// Id, unlock flag, prices, view count, times and name stay this record's own. The eight fields
// copied are the ones SameTableValues compares, so the two lists must change together.
void FruitInfo::TakeTableValues(const FruitInfo& other) {
    m_Index = other.m_Index;
    m_Type = other.m_Type;
    m_FruitName = other.m_FruitName;
    m_JuiceEffect = other.m_JuiceEffect;
    m_SpargingEffect = other.m_SpargingEffect;
    m_ClasticEffect = other.m_ClasticEffect;
    m_UiName = other.m_UiName;
    m_GetUiName = other.m_GetUiName;
}

bool FruitInfo::SameTableValues(const FruitInfo& other) const {
    return m_Index == other.m_Index && m_Type == other.m_Type && m_FruitName == other.m_FruitName &&
           m_JuiceEffect == other.m_JuiceEffect && m_SpargingEffect == other.m_SpargingEffect &&
           m_ClasticEffect == other.m_ClasticEffect && m_UiName == other.m_UiName && m_GetUiName == other.m_GetUiName;
}

WeaponInfo::WeaponInfo() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder); }

void WeaponInfo::Init(RecordPtr<TDWeaponFurit> data, bool init) {
    m_Data = std::move(data);
    if (init) {
        m_Id = m_Data->iD();
        // Only the weapon with id 1 starts unlocked, where items open ids 1 to 3.
        if (m_Id == 1) m_IsUnlock = true;
        CopyRow();
    }
    SetDataDirty();
}

void WeaponInfo::Reset() {
    m_Id = m_Data->iD();
    CopyRow();
    SetDataDirty();
}

void WeaponInfo::CopyRow() {
    m_Index = m_Data->index();
    m_WeaponName = m_Data->prefabName();
    m_IsNeedGold = m_Data->needGold();
    m_Type = m_Data->type();
    m_UIname = m_Data->uiName();
    if (m_IsNeedGold) {
        m_UnlockGoldCost = m_Data->goldCost();
    } else {
        m_UnlockAdCost = m_Data->aDCost();
        m_WatchAdCount = 0;
    }
}

void WeaponInfo::Unlock(bool) {
    if (!m_IsNeedGold) {
        ++m_WatchAdCount;
        if (m_WatchAdCount < m_UnlockAdCost) {
            SetProgressDirty();
            return;
        }
    }
    // Read before the flag is set: unlocking an open weapon again equips it again but does not
    // raise the player's count of unlocked weapons.
    const bool wasLocked = !m_IsUnlock;
    m_IsUnlock = true;
    PlayerInfo* player = PlayerInfoMgr::data();
    if (player) player->SetUseWeaponId(m_Index);
    EventSystem::S().Send(EventID::UseWeapon);
    if (wasLocked && player) player->SetUnlockWeaponCount();
    SetProgressDirty();
}

void WeaponInfo::UnlockAsPrize() {
    // Leaves exactly one view for Unlock to add, as for items: cost 4 with none watched becomes 3,
    // then 4.
    if (!m_IsNeedGold) m_WatchAdCount = std::max(m_WatchAdCount, m_UnlockAdCost - 1);
    Unlock(false);
}

TaskInfo::TaskInfo() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder); }

void TaskInfo::Init(RecordPtr<TDTask> data, bool init) {
    m_Data = std::move(data);
    if (init) CopyRow();
    SetDataDirty();
}

void TaskInfo::Reset() {
    CopyRow();
    SetDataDirty();
}

void TaskInfo::CopyRow() {
    // Index and id are separate columns; the helper finds the handler by the first and the record
    // by the second.
    m_Index = m_Data->index();
    m_Id = m_Data->iD();
    m_Description = m_Data->description();
    m_Collect = m_Data->collect();
    m_Count = m_Data->count();
    m_Type = m_Data->type();
    m_Reward = m_Data->reward();
    m_UiName = m_Data->uiName();
    m_WeaponId = m_Data->weaponId();
}

DrawInfo::DrawInfo() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder); }

void DrawInfo::Init(RecordPtr<TDDraw> data, bool init) {
    m_Data = std::move(data);
    if (init) CopyRow();
    SetDataDirty();
}

void DrawInfo::Reset() {
    CopyRow();
    SetDataDirty();
}

void DrawInfo::CopyRow() {
    m_Index = m_Data->index();
    // The reward column is text naming the kind of prize; its amount or target is the number in
    // the next column.
    m_Reward = m_Data->reward();
    m_Num = m_Data->num();
    m_Level = m_Data->level();
}

} // namespace QX
