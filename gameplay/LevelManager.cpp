/*
 * Runs a level from set-up to result and settles reward and shop prizes, driven by events on
 * EventSystem. Init registers the listeners once and builds the first level. A win then passes
 * through Success, SuccessAnim and FreeFruit on timers, while InitMap brings the camera back and
 * sends InitEvery to set play up again. Success moves the player to the next level before the
 * later steps run, so they read the new level number. The level's kind and normal aim are read
 * from handler, which must be looked up first. A shop draw keeps its candidates and pick in
 * members until the claim event arrives.
 */
#include "gameplay/LevelManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "gameplay/AnimationTest.h"
#include "gameplay/BackGroundManager.h"
#include "gameplay/CameraControl.h"
#include "gameplay/EffectControl.h"
#include "gameplay/FruitManager.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/RoadManager.h"
#include "gameplay/ShownTasks.h"
#include "gameplay/SoundControl.h"
#include "resources/GameObjectPoolMgr.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::LevelManager, engine::MonoBehaviour) {}

namespace QX {
namespace {

constexpr int kAggressiveAim = 300;
// One time per aggressive goal, in the same order as m_AggresiveScore: 8 goes with the first goal
// and 20 with the full aim.
constexpr std::array<float, LevelManager::kAggressiveGoals> kAggressiveTimes{8, 15, 20};
// PlayLevelMusic and SuccessAnim test levels against a literal 8, the same period as this one.
// Stepping back by it keeps the replacement level at the same place in that pattern; another value
// here would put them out of step.
constexpr int kDressingCycle = 8;
constexpr const char* kStartKey = "Start";
constexpr const char* kFreeFruitText = "FreeFruit";
// The free items of the first three wins, by the level the win leads to.
constexpr std::array<std::pair<int, int>, 3> kFirstFreeItems{{{2, 29}, {3, 21}, {4, 12}}};
// Both ends belong to the draw, so positions 0 to 2 and those from 35 up are not handed out by the
// random free item.
constexpr int kFreeDrawFirst = 3;
constexpr int kFreeDrawLast = 34;
constexpr int kFreeItemEvery = 10;

void HideBubble() {
    if (CameraControl* camera = CameraControl::S())
        if (engine::GameObject* bubble = camera->m_Bubbel.get()) bubble->SetActive(false);
}

void StopRoad() {
    if (RoadManager* road = RoadManager::S()) {
        road->m_RoadSpeed = 0;
        road->m_SpeedLevel = 0;
    }
}

UIMgr* Screens() { return UIMgr::S(); }

// The panel gets the row first and, for a free item, a second argument with the marker text. The
// text is wrapped in std::string because std::any_cast matches the exact type, and a const char*
// held in the list would not be found as a string.
void OpenReward(const RecordPtr<TDWeaponFurit>& row, bool freeFruit) {
    UIMgr* ui = Screens();
    if (!ui) return;
    ObjectArray args{row};
    if (freeFruit) args.emplace_back(std::string(kFreeFruitText));
    ui->OpenPanel(UIID::GetPanel, args);
}

// The pointer form of any_cast gives null for another type where the value form would throw. The
// result points into param and is valid only as long as that list is.
const std::string* TabWord(const ObjectArray& param) {
    return param.size() == 1 ? std::any_cast<std::string>(&param[0]) : nullptr;
}

// A reward's unlock: the first locked record gets its flag alone and is shown; its index,
// or -1 when every record is unlocked.
template <typename List>
int UnlockFirstLocked(const List& all) {
    // Empty entries are skipped like unlocked ones. The loop itself moves no used list and no
    // unlock count, unlike the Unlock call in FreeFruit.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i] || all[i]->GetIsUnlock()) continue;
        all[i]->m_IsUnlock = true;
        OpenReward(all[i]->GetData(), false);
        return static_cast<int>(i);
    }
    return -1;
}

// A shop's draw from a tab: the records it may show are the locked ones sold for gold the
// player has now, so that the claim can grant the prize; one of them is shown.
template <typename List>
void DrawFrom(const List& all, const List& tab, std::vector<int>& drawable, int& at) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    const int gold = player ? player->GetGoldCount() : 0;
    // Clearing first marks a draw that finds nothing: `at` keeps its old value, but Drawn then
    // sees it outside the empty list and returns -1.
    drawable.clear();
    for (const auto& record : tab)
        if (record && !record->GetIsUnlock() && record->GetIsNeedGold() && record->GetGoldCost() <= gold)
            drawable.push_back(record->GetIndex());
    if (drawable.empty()) return;
    at = engine::Random::Range(0, static_cast<int>(drawable.size()));
    // The list holds record indexes, not tab positions, and the number serves as a position in the
    // full list. With candidates 12, 15 and 17 and a pick of 1, all[15] is shown. The range check
    // covers an index that has no place in that list.
    const int drawn = drawable[static_cast<std::size_t>(at)];
    if (drawn >= 0 && drawn < static_cast<int>(all.size()) && all[drawn]) OpenReward(all[drawn]->GetData(), false);
}

