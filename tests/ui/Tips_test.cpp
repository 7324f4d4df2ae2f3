/*
 * The tests drive a tips panel, a popup menu and a sliding popup with simulated taps at the screen
 * positions of their parts. The fixture registers two panels on top of those of the base fixture;
 * a test opens one, sends input, runs frames so that the input and its effects are handled, and
 * then reads the panel's state. Positions are taken from the live objects and not written as
 * pixels.
 */
#include "ui/Tips.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "tests/ui/PanelFixture.h"
#include "tests/ui/ScreenPoint.h"
#include "ui/UIData.h"

namespace QX::testpanels {
namespace {

constexpr std::int32_t kTips = 530, kMenu = 531;

class TipsTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        UIDataTable::AddPanelData(kTips, nullptr, "Test/Tips", true, 0);
        UIDataTable::AddPanelData(kMenu, nullptr, "Test/Menu", true, 0);
    }
    // The result of the search is dereferenced unchecked, so the path must exist in the panel's
    // template.
    engine::GameObject& Part(AbstractPanel& panel, std::string_view path) {
        return panel.transform().Find(path)->gameObject();
    }
    engine::Vector2 CardCentre(AbstractPanel& panel) { return ScreenCentreOf(Part(panel, "Card")); }
    // Far below the card, on no graphic of the panel.
    engine::Vector2 Outside(AbstractPanel& panel) { return CardCentre(panel) + engine::Vector2{0, -400}; }
};

TEST_F(TipsTest, ATapOutsideTheContentClosesThePanelAndATapOnItDoesNot) {
    RecordingPanel* tips = Open(kTips);
    ASSERT_NE(tips, nullptr);
    // Each stage runs several frames before its check, so a panel that stays open has had time to
    // close. The assertions in between also guard the pointer, which the next stage uses again.
    m_App.RunFrames(1);
    m_App.Tap(CardCentre(*tips));
    m_App.RunFrames(3);
    ASSERT_NE(Find(kTips), nullptr);
    // Down outside, up on the content: not an empty tap.
    m_App.Press(Outside(*tips));
    m_App.RunFrames(1);
    m_App.Release(CardCentre(*tips));
    m_App.RunFrames(3);
    ASSERT_NE(Find(kTips), nullptr);
    m_App.Tap(Outside(*tips));
    m_App.RunFrames(3);
    EXPECT_EQ(Find(kTips), nullptr);
}

TEST_F(TipsTest, AListenerTakesTheEmptyTapAndOnlyTheTopPanelReacts) {
    RecordingPanel* tips = Open(kTips);
    m_App.RunFrames(1);
    int taps = 0;
    // The listener takes the place of the default reaction: the tap is counted and the panel stays
    // open.
    tips->gameObject().GetComponent<TipsPanel>()->SetOnClickEmptyListener([&] { ++taps; });
    m_App.Tap(Outside(*tips));
    m_App.RunFrames(3);
    EXPECT_EQ(taps, 1);
    EXPECT_NE(Find(kTips), nullptr);

    // Another panel above it: the tips panel is not the top one and ignores the tap.
    RecordingPanel* above = Open(Dimmer);
    ASSERT_NE(above, nullptr);
    m_App.RunFrames(1);
    // The tap goes to the same point that counted before, so the panel on top is the only
    // difference.
    m_App.Tap(Outside(*tips));
    m_App.RunFrames(3);
    EXPECT_EQ(taps, 1);
}

