#pragma once
// The play-time rewards: seven slots a day, each ready once today's play seconds reach its
// threshold (the home screen counts them down). Six pay gold through the reward pop-up and
// set the next countdown; the seventh unlocks the first locked item.
//
// The slot buttons of the screen claim through the screen alone. `TimeButton` claims a slot
// by itself (gold at once, a weapon for the seventh) and belongs on buttons of its own, never
// on the screen's slot buttons, or one slot would be granted twice.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Singleton.h"
#include "screens/GameScreen.h"

namespace QX {

struct PlayTimeSlot {
    int threshold;                    // today's play seconds that make it ready
    int gold;                         // 0 for the seventh, which unlocks an item or weapon
    std::optional<int> nextCountdown; // set on the claim; the seventh leaves the countdown at 0
};

class PlayTimeSlots {
public:
    static constexpr int kCount = 7;
    static constexpr int kLast = kCount - 1;
    static const std::array<PlayTimeSlot, kCount>& All();
    // The countdown of the home screen, stored in the record as well.
    static void SetCountdown(int seconds);
};

class TimePanel : public GameScreen {
public:
    void OnUIInit() override;
    void OnOpen() override;

    void CheckGold(std::int32_t key, const ObjectArray& args);
    void ButtonAnim(engine::Transform& button);
    void OnClickOne() { ClaimGold(0); }
    void OnClickTwo() { ClaimGold(1); }
    void OnClickThree() { ClaimGold(2); }
    void OnClickFour() { ClaimGold(3); }
    void OnClickFive() { ClaimGold(4); }
    void OnClickSix() { ClaimGold(5); }
    void OnClickSeven();
    void OnCloseClick() { CloseWithAnim(); }

    std::vector<engine::Ref<engine::Button>> m_TimeButton;
    engine::Ref<engine::Button> m_One;
    engine::Ref<engine::Button> m_Two;
    engine::Ref<engine::Button> m_Three;
    engine::Ref<engine::Button> m_Four;
    engine::Ref<engine::Button> m_Five;
    engine::Ref<engine::Button> m_Six;
    engine::Ref<engine::Button> m_Seven;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Text> m_GoldSum;

private:
    void ClaimGold(int slot);
    engine::Button* ClaimButton(int slot) const;
    engine::GameObject* LockOf(int slot) const;
};

// A slot button that claims by itself; its object is named after its slot, "1" to "7".
class TimeButton : public TimePanel {
public:
    // Only its own button is wired: the screen's set-up is not run.
    void OnUIInit() override;
    void OnOpen() override {}
    void OnClickAction();

    engine::Ref<engine::Button> m_ActionButton;
    engine::Ref<engine::Image> m_Bg;
};

// A button that opens the play-time rewards.
class DurationTime : public TMonoSingleton<DurationTime> {
public:
    void OnRewardClick();
    // Pays by its own seconds: the highest slot they reach gives its gold and countdown, the
    // seventh (with the countdown 0) a weapon. Below the first threshold nothing happens.
    void CheckReward();

    engine::Ref<engine::Button> m_TimeReward;
    int m_Seconds = 0;
    int m_TimeShow = 60;
    int m_RewardGold = 0;

protected:
    void Start() override;
};

} // namespace QX

// A day cell of two faces: the one before its click, shown each time it is enabled, and the
// one after.
class DayButton : public engine::MonoBehaviour {
public:
    void OnClickAction();

    engine::Ref<engine::Button> m_ActionButton;
    engine::Ref<engine::GameObject> m_BeforeClick;
    engine::Ref<engine::GameObject> m_AfterClick;

protected:
    void Awake() override;
    void OnEnable() override;
};