// The index of the last draw, or -1 without one.
int Drawn(const std::vector<int>& drawable, int at) {
    return at >= 0 && at < static_cast<int>(drawable.size()) ? drawable[static_cast<std::size_t>(at)] : -1;
}

// The index of the prize a claim names; a claim that names none is the last draw's.
int ClaimedIndex(const ObjectArray& param, int drawn) {
    // An empty list and a first argument that is not an int both fall back to the draw. A negative
    // index named by the sender is passed on as it is, and the claim handlers stop on it.
    const int* named = param.empty() ? nullptr : std::any_cast<int>(&param[0]);
    return named ? *named : drawn;
}

} // namespace

// With 20 authored levels, level 37 tries 37, 29 and 21 and settles on 13. A level below 1 never
// enters the loop and gives null, as does a missing player, so callers test the handler before
// using it.
std::shared_ptr<LevelHandler> LevelManager::HandlerOf(int level) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    const LevelInfoHelper* levels = player ? player->GetLevelInfoHelper() : nullptr;
    if (!levels) return nullptr;
    for (int at = level; at >= 1; at -= kDressingCycle)
        if (auto found = levels->GetLevelHandlerByIndex(at)) return found;
    return nullptr;
}

// An aim of 300 gives the bounds 4 and 28, hence a score from 40 to 280. PlayerInfo::AddScore
// counts up by one and compares for equality, so the gift comes before the aim is reached.
int LevelManager::GiftScoreOf(int aimScore) { return 10 * RandomHelper::Range(4, aimScore / 10 - 2); }

// The one list of event and listener pairs, walked by Init to register and by OnDestroy to
// unregister. A handler added here is covered on both sides; registering it elsewhere could leave
// a listener pointing at a destroyed manager.
template <typename Visit>
void LevelManager::ForEachHandler(Visit&& visit) {
    visit(EventID::Success, OnEvent(this, &LevelManager::Success));
    visit(EventID::SuccessAnim, OnEvent(this, &LevelManager::SuccessAnim));
    visit(EventID::False, OnEvent(this, &LevelManager::False));
    visit(EventID::InitEvery, OnEvent(this, &LevelManager::InitEvery));
    visit(EventID::Pause, OnEvent(this, &LevelManager::Pause));
    visit(EventID::UnLockWeapon, OnEvent(this, &LevelManager::UnlockWeapon));
    visit(EventID::UnLockFruit, OnEvent(this, &LevelManager::UnlockFruit));
    visit(EventID::InitMap, OnEvent(this, &LevelManager::InitMap));
    visit(EventID::WeaponUnlockAnim, OnEvent(this, &LevelManager::WeaponUnlockAnim));
    visit(EventID::FruitUnlockAnim, OnEvent(this, &LevelManager::FruitUnlockAnim));
}

// The timer is recorded in m_Timers so that OnDestroy can drop it, which matters for callbacks
// that capture `this`. Without a Timer the callback is discarded, not run at once.
void LevelManager::Post(Run<int> callback, float delay) {
    if (Timer* timer = Timer::S()) m_Timers.Add(timer->Post2Really(std::move(callback), delay));
}

