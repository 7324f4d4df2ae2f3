/*
 * Runs the play-time reward slots from one shared table and wires the buttons that claim them. The
 * screen and the stand-alone TimeButton both pass a claim through Claimable and then mark the slot
 * in the player record, which is what stops a second grant. OnOpen reads that same record to
 * decide which slot buttons can be tapped. DurationTime opens the screen and, separately, picks a
 * table row from its own seconds counter. DayButton takes no part in this and only swaps two
 * objects.
 */
#include "screens/TimePanel.h"

#include <charconv>
#include <string>

#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "screens/Attention.h"
#include "screens/HomePanel.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::TimePanel, QX::GameScreen) {
    using T = QX::TimePanel;
    c.Field("m_TimeButton", &T::m_TimeButton);
    c.Field("m_One", &T::m_One);
    c.Field("m_Two", &T::m_Two);
    c.Field("m_Three", &T::m_Three);
    c.Field("m_Four", &T::m_Four);
    c.Field("m_Five", &T::m_Five);
    c.Field("m_Six", &T::m_Six);
    c.Field("m_Seven", &T::m_Seven);
    c.Field("m_CloseButton", &T::m_CloseButton);
    c.Field("m_GoldSum", &T::m_GoldSum);
}

ENGINE_CLASS(QX::TimeButton, QX::TimePanel) {
    c.Field("m_ActionButton", &QX::TimeButton::m_ActionButton);
    c.Field("m_Bg", &QX::TimeButton::m_Bg);
}

ENGINE_CLASS(QX::DurationTime, engine::MonoBehaviour) { c.Field("m_TimeReward", &QX::DurationTime::m_TimeReward); }

ENGINE_CLASS(DayButton, engine::MonoBehaviour) {
    c.Field("m_ActionButton", &DayButton::m_ActionButton);
    c.Field("m_BeforeClick", &DayButton::m_BeforeClick);
    c.Field("m_AfterClick", &DayButton::m_AfterClick);
}

