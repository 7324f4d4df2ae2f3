#pragma once
// The home screen, which is also the HUD of the play: the menu group before the first chop of
// a level (level, gold, the shop, task, sign-in, settings, play-time and mode buttons), the
// play group after it (score, progress bar with the gift or the aggressive mode's goals, the
// hold image, praise). It runs the daily play-time countdown, wiggles the sign-in and
// play-time buttons while a reward waits, switches the mode from level 30 and counts down the
// aggressive mode's goals.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/WallClock.h"
#include "screens/GameScreen.h"

namespace QX {

class HomePanel : public GameScreen {
public:
    static constexpr int kModeLevel = 30;
    static constexpr int kDailyPlayCap = 1800;
    static constexpr int kFirstCountdown = 60;
    static constexpr float kHoldMax = 5;

    // Seconds left on the play-time countdown; the play-time rewards set it when claimed.
    static inline int m_TimeShow = kFirstCountdown;
    // The aggressive mode is chosen for the next level.
    static inline bool m_isMode = false;

    void OnUIInit() override;
    void OnOpen() override;

    // Buttons.
    void OnFruitClick();
    void OnWeaponClick();
    void OnTaskClick();
    void OnSignInClick();
    void OnSettingClick();
    void OnRewardClick();
    void OnModeClick();
    void OnStartClick();
    void OnChangeDao();
    void CheckBanner() {}

    // Page events.
    void CheckBar(std::int32_t, const ObjectArray&);
    void CheckAfterOrBefore(std::int32_t, const ObjectArray&);
    void ClosePanel(std::int32_t, const ObjectArray&);
    void CheckTime(std::int32_t, const ObjectArray&);
    void ArriveGift(std::int32_t, const ObjectArray&);
    void FirstShow(std::int32_t, const ObjectArray&);
    void TanText(std::int32_t, const ObjectArray&);
    void CheckGold(std::int32_t, const ObjectArray&);
    void CheckMode(std::int32_t, const ObjectArray&);
    // Every level set-up plays the normal mode, so the chosen mode goes with it.
    void ClearMode(std::int32_t, const ObjectArray&) { m_isMode = false; }
    void ShowWeaponPoint(std::int32_t, const ObjectArray&);
    void ShowFruitPoint(std::int32_t, const ObjectArray&);
    void CloseWeaponPoint(std::int32_t, const ObjectArray&);
    void CloseFruitPoint(std::int32_t, const ObjectArray&);
    void TaskPointClose(std::int32_t, const ObjectArray&);

    // The hold image's sprite number (1 to 5) for a hold time.
    static int HoldLevel(float holdTime);

    // The calendar the day rule reads; the system clock unless set (tests set their own).
    static void UseWallClock(const WallClock& clock) { s_WallClock = &clock; }

    engine::Ref<engine::GameObject> m_BeforTouch;
    engine::Ref<engine::GameObject> m_AfterTouch;
    engine::Ref<engine::GameObject> m_NoChop;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_ScoreText;
    engine::Ref<engine::Image> m_JDbarImage;
    engine::Ref<engine::RectTransform> m_Point;
    engine::Ref<engine::Image> m_GiftImage;
    std::vector<engine::Ref<engine::Image>> m_BarImage;
    engine::Ref<engine::Text> m_Time;
    engine::Ref<engine::Image> m_SpeedBarr;
    engine::Ref<engine::Text> m_SpeedNum;
    engine::Ref<engine::GameObject> m_MaxImg;
    engine::Ref<engine::Image> m_PerfectImg;
    engine::Ref<engine::Text> m_GoldSum;
    std::vector<engine::Ref<engine::Image>> m_NumImage;
    engine::Ref<engine::Button> m_TimeReward;
    engine::Ref<engine::Button> m_SigninButton;
    engine::Ref<engine::Button> m_TaskButton;
    engine::Ref<engine::Button> m_FruitButton;
    engine::Ref<engine::Button> m_WeaponButton;
    engine::Ref<engine::Button> m_SettingButton;
    engine::Ref<engine::GameObject> m_FruitPoint;
    engine::Ref<engine::GameObject> m_WeaponPoint;
    engine::Ref<engine::Button> m_ModeButton;
    std::vector<engine::Ref<engine::GameObject>> m_ModeText;
    engine::Ref<engine::GameObject> m_ZhuanChang;

    int m_Day = 0;
    int m_TimeSum = 0;
    int m_Minute = 0;
    int m_Second = 0;
    int m_TimeID2 = -2;
    int m_TimeID = -1;
    std::optional<engine::Sequence> mySequence;
    std::optional<engine::Sequence> signinSequence;

protected:
    void FixedUpdate() override;

private:
    void TimeAdd();
    void OnTick();
    void ShowCountdown();
    void CheckReward();
    void ButtonAnim();
    void SigninAnim();
    void CheckSignin();
    void StopGiftWiggle();
    void ShowPoint();
    void ShowScore();
    void ShowModeTexts(int shown);
    void AggresiveTick(int& goal);
    void ShowGoalTime(int goal);
    engine::Transform* Gift() const;
    engine::Transform* TaskTip() const;

    static inline const WallClock* s_WallClock = &WallClock::System();
};

} // namespace QX