void LevelManager::PlayLevelMusic(int level) {
    SoundControl* sounds = SoundControl::S();
    if (!sounds) return;
    // Multiples of 8 are also multiples of 4, so they must be tested first. Level 16 gets the
    // chocolate sound, level 12 the shousi sound and level 13 the ordinary music.
    if (level % 8 == 0) sounds->PlayChocolateSound();
    else if (level % 4 != 0) sounds->PlayBGM();
    else sounds->PlayShousiSound();
}

void LevelManager::Dress() {
    if (BackGroundManager* backdrop = BackGroundManager::S()) backdrop->ChangeBg();
    if (RoadManager* road = RoadManager::S()) road->CreateBg();
}

void LevelManager::Init(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    PlayLevelMusic(player->GetCurrentLevel());
    // The road's dressing is left to InitMessage, which creates it once the level's handler and
    // kind are known.
    if (BackGroundManager* backdrop = BackGroundManager::S()) backdrop->ChangeBg();
    player->SetIsStartGame(false);
    // Init can run again without adding the listeners a second time; OnDestroy reads the same flag
    // to know whether there is anything to unregister.
    if (!m_Registered) {
        ForEachHandler([](EventID key, const OnEvent& listener) { EventSystem::S().Register(key, listener); });
        m_Registered = true;
    }
    InitMessage();
}

// The order matters: the level number picks the handler, GetType and InitTime read the handler,
// and the gift score is drawn from the aim that InitTime has just set.
void LevelManager::InitMessage() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    if (SoundControl* sounds = SoundControl::S()) sounds->StartBGM();
    m_ModeType = player->GetModeType();
    m_Level = player->GetCurrentLevel();
    handler = HandlerOf(m_Level);
    GetType();
    InitTime();
    m_GiftScore = GiftScoreOf(m_AimScore);
    if (RoadManager* road = RoadManager::S()) road->CreateBg();
    if (FruitManager* row = FruitManager::S()) row->InitMgr();
    player->m_isCutSpecial = false;
    player->m_IsCutGift = false;
    player->SetStayTime(0);
}

// A text that matches no kind leaves m_CurItemType alone but is still stored in the player.
// SetCurrentType also sends ChangeMode, so a call with a handler notifies listeners even when the
// kind stays the same.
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
    if (m_ModeType == ModeType::Aggresive) {
        m_AimScore = kAggressiveAim;
        m_Time = kAggressiveTimes;
        // Integer division turns the aim of 300 into goals of 37, 150 and 300. In normal mode
        // without a handler, the previous aim stays in force.
        m_AggresiveScore = {m_AimScore / 8, m_AimScore / 2, m_AimScore};
    } else if (handler) {
        m_AimScore = handler->info()->GetScore();
    }
    m_KnifeCount = 0;
}

// This is more than a test: it refreshes m_KnifeCount from the player's score before comparing it
// with the aim.
bool LevelManager::IsPass() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    m_KnifeCount = player ? player->GetScore() : 0;
    return m_KnifeCount >= m_AimScore;
}

// Besides the aim, this stores the new level in the player and replaces handler. InitEvery does no
// lookup of its own, so after a win it builds the level chosen here, and without a win it builds
// the same one again.
void LevelManager::GetAimScore() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    m_Level = player->GetCurrentLevel() + 1;
    player->SetCurrentLevel(m_Level);
    handler = HandlerOf(m_Level);
    if (handler) m_AimScore = handler->info()->GetScore();
}

void LevelManager::CheckTaskCount(const std::string& type, int num) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    ForEachShownTask(*player, [&](int task, const TaskInfo& info) {
        // The return leaves this visit only, so the other shown tasks are still examined.
        // SetTaskCount adds to the counter and does not overwrite it.
        if (info.GetCollect() != type) return;
        Log::e(type);
        player->SetTaskCount(task, num);
    });
}