namespace QX {

namespace {

constexpr const char* kGoldSprite = "Coin_GetPanel";
constexpr const char* kReadySprite = "use1";
constexpr const char* kLastReadySprite = "use2";
constexpr const char* kClaimedSprite = "hui";

// Can be null, so callers test the result before they use it.
PlayerInfo* Player() { return PlayerInfoMgr::data(); }

// Ready and not yet claimed today.
bool Claimable(const PlayerInfo& player, int slot) {
    // The threshold is inclusive: at exactly 180 seconds slot 1 is ready. The slot is not
    // range-checked here, so callers must pass 0 to 6.
    return player.GetTimeSum() >= PlayTimeSlots::All()[static_cast<std::size_t>(slot)].threshold &&
           !player.GetTimeReward(slot);
}

} // namespace

const std::array<PlayTimeSlot, PlayTimeSlots::kCount>& PlayTimeSlots::All() {
    // Thresholds must rise from row to row, because CheckReward takes the first match from the
    // top. The countdown of a row is the gap to the next threshold: the first row holds 120
    // because 180 - 60 = 120, the sixth 600 because 1800 - 1200 = 600. Change a threshold and the
    // countdown of the row before it has to follow.
    static const std::array<PlayTimeSlot, kCount> slots = {{
        {60, 15, 120},
        {180, 30, 120},
        {300, 50, 300},
        {600, 100, 300},
        {900, 150, 300},
        {1200, 200, 600},
        {1800, 0, std::nullopt},
    }};
    return slots;
}

void PlayTimeSlots::SetCountdown(int seconds) {
    // The static value is set even without a player record; only the stored copy depends on one.
    HomePanel::m_TimeShow = seconds;
    if (PlayerInfo* player = Player()) player->SetTimeShow(seconds);
}

// --- the screen

void TimePanel::OnUIInit() {
    GameScreen::OnUIInit();
    // A gold change while the screen is initialised redraws the sum through the same handler that
    // OnOpen calls directly.
    RegisterEvent(EventID::RefreshGold, OnEvent(this, &TimePanel::CheckGold));
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
    Wire(m_One.get(), [this] { OnClickOne(); });
    Wire(m_Two.get(), [this] { OnClickTwo(); });
    Wire(m_Three.get(), [this] { OnClickThree(); });
    Wire(m_Four.get(), [this] { OnClickFour(); });
    Wire(m_Five.get(), [this] { OnClickFive(); });
    Wire(m_Six.get(), [this] { OnClickSix(); });
    Wire(m_Seven.get(), [this] { OnClickSeven(); });
}

void TimePanel::OnOpen() {
    GameScreen::OnOpen();
    // All buttons start disabled, so a slot that the loop below skips, or a missing player record,
    // leaves its button off.
    for (const auto& button : m_TimeButton)
        if (button) button->set_interactable(false);
    const PlayerInfo* player = Player();
    // Sorts the slots into three states. With 400 seconds played and slot 0 claimed, slots 6 to 3
    // are below their thresholds and stay disabled, slots 2 and 1 become tappable, and slot 0 only
    // loses its lock.
    for (int slot = PlayTimeSlots::kLast; player && slot >= 0; --slot) {
        const std::size_t at = static_cast<std::size_t>(slot);
        // The list may be shorter than seven or have empty entries. Its order must match the slot
        // numbers, since the index is used for both.
        if (at >= m_TimeButton.size() || !m_TimeButton[at]) continue;
        if (player->GetTimeSum() < PlayTimeSlots::All()[at].threshold) continue;
        if (player->GetTimeReward(slot)) {
            if (engine::GameObject* lock = LockOf(slot)) lock->SetActive(false);
            continue;
        }
        engine::Button& button = *m_TimeButton[at];
        button.set_interactable(true);
        if (engine::Transform* bg = button.transform().Find("lock/Bg"))
            if (auto* image = bg->gameObject().GetComponent<engine::Image>())
                image->set_sprite(FindSprite(slot == PlayTimeSlots::kLast ? kLastReadySprite : kReadySprite, false));
        ButtonAnim(button.transform());
    }
    // The handler ignores both arguments, so placeholders are enough to draw the sum on opening.
    CheckGold(0, {});
}

void TimePanel::CheckGold(std::int32_t, const ObjectArray&) { ShowGold(m_GoldSum.get()); }

void TimePanel::ButtonAnim(engine::Transform& button) { Pulse(button); }

// Claims one of the six gold slots, 0 to 5. Slot 6 has no countdown to dereference and goes
// through OnClickSeven instead.
void TimePanel::ClaimGold(int slot) {
    PlayClickSound();
    PlayerInfo* player = Player();
    // Goes off before the checks, so a further tap on the same button finds it disabled whether or
    // not this claim succeeds.
    if (engine::Button* button = ClaimButton(slot)) button->set_interactable(false);
    if (!player || !Claimable(*player, slot)) return;
    const PlayTimeSlot& reward = PlayTimeSlots::All()[static_cast<std::size_t>(slot)];
    PlayTimeSlots::SetCountdown(*reward.nextCountdown);
    // Marked before the pop-up opens, so Claimable already refuses this slot while the pop-up is
    // shown.
    player->SetTimeReward(slot, true);
    if (engine::GameObject* lock = LockOf(slot)) lock->SetActive(false);
    // The amount is only handed to the pop-up; no gold is added here. For slot 2 it receives 50.
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::GetPanel, ObjectArray{std::string(kGoldSprite), reward.gold});
    CloseSelfPanel();
}

// Follows the steps of ClaimGold but grants by events: it opens no pop-up and leaves the countdown
// untouched.
void TimePanel::OnClickSeven() {
    PlayClickSound();
    PlayerInfo* player = Player();
    if (m_Seven) m_Seven->set_interactable(false);
    if (!player || !Claimable(*player, PlayTimeSlots::kLast)) return;
    SendEvent(EventID::UnLockFruit);
    SendEvent(EventID::ShowFruitPoint);
    player->SetTimeReward(PlayTimeSlots::kLast, true);
    CloseSelfPanel();
}

// Maps a slot to the button wired for its click, which is a separate reference from the entry in
// m_TimeButton. A slot outside 0 to 6 gives null.
engine::Button* TimePanel::ClaimButton(int slot) const {
    const engine::Ref<engine::Button>* buttons[] = {&m_One, &m_Two, &m_Three, &m_Four, &m_Five, &m_Six, &m_Seven};
    return slot >= 0 && slot < PlayTimeSlots::kCount ? buttons[slot]->get() : nullptr;
}

