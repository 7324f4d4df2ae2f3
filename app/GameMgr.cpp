/*
 * Takes the game root from its creation to the end of the run. The logo panel and the start
 * process each get a listener that raises m_GameplayInitSchedule, and TryStartGameplay goes on
 * with the second report, whichever of the two it comes from. From there it starts play, replaces
 * the logo with the home screen and, except on the first launch, decides about the offer panel.
 */
#include "app/GameMgr.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/ClassName.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "app/StartProcess.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/ShownTasks.h"
#include "ui/UIDataModule.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {

namespace {

constexpr std::size_t kWeaponCount = 36;
constexpr std::size_t kCollectionCount = 36;

// Every weapon of the record owned; a record with fewer weapons is judged by those it has.
bool AllWeaponsUnlocked(const PlayerInfo& player) {
    // A missing list counts as not all owned, but an empty one counts as all owned, since all_of
    // over nothing is true. A null entry counts as locked.
    if (!player.m_WeaponInfoList) return false;
    const auto& weapons = *player.m_WeaponInfoList;
    const std::size_t count = std::min(kWeaponCount, weapons.size());
    return std::all_of(weapons.begin(), weapons.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const auto& weapon) { return weapon && weapon->m_IsUnlock; });
}

} // namespace

GameMgr* GameMgr::S() {
    // s_Instance is only a cache: while it gives a live root no search is made, otherwise the root
    // is found or made again.
    if (GameMgr* live = s_Instance.get()) return live;
    s_Instance = MonoSingleton::CreateMonoSingleton<GameMgr>();
    return s_Instance.get();
}

void GameMgr::InitGameMgr() {
    Log::i("Init[{0}]", ClassName(typeid(*this)));
    ListTaskSlots::Set(std::make_shared<PlayerTaskSlots>());
}

void GameMgr::OnActorAwake() { ShowLogoPanel(); }

void GameMgr::OnActorStart() {
    StartProcessModule* process = AddMonoCom<StartProcessModule>();
    process->SetFinishListener(Run<>(this, &GameMgr::OnStartProcessFinish));
}

void GameMgr::ShowLogoPanel() {
    // The registration comes before the first open, which names its panel by id.
    UIDataModule::RegisterStaticPanel();
    if (UIMgr* ui = UIMgr::S())
        ui->OpenTopPanel(UIID::LogoPanel, nullptr, ObjectArray{Run<>(this, &GameMgr::OnLogoPanelFinish)});
}

void GameMgr::OnLogoPanelFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::TryStartGameplay() {
    // The first report leaves the count at 1 and returns here; the second makes it 2 and starts
    // play. Each source must report just once, as a count of 3 would pass this test too.
    if (m_GameplayInitSchedule < 2) return;
    if (GameplayMgr* gameplay = GameplayMgr::S()) gameplay->StartGame();
    UIMgr* ui = UIMgr::S();
    if (ui) ui->ClosePanelAsUIID(UIID::LogoPanel);
    engine::EngineLog::Error("开始游戏");
    if (ui) ui->OpenPanel(UIID::HomePanel);
    // A key that was never stored reads as 0 and marks the first launch. The 1 stored here sends
    // later launches on to the offer.
    if (engine::Preferences::GetInt(kLaunchKey, 0) == 0) {
        engine::Preferences::SetInt(kLaunchKey, 1);
        if (PlayerInfo* player = PlayerInfoMgr::data()) player->m_IsTan = true;
        engine::Preferences::Save();
        return;
    }
    OpenOfferUnlessAllOwned();
}

void GameMgr::OpenOfferUnlessAllOwned() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    player->m_LogLevel = player->GetCurrentLevel();
    const bool collectionComplete =
        player->m_UsedFruitInfoList && player->m_UsedFruitInfoList->size() == kCollectionCount;
    // Either of two tests skips the offer: both totals standing at 36, or each weapon in the
    // record being unlocked. With all weapons owned, an incomplete item collection therefore does
    // not bring the offer up.
    if (collectionComplete && player->m_UnlockWeaponCount == static_cast<int>(kWeaponCount)) return;
    if (AllWeaponsUnlocked(*player)) return;
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::PopPanel);
}

void GameMgr::OnApplicationQuit() {
    EventSystem::S().Send(EventID::RecordBuffTime);
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->ResetLeaveTime();
    Log::i("离开时记录时间");
}

} // namespace QX
