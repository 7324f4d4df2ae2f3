#include "gameplay/ProgressHandlers.h"

#include "gameplay/PlayerInfo.h"

namespace QX {
namespace {

int PlayerGold() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player ? player->GetGoldCount() : 0;
}

} // namespace

bool FruitHandler::isActionAble() const {
    if (m_Info->GetIsUnlock()) return false;
    if (!m_Info->GetIsNeedGold()) return m_Info->GetWatchAdCost() < m_Info->GetUnlockAdCost();
    return PlayerGold() >= m_Info->GetGoldCost();
}

bool WeaponHandler::isUsed() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player && m_Info->GetIndex() == player->GetUseWeaponId();
}

bool WeaponHandler::isActionAble() const {
    if (m_Info->GetIsUnlock()) return true;
    if (!m_Info->GetIsNeedGold()) return m_Info->GetWatchAdCost() < m_Info->GetUnlockAdCost();
    return PlayerGold() >= m_Info->GetGoldCost();
}

bool DrawHandler::isActionAble() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player && player->m_DrawCount < 3;
}

LevelInfoHelper::LevelInfoHelper(InfoList& infoList, bool) : ProgressHelper(infoList) {
    FillByPosition(TDLevelTable::GetLevelDataList(),
                   [](LevelInfo& info, const RecordPtr<TDLevel>& row) { info.Init(row, true); });
    CreateMaps();
}

FruitInfoHelper::FruitInfoHelper(InfoList& infoList, bool init) : ProgressHelper(infoList) {
    FillByPosition(TDWeaponFuritTable::GetFruitDataList(),
                   [](FruitInfo& info, const RecordPtr<TDWeaponFurit>& row) { info.Init(row, true); });
    CreateMaps();
    if (!init) return;
    for (std::size_t p = 0; p < 3 && p < m_InfoList.size(); ++p) UnlockNewFruit(m_InfoList[p]->GetId(), false);
}

void FruitInfoHelper::UnlockNewFruit(int Id, bool force) {
    if (auto info = GetInfoByKey(Id)) info->Unlock(force);
}

WeaponInfoHelper::WeaponInfoHelper(InfoList& infoList, bool init) : ProgressHelper(infoList) {
    FillByPosition(TDWeaponFuritTable::GetWeaponDataList(),
                   [init](WeaponInfo& info, const RecordPtr<TDWeaponFurit>& row) { info.Init(row, init); });
    CreateMaps();
    if (init && !m_InfoList.empty()) UnlockNewWeapon(m_InfoList.front()->GetIndex(), true);
}

void WeaponInfoHelper::UnlockNewWeapon(int Id, bool force) {
    if (auto info = GetInfoByKey(Id)) info->Unlock(force);
}

void WeaponInfoHelper::UseWeapon(int Id) {
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->SetUseWeaponId(Id);
}

TaskInfoHelper::TaskInfoHelper(InfoList& infoList, bool) : ProgressHelper(infoList) {
    FillByPosition(TDTaskTable::GetTaskDataList(),
                   [](TaskInfo& info, const RecordPtr<TDTask>& row) { info.Init(row, true); });
    CreateMaps();
}

DrawInfoHelper::DrawInfoHelper(InfoList& infoList, bool) : ProgressHelper(infoList) {
    FillByPosition(TDDrawTable::GetDrawDataList(),
                   [](DrawInfo& info, const RecordPtr<TDDraw>& row) { info.Init(row, true); });
    CreateMaps();
}

} // namespace QX
