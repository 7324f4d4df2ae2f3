/*
 * Plays through the rating and exit panels as a user would, with taps and the back key, and checks
 * what closes, when it closes and what is stored or logged. Both panels open a mask panel as their
 * backdrop, which must go away with them. Closed panels are parked and reused, so toggles and
 * running timers can outlive one opening; several steps below deal with that. Listeners capture
 * local variables and are unregistered before a test ends.
 */
#include "ui/RatePanel.h"

#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Toggle.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "ui/UIData.h"
#include "tests/ui/FrameworkPanels.h"

namespace QX::testpanels {
namespace {

class RateExitTest : public FrameworkPanelTest {
protected:
    RatePanel* OpenRate() {
        m_Mgr->OpenPanel(EngineUI::RatePanel);
        m_App.RunFrames(2);
        return Find<RatePanel>(EngineUI::RatePanel);
    }
    // Keeps the order of the panel's toggle list, so position i is the star with index i.
    std::vector<bool> Stars(RatePanel& panel) const {
        std::vector<bool> on;
        for (const auto& toggle : panel.m_StarToggles) on.push_back(toggle->isOn());
        return on;
    }
    bool MaskOpen() const { return m_Mgr->FindPanel(EngineUI::MaskPanel) != nullptr; }
};

TEST_F(RateExitTest, AStarTurnsOnTheStarsUpToItAndClosesThePanelWithItsBackdropSoonAfter) {
    struct Case {
        int star;
        bool marketLine;
    };
    // Star indices count from 0 while the object names count from 1. Index 2 taps Star3 and turns
    // on toggles 0 to 2 without the market line; index 4 taps Star5, turns on all five and logs
    // it.
    for (const Case& c : {Case{2, false}, Case{4, true}}) {
        m_Log.Clear();
        // Without this the 1 stored in the first round would satisfy the check in the second.
        engine::Preferences::DeleteKey(RatePanel::kHasRateKey);
        RatePanel* panel = OpenRate();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(MaskOpen());
        TapOn(*panel, "Card/Stars/Star" + std::to_string(c.star + 1));
        std::vector<bool> expected(5, false);
        for (int i = 0; i <= c.star; ++i) expected[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(Stars(*panel), expected) << c.star;
        EXPECT_EQ(panel->starIndex(), c.star);
        EXPECT_EQ(engine::Preferences::GetInt(RatePanel::kHasRateKey), 1);
        // The close is delayed: the panel must still be open after 0.2 seconds and be gone after
        // 0.4.
        m_App.RunFor(0.2);
        EXPECT_NE(Find<RatePanel>(EngineUI::RatePanel), nullptr) << c.star;
        m_App.RunFor(0.2);
        EXPECT_EQ(Find<RatePanel>(EngineUI::RatePanel), nullptr) << c.star;
        EXPECT_FALSE(MaskOpen());
        EXPECT_EQ(m_Log.Has(engine::LogChannel::Info, "OpenMarketRatePage"), c.marketLine) << c.star;
        // The panel is parked for reuse: reset its stars for the next round.
        for (const auto& toggle : panel->m_StarToggles) toggle->SetIsOnWithoutNotify(false);
    }
}

TEST_F(RateExitTest, TheBackKeyPlaysTheHideAnimationThenClosesBothAndReachesNoLowerPanel) {
    RatePanel* panel = OpenRate();
    ASSERT_NE(panel, nullptr);
    int lowerHeard = 0;
    const OnEvent lower([&](std::int32_t, const ObjectArray& args) {
        // Counts just those key events that nobody has marked as processed. The pointer form of
        // any_cast gives null for another type, so such an argument is skipped.
        if (auto* const* info = std::any_cast<KeyCodeEventInfo*>(&args[0]); info && !(*info)->IsProcess()) ++lowerHeard;
    });
    EventSystem::S().Register(EngineEventID::BackKeyDown, lower);
    PressBack();
    // The hide clip is still playing.
    EXPECT_NE(Find<RatePanel>(EngineUI::RatePanel), nullptr);
    // Long enough for the hide clip to end; its completion logs the line checked below and closes
    // the panel.
    m_App.RunFor(0.4);
    EXPECT_EQ(Find<RatePanel>(EngineUI::RatePanel), nullptr);
    EXPECT_FALSE(MaskOpen());
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, "RatePanel end out"));
    EXPECT_EQ(lowerHeard, 0);
    EventSystem::S().UnRegister(EngineEventID::BackKeyDown, lower);
}

TEST_F(RateExitTest, AReopenedRatePanelIsNotClosedByTheTimersOfItsLastOpening) {
    RatePanel* panel = OpenRate();
    ASSERT_NE(panel, nullptr);
    // The tap starts the delayed close, which is still pending when the panel is closed by hand.
    TapOn(*panel, "Card/Stars/Star2");
    // Closed by other means before its timers were due, parked, and opened again at once.
    m_Mgr->ClosePanelAsUIID(EngineUI::RatePanel);
    m_App.RunFrames(1);
    ASSERT_EQ(Find<RatePanel>(EngineUI::RatePanel), nullptr);
    // The same object comes back from the cache, so a timer left from the tap would hit the new
    // opening.
    ASSERT_EQ(OpenRate(), panel);
    // Runs past the 0.4 seconds within which a tapped star closes the panel.
    m_App.RunFor(0.5);
    EXPECT_EQ(Find<RatePanel>(EngineUI::RatePanel), panel);
}

TEST_F(RateExitTest, TheExitPanelHidesTheBannerWhileItShowsAndItsButtonsQuitOrStay) {
    // The framework's registry has no entry for the exit panel; a caller that uses it adds one.
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::ExitPanel, nullptr, "Common/ExitPanel", true, 1);
    std::vector<std::int32_t> banner;
    const OnEvent heard([&](std::int32_t key, const ObjectArray&) { banner.push_back(key); });
    for (EngineEventID id : {EngineEventID::OnNeedHideBanner, EngineEventID::OnNeedShowBanner})
        EventSystem::S().Register(id, heard);

    m_Mgr->OpenPanel(EngineUI::ExitPanel);
    m_App.RunFrames(2);
    auto* panel = Find<ExitPanel>(EngineUI::ExitPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(MaskOpen());
    // Opening sends the hide event, 1000018, once; closing adds the show event, 1000017.
    EXPECT_EQ(banner, (std::vector<std::int32_t>{1000018}));
    TapOn(*panel, "Card/CancelButton");
    EXPECT_EQ(Find<ExitPanel>(EngineUI::ExitPanel), nullptr);
    EXPECT_FALSE(MaskOpen());
    EXPECT_EQ(banner, (std::vector<std::int32_t>{1000018, 1000017}));

    m_Mgr->OpenPanel(EngineUI::ExitPanel);
    m_App.RunFrames(2);
    // The back key acts like the cancel button: the panel closes and the application keeps
    // running.
    PressBack();
    EXPECT_EQ(Find<ExitPanel>(EngineUI::ExitPanel), nullptr);
    EXPECT_FALSE(m_App.engine().quitRequested());
    m_Mgr->OpenPanel(EngineUI::ExitPanel);
    m_App.RunFrames(2);
    TapOn(*Find<ExitPanel>(EngineUI::ExitPanel), "Card/OkButton");
    EXPECT_TRUE(m_App.engine().quitRequested());
    for (EngineEventID id : {EngineEventID::OnNeedHideBanner, EngineEventID::OnNeedShowBanner})
        EventSystem::S().UnRegister(id, heard);
}

} // namespace
} // namespace QX::testpanels
