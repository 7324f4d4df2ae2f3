/*
 * Turns clicks and finished advertisements on item, weapon, task and lottery cells into changes of
 * the progress records and the player record, and builds the maps through which the records are
 * found. An item or weapon handler first checks that its action is open, takes the price from the
 * player's gold, lets the record unlock itself, then refreshes its own values and tells its
 * listeners. The player record comes from PlayerInfoMgr::data() and is checked for null before
 * use. The helper constructors must fill the records before they create the maps, because the map
 * keys are values that the rows supply.
 */
#include "gameplay/ProgressHandlers.h"

#include "engine/anim/ObjectTweens.h"
#include "engine/anim/Tween.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "resources/GameObjectPoolMgr.h"
#include "ui/FloatMessage.h"

namespace QX {
namespace {

// Without a player record the balance counts as 0, so anything with a price above 0 reads as too
// dear.
int PlayerGold() {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player ? player->GetGoldCount() : 0;
}

// The toast of an advertisement that did not run to its reward.
constexpr const char* kWatchTheWholeAd = "请看完广告";

// Shows the toast as a side effect of a false answer, so it is to be called once per advertisement
// result.
bool Rewarded(bool isShowSuccess, bool isRewardSuccess) {
    if (isShowSuccess && isRewardSuccess) return true;
    FloatMessage::S().ShowMsg(kWatchTheWholeAd);
    return false;
}

SoundControl* Sounds() { return SoundControl::S(); }

// The gold light of a claimed task flies from the cell's claim button to the screen's gold
// counter and goes back to its pool.
void FlyGoldLight(engine::Transform& cell) {
    GameObjectPoolMgr* pools = GameObjectPoolMgr::S();
    engine::Transform* from = cell.Find("GetButton");
    engine::Transform* screen = &cell;
    // The gold counter is looked up from the cell's fifth ancestor. In a shallower hierarchy the
    // climb ends at null and no target is found.
    for (int up = 0; up < 5 && screen; ++up) screen = screen->parent();
    engine::Transform* to = screen ? screen->Find("GoldSum/GoldImg") : nullptr;
    engine::GameObject* light = pools && from ? pools->Allocate("GoldlightGolw") : nullptr;
    // The pool is asked only after the claim button was found, so leaving here strands no
    // allocated light.
    if (!light) return;
    engine::Transform& transform = light->transform();
    transform.SetParent(from, false);
    transform.set_localPosition({0, 0, 0});
    transform.set_localScale({2, 2, 2});
    // With no counter to fly to, the light's own position becomes the target: it stays on the
    // button for the tween's time and is still recycled at the end.
    const engine::Vector3 target = to ? to->position() : transform.position();
    // The callback runs only when the flight ends, and the light may be gone by then. It therefore
    // holds a Ref and tests it instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> held(light);
    engine::TweenMove(transform, target, TaskHandler::kGoldLightTime).OnComplete([held] {
        if (engine::GameObject* done = held.get())
            if (GameObjectPoolMgr* pool = GameObjectPoolMgr::S()) pool->Recycle(done);
    });
}

} // namespace

// An advertisement item that costs 3 views is open with 2 watched and closed with 3. A gold item
// is open from the exact price upwards.
bool FruitHandler::isActionAble() const {
    if (m_Info->GetIsUnlock()) return false;
    if (!m_Info->GetIsNeedGold()) return m_Info->GetWatchAdCost() < m_Info->GetUnlockAdCost();
    return PlayerGold() >= m_Info->GetGoldCost();
}

void FruitHandler::ProcessClickAction() {
    // isActionAble() is also true for an advertisement item with views left, so the gold test is
    // what keeps a plain click from counting as a view. Such items advance through ADShowResult.
    if (!isActionAble() || m_Info->GetIsUnlock() || !m_Info->GetIsNeedGold()) return;
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->AddGoldCount(-m_Info->GetGoldCost());
    m_Info->Unlock(false);
    CalculateValue();
    DoUpdateDisplayString();
    FireValueUpdateEvent();
}

void FruitHandler::ADShowResult(bool isShowSuccess, bool isRewardSuccess, const std::string&) {
    if (!Rewarded(isShowSuccess, isRewardSuccess)) return;
    m_Info->Unlock(false);
    CalculateValue();
    // The refresh and the event follow even when this view leaves the item locked, so that
    // listeners can react to the new count.
    DoUpdateDisplayString();
    FireValueUpdateEvent();
}

bool WeaponHandler::isUsed() const {
    // Compares the table index, the same number that UseWeapon stores, and not the record's id.
    // Without a player record no weapon counts as equipped.
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player && m_Info->GetIndex() == player->GetUseWeaponId();
}

bool WeaponHandler::isActionAble() const {
    // The equipped weapon passes here too, which is why ProcessClickAction tests isUsed()
    // separately.
    if (m_Info->GetIsUnlock()) return true;
    if (!m_Info->GetIsNeedGold()) return m_Info->GetWatchAdCost() < m_Info->GetUnlockAdCost();
    return PlayerGold() >= m_Info->GetGoldCost();
}

void WeaponHandler::ProcessClickAction() {
    if (!isActionAble() || isUsed()) return;
    PlayerInfo* player = PlayerInfoMgr::data();
    if (m_Info->GetIsUnlock()) {
        if (SoundControl* sounds = Sounds()) sounds->PlayButtonClickSound();
        if (player) player->GetWeaponInfoHelper()->UseWeapon(m_Info->GetIndex());
        CalculateValue();
        DoUpdateDisplayString();
        // UseWeapon only stores the index, so the event is sent here. The purchase below needs no
        // such line, because WeaponInfo::Unlock equips the weapon and sends the event itself.
        EventSystem::S().Send(EventID::UseWeapon);
        return;
    }
    if (!m_Info->GetIsNeedGold()) return;
    if (player) player->AddGoldCount(-m_Info->GetGoldCost());
    m_Info->Unlock(false);
    FireEffect();
    CalculateValue();
    DoUpdateDisplayString();
}

void WeaponHandler::ADShowResult(bool isShowSuccess, bool isRewardSuccess, const std::string&) {
    if (!Rewarded(isShowSuccess, isRewardSuccess)) return;
    m_Info->Unlock(false);
    CalculateValue();
    DoUpdateDisplayString();
    FireEffect();
}

void WeaponHandler::FireEffect() { Fire(EfeectEvent); }

// The player record is changed at once, while the light and the slide are still running. A null
// `button` skips the visuals and also FinishTask, which is sent only when the slide completes.
void TaskHandler::ProcessClickAction(int i, engine::Transform* button) {
    if (SoundControl* sounds = Sounds()) sounds->PlayRefreshTaskSound();
    if (button) {
        FlyGoldLight(*button);
        // The start position is read before the tweens move the cell. From x = 100 it goes to 150
        // first, then to the fixed -600 in the same local space.
        const float x = button->localPosition().x;
        engine::Sequence slide = engine::Tweens::NewSequence();
        slide.Append(engine::TweenLocalMoveAxis(*button, engine::Axis::X, x + 50, kSlideOutTime));
        slide.Append(engine::TweenLocalMoveAxis(*button, engine::Axis::X, -600, kSlideAwayTime));
        slide.OnComplete([] { EventSystem::S().Send(EventID::FinishTask); });
    }
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player) return;
    // The shared task index is stepped first and then read back, so slot `i` receives the new
    // index and not that of the task just claimed.
    player->SetTaskIndex(player->GetTaskIndex() + 1);
    player->SetCurrentTaskId(i, player->GetTaskIndex());
    player->SetFinishTaskNum();
    // The reward number is read according to the type: an amount for "Gold", a handler key (the
    // table index) for "Weapon" and "Fruit". Another type pays nothing, but the slot has still
    // moved on.
    const std::string& kind = m_Info->GetType();
    if (kind == "Gold") {
        player->AddGoldCount(m_Info->GetReward());
        if (SoundControl* sounds = Sounds()) sounds->PlayGoldFlySound();
    } else if (kind == "Weapon") {
        if (auto weapon = player->GetWeaponInfoHelper()->GetWeaponHandlerByIndex(m_Info->GetReward()))
            weapon->info()->m_IsUnlock = true;
    } else if (kind == "Fruit") {
        if (auto item = player->GetFruitInfoHelper()->GetFruitHandlerByIndex(m_Info->GetReward())) {
            // Setting the flag directly bypasses Unlock, so the price is ignored and the used-item
            // list, which Unlock would otherwise fill, has to be updated on the next line.
            item->info()->m_IsUnlock = true;
            player->AddUsedFruitInfo(item->info());
        }
    }
    FireValueUpdateEvent();
    EventSystem::S().Send(EventID::TaskPointClose);
}

