/*
 * Sends taps, presses, moves and scrolls to a small canvas and checks which handlers run and in
 * what order. The Events fixture supplies the event system and one canvas; tests put images or
 * buttons on it and read the outcome from a click counter or a Journal's list of event names.
 * Toggles builds on that fixture with three grouped toggles that record their changes in one
 * shared list. Positions are canvas coordinates with the centre at (0, 0), turned into screen
 * points by ScreenOf.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "tests/support/UIScene.h"
#include "tests/support/CapturedLog.h"

namespace engine::testing {
namespace {

class Events : public UIScene {
public:
    Events() {
        AddEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas;
};

// Notes the events an object receives.
class Journal : public Behaviour,
                public IPointerEnterHandler,
                public IPointerExitHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler,
                public IScrollHandler {
public:
    // Names in order of arrival. Nothing here empties the list, so a test that checks a second
    // stage either clears it first or expects the earlier names too.
    std::vector<std::string> seen;
    void OnPointerEnter(PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { seen.push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
    void OnDrag(PointerEventData&) override { seen.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
    void OnScroll(PointerEventData&) override { seen.push_back("scroll"); }
};

using Seen = std::vector<std::string>;

// "Above" spans x 0 to 100 and lies over "Below", which spans -150 to 150. The tap at 50 is inside
// both, the one at -100 only in "Below".
TEST_F(Events, AClickReachesTheButtonInFrontNotTheOneBeneath) {
    int below = 0, above = 0;
    MakeButton(*canvas, "Below", {0, 0}, {300, 300}, below);
    MakeButton(*canvas, "Above", {50, 0}, {100, 100}, above);
    Tap(ScreenOf({50, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(ScreenOf({-100, 0}));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
}

// The label has no handlers of its own, so events that hit it climb to the Journal on its parent
// panel.
TEST_F(Events, EventsGoToTheHandlerAboveTheHitObject) {
    Image* panel = MakeImage(*canvas, "Panel", {0, 0}, {300, 300});
    auto* journal = panel->gameObject().AddComponent<Journal>();
    MakeImage(*panel, "Label", {0, 0}, {100, 100});
    Pointer(ScreenOf({0, 0}), false);
    Press(ScreenOf({0, 0}));
    Release(ScreenOf({0, 0}));
    EXPECT_EQ(journal->seen, (Seen{"enter", "down", "up", "click"}));
    // Moving from the label to the panel stays inside the handler: no exit; leaving both does.
    journal->seen.clear();
    // x 120 is past the label's edge at 50 but within the panel's at 150; x 300 is outside both.
    Pointer(ScreenOf({120, 0}), false);
    EXPECT_EQ(journal->seen, Seen{});
    Pointer(ScreenOf({300, 0}), false);
    EXPECT_EQ(journal->seen, Seen{"exit"});
}

// The panel takes both the press and the drag, so the drag does not cost it the click. On release
// the order is up, click, then end.
TEST_F(Events, ADragStartsPastTheThresholdAndTheDraggedObjectStillClicks) {
    Image* panel = MakeImage(*canvas, "Panel", {0, 0}, {300, 300});
    auto* journal = panel->gameObject().AddComponent<Journal>();
    Press(ScreenOf({0, 0}));
    Pointer(ScreenOf({5, 0}), true); // under the threshold: no drag yet
    // This one move yields both "begin" and "drag".
    Pointer(ScreenOf({40, 0}), true);
    Release(ScreenOf({40, 0}));
    EXPECT_EQ(journal->seen, (Seen{"enter", "down", "begin", "drag", "up", "click", "end"}));
}

// Here press and drag belong to different objects: the cell takes the press, so the list's journal
// has no "down" or "up", and the list takes the drag, which drops the cell's click.
TEST_F(Events, DraggingAListCancelsTheClickOfTheButtonUnderTheFinger) {
    Image* list = MakeImage(*canvas, "List", {0, 0}, {300, 300});
    auto* journal = list->gameObject().AddComponent<Journal>();
    int clicks = 0;
    MakeButton(*list, "Cell", {0, 0}, {200, 50}, clicks);
    Press(ScreenOf({0, 0}));
    // The cell reaches only 25 above its centre and the list 150, so y 60 is off the button and
    // still on the list.
    Pointer(ScreenOf({0, 60}), true);
    Release(ScreenOf({0, 60}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(journal->seen, (Seen{"enter", "begin", "drag", "end"}));
}

TEST_F(Events, ReleasingOverAnotherObjectClicksNothing) {
    int a = 0, b = 0;
    MakeButton(*canvas, "A", {-100, 0}, {100, 100}, a);
    MakeButton(*canvas, "B", {100, 0}, {100, 100}, b);
    auto* events = EventSystem::current();
    // Raised far above the distance between the buttons, so the move does not count as a drag and
    // the click is lost only because press and release hit different objects.
    events->pixelDragThreshold = 1000;
    Press(ScreenOf({-100, 0}));
    Release(ScreenOf({100, 0}));
    EXPECT_EQ(a + b, 0);
}

TEST_F(Events, ScrollGoesToTheHandlerUnderThePointer) {
    Image* panel = MakeImage(*canvas, "Panel", {0, 0}, {300, 300});
    auto* journal = panel->gameObject().AddComponent<Journal>();
    Canvas::ForceUpdateCanvases();
    Scroll(ScreenOf({0, 0}), {0, 1});
    // "enter" comes first although no move was sent: the scroll itself brings the pointer onto the
    // panel.
    EXPECT_EQ(journal->seen, (Seen{"enter", "scroll"}));
}

TEST_F(Events, ButtonsIgnoreClicksWhileNotInteractable) {
    int clicks = 0;
    Button* button = MakeButton(*canvas, "Button", {0, 0}, {100, 100}, clicks);
    button->set_interactable(false);
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 0);
    button->set_interactable(true);
    Tap(ScreenOf({0, 0}));
    // One, not two: the tap made while the button was disabled is not delivered later.
    EXPECT_EQ(clicks, 1);
}

// MakeButton's own counter runs first, then the throwing listener, then the second counter. A tap
// therefore adds 2 only if the exception stops neither the rest of the list nor the handling of
// the press.
TEST_F(Events, AThrowingClickListenerIsLoggedAndTheNextStillRuns) {
    testing_support::CapturedLog log;
    int clicks = 0;
    Button* button = MakeButton(*canvas, "Button", {0, 0}, {100, 100}, clicks);
    button->onClick.AddListener([] { throw std::runtime_error("click failed"); });
    button->onClick.AddListener([&clicks] { ++clicks; });
    auto* journal = button->gameObject().AddComponent<Journal>();
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(log.Has(LogChannel::Exception, "click failed"));
    // The press ended: the next tap clicks again.
    Tap(ScreenOf({0, 0}));
    EXPECT_EQ(clicks, 4);
    // "enter" appears once because the pointer stays on the button between the two taps.
    EXPECT_EQ(journal->seen, (Seen{"enter", "down", "up", "click", "down", "up", "click"}));
}

// These calls carry no screen position; they start at the icon, which has no handler, and climb to
// the button. The click counts although no release was sent after the press.
TEST_F(Events, PressAndClickSentToAnObjectReachItsHandler) {
    int clicks = 0;
    Button* button = MakeButton(*canvas, "Button", {0, 0}, {100, 100}, clicks);
    Image* icon = MakeImage(*button, "Icon", {0, 0}, {40, 40});
    button->transition = Transition::Scale;
    EventSystem::SendPointerDown(icon->gameObject());
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.95f);
    EventSystem::SendPointerClick(icon->gameObject());
    EXPECT_EQ(clicks, 1);
}

// The pressed scale multiplies the object's own scale: 2 x 0.95 = 1.9. Release must bring back 2,
// not a plain 1.
TEST_F(Events, APressedButtonScalesAndComesBack) {
    int clicks = 0;
    Button* button = MakeButton(*canvas, "Button", {0, 0}, {100, 100}, clicks);
    button->transition = Transition::Scale;
    button->transform().set_localScale({2, 2, 1});
    Press(ScreenOf({0, 0}));
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.9f);
    Release(ScreenOf({0, 0}));
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 2.f);
}

TEST_F(Events, ColourTintFollowsTheState) {
    int clicks = 0;
    Button* button = MakeButton(*canvas, "Button", {0, 0}, {100, 100}, clicks);
    Canvas::ForceUpdateCanvases();
    // Vertex colours are read after a forced canvas pass, so the value reflects the state at the
    // time of the call and not the last rebuild.
    auto colour = [&] {
        Canvas::ForceUpdateCanvases();
        return button->gameObject().GetComponent<Image>()->vertices().vertices().front().color;
    };
    EXPECT_EQ(colour(), Color32(255, 255, 255, 255));
    Press(ScreenOf({0, 0}));
    EXPECT_EQ(colour(), Color32::From(button->colors.pressedColor));
    Release(ScreenOf({0, 0}));
    // The button is released first, so the disabled colour is checked from an unpressed state.
    button->set_interactable(false);
    EXPECT_EQ(colour(), Color32::From(button->colors.disabledColor));
}

class Toggles : public Events {
public:
    // The base constructor has already made the canvas. Centres fall at x -200, 0 and 200 with a
    // width of 100, so the toggles do not overlap and a tap at one centre hits one toggle.
    Toggles() {
        group = canvas->gameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Image* image = MakeImage(*canvas, "Toggle" + std::to_string(i), {-200.f + 200.f * i, 0}, {100, 100});
            Toggle* toggle = image->gameObject().AddComponent<Toggle>();
            toggle->set_group(group);
            // The index is captured by value because the loop variable is gone when the listener
            // runs. Toggle 0 going on adds "0+", going off "0-".
            toggle->onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(toggle);
        }
    }
    ToggleGroup* group;
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

// Switching one on makes the group switch the other off, and the "off" notice comes before the
// "on" one: "0-", then "1+". The tap at x 200 follows the same rule through the pointer.
TEST_F(Toggles, OneOnAtATimeAndChangesFromCodeNotify) {
    toggles[0]->set_isOn(true);
    toggles[1]->set_isOn(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, (Seen{"0+", "0-", "1+"}));
    Tap(ScreenOf({200, 0}));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});
}

// Tapping a lit toggle asks it to go off. The group refuses while it is the last one on, then
// accepts the same tap once allowSwitchOff is set.
TEST_F(Toggles, TheLastToggleStaysOnUnlessTheGroupAllowsSwitchingOff) {
    toggles[0]->set_isOn(true);
    Tap(ScreenOf({-200, 0}));
    EXPECT_TRUE(toggles[0]->isOn());
    group->allowSwitchOff = true;
    Tap(ScreenOf({-200, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

// The silent setter leaves the list empty, while switching all off does notify. That call works
// although allowSwitchOff is false, and the flag must still be false afterwards.
TEST_F(Toggles, WithoutNotifyAndAllOff) {
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    group->SetAllTogglesOff();
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(changes, Seen{"1-"});
    EXPECT_FALSE(group->allowSwitchOff);
}

} // namespace
} // namespace engine::testing