// First step of a win. The road stops at once, the pillow sound follows after 0.3 and SuccessAnim
// after 2, while the level number advances immediately and does not wait for the animation.
void LevelManager::Success(std::int32_t, const ObjectArray&) {
    HideBubble();
    StopRoad();
    Post(Run<int>([](int) {
             if (SoundControl* sounds = SoundControl::S()) sounds->PlayPillowSound();
         }),
         kPillowSoundDelay);
    if (KnifeManager* knife = KnifeManager::S()) {
        if (engine::Transform* model = knife->Model())
            if (auto* clips = model->gameObject().GetComponent<AnimationTest>()) clips->PlayAnim("Pillow");
        if (engine::GameObject* held = knife->m_Knife.get())
            if (engine::Transform* holder = held->transform().parent()) holder->set_localPosition({-0.8f, 0.2f, -1});
    }
    GetAimScore();
    Post(Run<int>([](int) { EventSystem::S().Send(EventID::SuccessAnim); }), kSuccessAnimDelay);
}

void LevelManager::SuccessAnim(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    player->SetBestScore(m_CurrentScore);
    EventSystem::S().Send(EventID::ClosePanel);
    if (CameraControl* camera = CameraControl::S()) camera->MoveCamera(true);
    // Success has already advanced the level, so the one just won is one lower: a current level of
    // 9 means level 8 was won, which counts for the chocolate tasks and not for the shousi ones.
    // The 0 makes the counter go up by one.
    const int won = player->GetCurrentLevel() - 1;
    if (won % 8 == 0) CheckTaskCount("ChocolateLevel", 0);
    else if (won % 4 == 0) CheckTaskCount("ShousiLevel", 0);
    player->AddStarCount();
    Post(Run<int>([this](int) { FreeFruit(0, {}); }), kFreeFruitDelay);
}

void LevelManager::OpenSuccess() {
    if (UIMgr* ui = Screens()) ui->OpenPanel(UIID::SuccessPanel, ObjectArray{});
}

// Last step of a win. Past the first check, each path asks for one panel: the reward when there is
// an item to give, otherwise the success screen. The level read here is the one the win leads to.
void LevelManager::FreeFruit(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->m_FruitInfoList) return;
    const auto& items = *player->m_FruitInfoList;
    const int level = player->GetCurrentLevel();
    int chosen = -1;
    for (const auto& [next, item] : kFirstFreeItems)
        if (level == next) chosen = item;
    if (chosen < 0) {
        // Outside the first three wins, an item comes when the new level is a multiple of ten, so
        // winning level 9 gives one and winning level 10 does not. Once the used list holds all 36
        // items, the draw is skipped.
        if (level % kFreeItemEvery != 0 ||
            (player->m_UsedFruitInfoList && player->m_UsedFruitInfoList->size() >= kItems)) {
            OpenSuccess();
            return;
        }
        std::vector<int> locked;
        for (int i = kFreeDrawFirst; i <= kFreeDrawLast && i < static_cast<int>(items.size()); ++i)
            if (items[i] && !items[i]->GetIsUnlock()) locked.push_back(i);
        // Flag-only unlocks can leave no locked item to give although the used list is short.
        if (locked.empty()) {
            OpenSuccess();
            return;
        }
        chosen = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
    }
    // The fixed items have not been checked against the list yet, so a shorter list or an empty
    // entry must end at the success screen.
    if (chosen >= static_cast<int>(items.size()) || !items[chosen]) {
        OpenSuccess();
        return;
    }
    OpenReward(items[chosen]->GetData(), true);
    items[chosen]->Unlock(false);
}

void LevelManager::InitMap(std::int32_t, const ObjectArray&) {
    if (CameraControl* camera = CameraControl::S()) camera->MoveCamera(false);
    if (FruitManager* row = FruitManager::S()) {
        if (engine::GameObject* pillow = row->m_Pillow.get()) {
            // Recycling needs the object, so the handle is emptied afterwards. An emptied handle
            // also keeps a later InitMap from recycling the same pillow twice.
            if (GameObjectPoolMgr* pools = GameObjectPoolMgr::S()) pools->Recycle(pillow);
            // The pillow is gone from the road: its marker and the marker's follow go too.
            row->m_Pillow = {};
            if (EffectControl* effects = EffectControl::S()) effects->RecycleCai();
        }
    }
    // Going through the event bus and not calling InitEvery directly lets other listeners of the
    // event reset too.
    EventSystem::S().Send(EventID::InitEvery);
    EventSystem::S().Send(EventID::TouchPillow);
}