TEST_F(TipsTest, APoppedMenuShowsTheHandedOutSubButtonsAndTheControllerToggles) {
    RecordingPanel* panel = Open(kMenu);
    ASSERT_NE(panel, nullptr);
    auto* menu = Part(*panel, "Menu").GetComponent<PopupMenu>();
    EXPECT_EQ(menu->currentState(), PopupState::kPull);
    int picked = 0;
    // Sub-buttons are handed out from the last child to the first: First gets C, Second gets B,
    // and A is left over. A null callback is accepted.
    ASSERT_TRUE(menu->AddSubButton("First", [&] { ++picked; }));
    ASSERT_TRUE(menu->AddSubButton("Second", nullptr));
    EXPECT_EQ(Part(*panel, "Menu/Items/C/Text").GetComponent<engine::Text>()->text(), "First");
    EXPECT_EQ(Part(*panel, "Menu/Items/B/Text").GetComponent<engine::Text>()->text(), "Second");

    m_App.Tap(ScreenCentreOf(Part(*panel, "Menu/Controller")));
    m_App.RunFor(0.5);
    EXPECT_EQ(menu->currentState(), PopupState::kPop);
    // A was not handed out, so it stays hidden even while the menu is open.
    EXPECT_FALSE(Part(*panel, "Menu/Items/A").activeSelf());
    EXPECT_TRUE(Part(*panel, "Menu/Items/B").activeSelf());
    EXPECT_TRUE(Part(*panel, "Menu/Items/C").activeSelf());
    // Sub-button 0 (the last child) stands 5 steps plus its own height above the controller,
    // the next one its height further.
    EXPECT_FLOAT_EQ(Part(*panel, "Menu/Items/C").transform().localPosition().y, 85);
    EXPECT_FLOAT_EQ(Part(*panel, "Menu/Items/B").transform().localPosition().y, 165);
    EXPECT_FLOAT_EQ(Part(*panel, "Menu/Controller/Arrow").transform().localEulerAngles().z, 180);
    m_App.Tap(ScreenCentreOf(Part(*panel, "Menu/Items/C")));
    m_App.RunFrames(3);
    EXPECT_EQ(picked, 1);

    // Picking a sub-button leaves the menu open, so a single tap on the controller is enough to
    // close it.
    m_App.Tap(ScreenCentreOf(Part(*panel, "Menu/Controller")));
    m_App.RunFor(0.5);
    EXPECT_EQ(menu->currentState(), PopupState::kPull);
    EXPECT_FALSE(Part(*panel, "Menu/Items/B").activeSelf());
    EXPECT_FALSE(Part(*panel, "Menu/Items/C").activeSelf());
    // The one child left over is handed out here; after that there is none, and the call returns
    // null.
    EXPECT_EQ(menu->AddCustomSubButton(nullptr), &Part(*panel, "Menu/Items/A").transform());
    EXPECT_EQ(menu->AddCustomSubButton(nullptr), nullptr);
}

TEST_F(TipsTest, APressedPopButtonShrinksAndAPoppedActionIgnoresASecondPop) {
    RecordingPanel* panel = Open(kMenu);
    engine::Transform& controller = Part(*panel, "Menu/Controller").transform();
    m_App.Press(ScreenCentreOf(controller.gameObject()));
    m_App.RunFrames(2);
    // The smaller scale holds only while the button is down, so press and release are sent
    // separately with frames between them.
    EXPECT_FLOAT_EQ(controller.localScale().x, 0.95f);
    m_App.Release(ScreenCentreOf(controller.gameObject()));
    m_App.RunFrames(2);
    EXPECT_FLOAT_EQ(controller.localScale().x, 1);

    auto* action = Part(*panel, "Slider").GetComponent<PopupAction>();
    engine::Transform& item = Part(*panel, "Slider/Item").transform();
    EXPECT_EQ(action->currentState(), PopupState::kPop);
    action->Pull();
    // 200 units at 200 per second.
    m_App.RunFor(0.5);
    // After half the time the item is expected between 130 and 170, beyond the 100 of an even
    // pace, so the slide must be faster at first.
    EXPECT_NEAR(item.localPosition().x, 150, 20);
    m_App.RunFor(0.6);
    EXPECT_FLOAT_EQ(item.localPosition().x, 200);
    action->Pop();
    // The second call comes while the first slide is under way and must not disturb it: the item
    // still arrives at 0 in the usual time.
    action->Pop();
    m_App.RunFor(1.1);
    EXPECT_FLOAT_EQ(item.localPosition().x, 0);
    EXPECT_EQ(action->currentState(), PopupState::kPop);
}

} // namespace
} // namespace QX::testpanels