// Finds the child named "lock" under the slot's entry in m_TimeButton, or gives null. A negative
// slot turns into a huge unsigned index and fails the size test as well.
engine::GameObject* TimePanel::LockOf(int slot) const {
    const std::size_t at = static_cast<std::size_t>(slot);
    if (at >= m_TimeButton.size() || !m_TimeButton[at]) return nullptr;
    engine::Transform* lock = m_TimeButton[at]->transform().Find("lock");
    return lock ? &lock->gameObject() : nullptr;
}

// --- the slot button that claims by itself

void TimeButton::OnUIInit() {
    if (m_ActionButton) m_ActionButton->onClick.AddListener([this] { OnClickAction(); });
}

void TimeButton::OnClickAction() {
    if (m_ActionButton) m_ActionButton->set_interactable(false);
    const std::string& name = gameObject().name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be the number: "3" gives slot 2, while "3a" stops before the end, "8" is
    // out of range and an empty name does not parse, so these are logged and pay nothing.
    if (error != std::errc{} || end != name.data() + name.size() || number < 1 || number > PlayTimeSlots::kCount) {
        Log::w("TimeButton: the object's name " + name + " is no slot from 1 to 7");
        return;
    }
    const int slot = number - 1;
    PlayerInfo* player = Player();
    // Only a ready slot pays, and only once a day.
    if (!player || !Claimable(*player, slot)) return;
    const PlayTimeSlot& reward = PlayTimeSlots::All()[static_cast<std::size_t>(slot)];
    // An empty countdown is what marks the seventh slot, so the table row, not the slot number,
    // chooses between gold and weapon.
    if (reward.nextCountdown) {
        player->AddGoldCount(reward.gold);
        PlayTimeSlots::SetCountdown(*reward.nextCountdown);
    } else {
        SendEvent(EventID::UnLockWeapon);
        SendEvent(EventID::ShowWeaponPoint);
    }
    player->SetTimeReward(slot, true);
    if (reward.nextCountdown && m_Bg) m_Bg->set_sprite(FindSprite(kClaimedSprite, false));
}

// --- the opener

void DurationTime::Start() {
    if (m_TimeReward) m_TimeReward->onClick.AddListener([this] { OnRewardClick(); });
}

void DurationTime::OnRewardClick() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::TimePanel, ObjectArray{});
}

void DurationTime::CheckReward() {
    // Runs from the highest slot down and stops at the first threshold reached, so one call pays
    // one row. With m_Seconds at 200, slot 1 matches (180): 30 gold and a countdown of 120; slot 0
    // is not paid as well.
    for (int slot = PlayTimeSlots::kLast; slot >= 0; --slot) {
        const PlayTimeSlot& reward = PlayTimeSlots::All()[static_cast<std::size_t>(slot)];
        if (m_Seconds < reward.threshold) continue;
        PlayerInfo* player = Player();
        m_TimeShow = reward.nextCountdown.value_or(0);
        if (player) player->SetTimeShow(m_TimeShow);
        if (reward.nextCountdown) {
            m_RewardGold = reward.gold;
            if (player) player->AddGoldCount(reward.gold);
        } else {
            EventSystem::S().Send(EventID::UnLockWeapon);
            EventSystem::S().Send(EventID::ShowWeaponPoint);
        }
        return;
    }
}

} // namespace QX

// --- the two-face day cell

void DayButton::Awake() {
    // Added here and not in OnEnable, which runs again whenever the cell is enabled and would add
    // another listener.
    if (m_ActionButton) m_ActionButton->onClick.AddListener([this] { OnClickAction(); });
}

void DayButton::OnEnable() {
    if (m_BeforeClick) m_BeforeClick->SetActive(true);
    if (m_AfterClick) m_AfterClick->SetActive(false);
}

void DayButton::OnClickAction() {
    if (m_BeforeClick) m_BeforeClick->SetActive(false);
    if (m_AfterClick) m_AfterClick->SetActive(true);
}