// Pausing is requested by event, which reaches the Pause handler below as well as other listeners,
// before the revive panel is opened.
void LevelManager::False(std::int32_t, const ObjectArray&) {
    HideBubble();
    EventSystem::S().Send(EventID::Pause);
    if (UIMgr* ui = Screens()) ui->OpenPanel(UIID::RelifePanel, ObjectArray{});
}

void LevelManager::Pause(std::int32_t, const ObjectArray&) {
    m_IsStart = false;
    StopRoad();
    m_IsPause = true;
    if (SoundControl* sounds = SoundControl::S()) sounds->PauseBGM();
}

void LevelManager::InitEvery(std::int32_t, const ObjectArray&) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    m_IsStart = false;
    m_IsPause = false;
    if (SoundControl* sounds = SoundControl::S()) sounds->StartBGM();
    PlayLevelMusic(player->GetCurrentLevel());
    player->SetisTouchPillow(false);
    player->SetScore(0);
    player->SetIsStartGame(false);
    player->SetIsCreatePillow(false);
    player->SetIsCutStone(false);
    player->m_isCutSpecial = false;
    player->m_IsCutGift = false;
    // The mode goes back to normal before InitTime runs; otherwise an aggressive run would leave
    // its aim of 300 and its goals on the next level.
    m_ModeType = ModeType::Normal;
    player->SetModeType(ModeType::Normal);
    Dress();
    GetType();
    InitTime();
    EventSystem::S().Send(EventID::CheckAfterOrBefore);
    RoadManager* road = RoadManager::S();
    if (road) {
        road->m_RoadSpeed = road->m_RoadSpeedList[0];
        road->m_SpeedLevel = 0;
    }
    KnifeManager* knife = KnifeManager::S();
    if (knife) knife->m_isTouch = false;
    // Drawn again only after InitTime, since its range depends on the aim.
    m_GiftScore = GiftScoreOf(m_AimScore);
    if (knife) knife->m_DurCutTime = 0;
    m_CurrentScore = 0;
    if (knife) knife->Respawn();
    // Needs the kind that GetType set above, which is why the row is respawned near the end.
    if (FruitManager* row = FruitManager::S()) row->Respawn(static_cast<int>(m_CurItemType));
    engine::Preferences::SetInt(kStartKey, 1);
    engine::Preferences::Save();
}

// An empty list means a reward: the first locked weapon is unlocked and put to use. A single
// string means a shop tab, where a weapon is merely drawn and shown until WeaponUnlockAnim
// completes it. Other arguments do nothing.
void LevelManager::UnlockWeapon(std::int32_t, const ObjectArray& param) {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->m_WeaponInfoList) return;
    const auto& weapons = *player->m_WeaponInfoList;
    if (param.empty()) {
        const int first = UnlockFirstLocked(weapons);
        if (first >= 0) player->SetUseWeaponId(first);
        return;
    }
    const std::string* word = TabWord(param);
    if (!word) return;
    // A word other than the three named here selects the legendary tab. These words belong to the
    // event; the record types that fill the lists are spelled "epic" and "legendary" in
    // PlayerInfo.
    const PlayerInfo::WeaponList& tab = *word == "Common"     ? player->m_CommonInfoList
                                        : *word == "Survival" ? player->m_SurvivalInfoList
                                        : *word == "Epic"     ? player->m_EpicInfoList
                                                              : player->m_LegendaryInfoList;
    DrawFrom(weapons, tab, UnlockIndexList, m_UnlockIndexIndex);
}

