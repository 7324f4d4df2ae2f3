#pragma once
// The daily reward screens as a player meets them over several days: the calendar is the
// fixture's own, and a later day begins as a new start of the game does, with the home screen
// made anew (it holds the day rule). Rewarded ads go to the desktop editor's ad simulator,
// whose close button pays the reward.
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"
#include "framework/DateTime.h"
#include "platform/UIQv.h"
#include "screens/GetPanel.h"
#include "screens/HomePanel.h"
#include "tests/support/ClockAndPreferenceFakes.h"
#include "tests/support/ScreenFixture.h"

namespace QX::test {

class DailyRewardsTest : public ScreenTest {
protected:
    static constexpr const char* kEditor = R"({"editor": true})";

    explicit DailyRewardsTest(const std::string& phoneSettings = kEditor) : ScreenTest(phoneSettings) {
        HomePanel::UseWallClock(m_Calendar);
    }
    ~DailyRewardsTest() override { HomePanel::UseWallClock(WallClock::System()); }

    void SetUp() override {
        BootToHome();
        engine::Preferences::SetInt("Start", 1); // a level has been set up: the play time counts
    }

    static HomePanel* Home() { return FindAs<HomePanel>(UIID::HomePanel); }

    // The game starts again some days later.
    void StartDaysLater(int days) {
        m_Calendar.Set(m_Calendar.LocalTicks() + days * DateTime::TicksPerDay);
        UIMgr::S()->ClosePanelAsUIID(UIID::HomePanel);
        m_App.RunFrames(2);
        UIMgr::S()->OpenPanel(UIID::HomePanel, ObjectArray{});
        m_App.RunFrames(2);
    }

    // The reward pop-up's amount, or "" when it shows none.
    static std::string PopUpGold() {
        const auto* popup = FindAs<GetPanel>(UIID::GetPanel);
        return popup && popup->m_GoldReward ? popup->m_GoldReward->text() : "";
    }
    // Taps the pop-up's claim and waits for it to close.
    void ClaimPopUp() {
        ASSERT_TRUE(Tap(Find(UIID::GetPanel), "Card/ClaimButton"));
        m_App.RunFor(0.5);
        ASSERT_EQ(Find(UIID::GetPanel), nullptr);
    }

    static bool SimulatedAdShown() { return UIQv::uiQv && UIQv::uiQv->bShow; }
    // The finger on the simulated ad's close button, in its top right corner.
    void CloseSimulatedAd() {
        ASSERT_TRUE(SimulatedAdShown());
        const engine::Rect& close = UIQv::uiQv->closeRect;
        m_App.Tap(
            {close.x + close.width / 2, static_cast<float>(engine::Screen::height()) - (close.y + close.height / 2)});
        m_App.RunFrames(4);
    }

    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "(none)";
    }
    static std::string SpriteOf(const engine::Transform* part) {
        return SpriteOf(part ? part->gameObject().GetComponent<engine::Image>() : nullptr);
    }
    static int Gold() { return Player().GetGoldCount(); }

    FixedClock m_Calendar{DateTime::FromDate(2026, 3, 2).Ticks() + 10 * 3600 * DateTime::TicksPerSecond};
    // Starts each frame's immediate-mode GUI, which draws the simulated ad, as the game does.
    engine::UISystem m_Gui{m_App.engine()};
};

} // namespace QX::test
