#include "gameplay/LevelManager.h"

#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "gameplay/FruitManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SoundControl.h"

ENGINE_CLASS(QX::LevelManager, engine::MonoBehaviour) {}

namespace QX {
namespace {

constexpr int kAggressiveAim = 300;
constexpr int kDressingCycle = 8;

} // namespace

std::shared_ptr<LevelHandler> LevelManager::HandlerOf(int level) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    const LevelInfoHelper* levels = player ? player->GetLevelInfoHelper() : nullptr;
    if (!levels) return nullptr;
    for (int at = level; at >= 1; at -= kDressingCycle)
        if (auto found = levels->GetLevelHandlerByIndex(at)) return found;
    return nullptr;
}

void LevelManager::InitMgr() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    if (SoundControl* sounds = SoundControl::S()) sounds->StartBGM();
    m_Level = player->GetCurrentLevel();
    handler = HandlerOf(m_Level);
    GetType();
    InitTime();
    m_GiftScore = 10 * RandomHelper::Range(4, m_AimScore / 10 - 2);
    if (RoadManager* road = RoadManager::S()) road->CreateBg();
    if (FruitManager* row = FruitManager::S()) row->InitMgr();
    player->m_isCutSpecial = false;
    player->m_IsCutGift = false;
    player->SetStayTime(0);
}

void LevelManager::GetType() {
    if (!handler) return;
    const std::string& type = handler->info()->GetType();
    if (type == "Sweet") m_CurItemType = ItemType::Sweet;
    else if (type == "Vegetable") m_CurItemType = ItemType::Vegetable;
    else if (type == "Pizza") m_CurItemType = ItemType::Pizza;
    else if (type == "Fruit") m_CurItemType = ItemType::FRUIT;
    else if (type == "Gold") m_CurItemType = ItemType::GOLD;
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->SetCurrentType(type);
}

void LevelManager::InitTime() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (player && player->GetModeType() == ModeType::Aggresive) m_AimScore = kAggressiveAim;
    else if (handler) m_AimScore = handler->info()->GetScore();
}

bool LevelManager::IsPass() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    m_KnifeCount = player ? player->GetScore() : 0;
    return m_KnifeCount >= m_AimScore;
}

void LevelManager::CheckTaskCount(const std::string& type, int num) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->m_TaskInfoList) return;
    const int slots = std::min(player->m_TaskShowNum, static_cast<int>(player->m_CurrentTaskList.size()));
    for (int slot = 0; slot < slots; ++slot) {
        const int task = player->GetCurrentTaskId(slot);
        if (task < 0 || task >= static_cast<int>(player->m_TaskCount.size())) continue;
        auto found = player->GetTaskInfoHelper()->GetTaskHandlerByIndex(task);
        if (!found || found->info()->GetCollect() != type) continue;
        Log::e(type);
        player->SetTaskCount(task, num);
    }
}

} // namespace QX