bool DrawHandler::isActionAble() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    // Counts 0, 1 and 2 leave a draw open; at 3 the lottery is closed.
    return player && player->m_DrawCount < 3;
}

void DrawHandler::ProcessClickAction() {
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!isActionAble() || !player) return;
    ++player->m_DrawCount;
    // For a lottery cell GetReward() is the kind of prize and GetNum() the amount or handler key,
    // whereas a task keeps the kind in GetType() and the number in GetReward().
    const std::string& kind = m_Info->GetReward();
    if (kind == "Gold") {
        player->AddGoldCount(m_Info->GetNum());
    } else if (kind == "Weapon") {
        if (auto weapon = player->GetWeaponInfoHelper()->GetWeaponHandlerByIndex(m_Info->GetNum())) {
            weapon->info()->m_IsUnlock = true;
            // The flag was written directly, without Unlock, so the record has to be marked dirty
            // by hand. The weapon is not equipped by this path.
            weapon->info()->SetDataDirty();
        }
    } else if (kind == "Fruit") {
        if (auto item = player->GetFruitInfoHelper()->GetFruitHandlerByIndex(m_Info->GetNum()))
            item->info()->Unlock(false);
    }
}

LevelInfoHelper::LevelInfoHelper(InfoList& infoList, bool) : ProgressHelper(infoList) {
    // The rows are copied whatever the second constructor argument says, so level values follow
    // the table on each construction.
    FillByPosition(TDLevelTable::GetLevelDataList(),
                   [](LevelInfo& info, const RecordPtr<TDLevel>& row) { info.Init(row, true); });
    CreateMaps();
}