void LevelManager::WeaponUnlockAnim(std::int32_t, const ObjectArray& param) {
    const int drawn = Drawn(UnlockIndexList, m_UnlockIndexIndex);
    const int claimed = ClaimedIndex(param, drawn);
    if (claimed < 0) return;
    EventSystem::S().Send(EventID::WeaponUnlockEffect, ObjectArray{claimed});
    if (claimed == drawn) {
        const PlayerInfo* player = PlayerInfoMgr::data();
        // The common helper is built over the full weapon list, like those of the other kinds, so
        // it is not tied to the common tab.
        if (const WeaponInfoHelper* weapons = player ? player->GetCommonInfoHelper() : nullptr)
            if (auto weapon = weapons->GetWeaponHandlerByIndex(drawn)) weapon->ProcessClickAction();
        EventSystem::S().Send(EventID::UseWeapon);
        if (KnifeManager* knife = KnifeManager::S()) knife->Respawn();
    }
    EventSystem::S().Send(EventID::UnlockButton);
}

void LevelManager::UnlockFruit(std::int32_t, const ObjectArray& param) {
    // Cleared before anything else, so a reward or an unusable argument also ends the previous
    // item draw, and a later claim without an index then finds nothing to complete.
    UnlockFruitIndexList.clear();
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->m_FruitInfoList) return;
    const auto& items = *player->m_FruitInfoList;
    if (param.empty()) {
        UnlockFirstLocked(items);
        return;
    }
    const std::string* word = TabWord(param);
    if (!word) return;
    const PlayerInfo::FruitList& tab = *word == "Fruit"       ? player->m_FruitsInfoList
                                       : *word == "Vegetable" ? player->m_VegetableList
                                       : *word == "Pizza"     ? player->m_PizzaList
                                                              : player->m_SweetList;
    DrawFrom(items, tab, UnlockFruitIndexList, m_UnlockFruitIndexIndex);
}

// Works like WeaponUnlockAnim, but completing an item neither sends UseWeapon nor respawns the
// knife.
void LevelManager::FruitUnlockAnim(std::int32_t, const ObjectArray& param) {
    const int drawn = Drawn(UnlockFruitIndexList, m_UnlockFruitIndexIndex);
    const int claimed = ClaimedIndex(param, drawn);
    if (claimed < 0) return;
    EventSystem::S().Send(EventID::FruitUnlockEffect, ObjectArray{claimed});
    if (claimed == drawn) {
        const PlayerInfo* player = PlayerInfoMgr::data();
        if (const FruitInfoHelper* items = player ? player->GetFruitInfoHelper() : nullptr)
            if (auto item = items->GetFruitHandlerByIndex(drawn)) item->ProcessClickAction();
    }
    EventSystem::S().Send(EventID::UnlockButton);
}

// Acts on the return to the app, not on leaving it, and offers the weapons unless they are all
// unlocked or an ad was just watched.
void LevelManager::OnApplicationPause(bool paused) {
    if (paused) return;
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->m_WeaponInfoList) return;
    const bool allItemsUsed = player->m_UsedFruitInfoList && player->m_UsedFruitInfoList->size() >= kItems;
    if (allItemsUsed && player->m_UnlockWeaponCount == kItems) return;
    const auto& weapons = *player->m_WeaponInfoList;
    bool allWeapons = weapons.size() >= kItems;
    // The size test comes first so that the loop never reads past a list of fewer than 36 weapons;
    // such a list counts as not fully unlocked.
    for (std::size_t i = 0; allWeapons && i < kItems; ++i) allWeapons = weapons[i] && weapons[i]->GetIsUnlock();
    if (allWeapons || player->m_IsWatchAd) {
        // The ad flag excuses one return to the app and is then used up, so the next return can
        // open the panel.
        player->m_IsWatchAd = false;
        return;
    }
    if (UIMgr* ui = Screens()) ui->OpenPanel(UIID::PopPanel, ObjectArray{});
}

void LevelManager::OnDestroy() {
    // Pending win steps are dropped first, because the FreeFruit callback would otherwise run on a
    // destroyed object.
    m_Timers.Clear();
    if (m_Registered)
        ForEachHandler([](EventID key, const OnEvent& listener) { EventSystem::S().UnRegister(key, listener); });
}

} // namespace QX