FruitInfoHelper::FruitInfoHelper(InfoList& infoList, bool init) : ProgressHelper(infoList) {
    FillByPosition(TDWeaponFuritTable::GetFruitDataList(),
                   [](FruitInfo& info, const RecordPtr<TDWeaponFurit>& row) { info.Init(row, true); });
    CreateMaps();
    if (!init) return;
    // Stops at the shorter of three and the list's length. The lookup goes through the record map
    // by id, so it has to come after CreateMaps.
    for (std::size_t p = 0; p < 3 && p < m_InfoList.size(); ++p) UnlockNewFruit(m_InfoList[p]->GetId(), false);
}

void FruitInfoHelper::UnlockNewFruit(int Id, bool force) {
    if (auto info = GetInfoByKey(Id)) info->Unlock(force);
}

WeaponInfoHelper::WeaponInfoHelper(InfoList& infoList, bool init) : ProgressHelper(infoList) {
    // Here the flag is passed on. When false, the saved values stay, and the maps are then keyed
    // by the saved index.
    FillByPosition(TDWeaponFuritTable::GetWeaponDataList(),
                   [init](WeaponInfo& info, const RecordPtr<TDWeaponFurit>& row) { info.Init(row, init); });
    CreateMaps();
    // The weapon record map is keyed by index, so the index is passed although the parameter is
    // called Id. The item helper passes an id.
    if (init && !m_InfoList.empty()) UnlockNewWeapon(m_InfoList.front()->GetIndex(), true);
}

void WeaponInfoHelper::UnlockNewWeapon(int Id, bool force) {
    if (auto info = GetInfoByKey(Id)) info->Unlock(force);
}

void WeaponInfoHelper::ResetAllInfo() {
    for (const auto& info : m_InfoList)
        if (info && info->GetData()) info->Reset();
    if (!m_InfoList.empty()) UnlockNewWeapon(m_InfoList.front()->GetIndex(), true);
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
    // Lottery records use their index as the key of both maps.
    FillByPosition(TDDrawTable::GetDrawDataList(),
                   [](DrawInfo& info, const RecordPtr<TDDraw>& row) { info.Init(row, true); });
    CreateMaps();
}

} // namespace QX
