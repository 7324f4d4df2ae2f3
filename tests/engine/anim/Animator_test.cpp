/*
 * Plays animation controllers and clips on a small panel in a headless app and checks what they
 * leave behind: positions, scales, colours, active flags and the calls made by clip events. The
 * JSON builders supply the controllers and clips, and the fixture supplies the panel, its child
 * "Bg" and the components that record the effects. Tests change a parameter or start a clip, run
 * the app for some time and then compare the state. The parser tests need no scene: they feed JSON
 * text to the two Parse functions and look for a fragment of the error or of the logged warning.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweenable.h"
#include "engine/core/GameObject.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace game {

// The panel that a close clip's end event closes.
class ClipEventShop : public engine::MonoBehaviour {
public:
    // A count and not a flag, so that an end event firing twice shows up as 2.
    int closed = 0;
    std::vector<int> marks;
    void CloseWeapon() { ++closed; }
    void Mark(int value) { marks.push_back(value); }
};

// Gives "Bg" a colour for the color.* curves to write to. It starts white with an alpha of 1, so a
// fade to 0 is a visible change.
class Tinted : public engine::MonoBehaviour, public engine::Colored {
public:
    engine::Color color() const override { return color_; }
    void set_color(engine::Color color) override { color_ = color; }

private:
    engine::Color color_ = engine::Color::white();
};

} // namespace game

// Clip events name their function as text, so both methods are registered under the names that the
// JSON uses. A method renamed here without its JSON would no longer be found.
ENGINE_CLASS(game::ClipEventShop, engine::MonoBehaviour) {
    c.Method("CloseWeapon", &game::ClipEventShop::CloseWeapon).Method("Mark", &game::ClipEventShop::Mark);
}

namespace engine {
namespace {

// A frame of 1/64 s is exact in binary, so the times below add up without rounding: 0.125 s is
// exactly 8 frames.
constexpr double kFps = 64;

// The event sits at 0.25, exactly the length of the clip, so it tests that the last instant still
// counts. An empty path addresses the animated object itself, and "Bg" its child of that name.
Json CloseClip() {
    return Json::parse(R"({"name": "Close", "length": 0.25,
        "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [0.25, 0]]},
                   {"path": "Bg", "property": "color.a", "keys": [[0, 1], [0.25, 0]]}],
        "events": [{"time": 0.25, "function": "CloseWeapon"}]})");
}

// Open leaves for Idle after one full pass of its 0.25 s clip, Close is reached from any state by
// its trigger, and Big needs both Level above 2 and Shown. Close and Big have no transition of
// their own that leads away.
Json PanelController() {
    Json controller = Json::parse(R"({"defaultState": "Open",
        "parameters": [{"name": "Close", "type": "Trigger"}, {"name": "Shown", "type": "Bool"},
                       {"name": "Level", "type": "Int", "default": 1}],
        "states": [{"name": "Open", "clip": {"name": "Open", "length": 0.25,
                      "curves": [{"property": "localPosition.y", "keys": [[0, -100], [0.25, 0]]}]}},
                   {"name": "Idle"}, {"name": "Close"}, {"name": "Big"}],
        "transitions": [{"from": "Any", "to": "Close", "conditions": [{"parameter": "Close"}]},
                        {"from": "Open", "to": "Idle", "exitTime": 1},
                        {"to": "Big", "conditions": [{"parameter": "Level", "greater": 2},
                                                     {"parameter": "Shown"}]}]})");
    // The clip goes to the state by position: index 2 is "Close". Reordering the states above
    // would hand it to another one.
    controller["states"][2]["clip"] = CloseClip();
    return controller;
}

// A failed parse is reported with the parser's message, and an empty controller is returned so
// that the empty optional is not dereferenced.
AnimatorController Parsed(const Json& json) {
    std::string error;
    std::optional<AnimatorController> controller = AnimatorController::Parse(json, error);
    EXPECT_TRUE(controller) << error;
    return controller ? *controller : AnimatorController();
}

// Members are initialised in the order of declaration, which matters here: the app comes before
// the objects created in it, the panel before the child that takes its transform as parent, and
// both before their components.
class AnimatorTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp app{{.seed = 1, .framesPerSecond = kFps}};
    GameObject* panel = GameObject::Create("WeaponPanel");
    GameObject* background = GameObject::Create("Bg", &panel->transform());
    game::ClipEventShop* shop = panel->AddComponent<game::ClipEventShop>();
    game::Tinted* tint = background->AddComponent<game::Tinted>();
};

TEST_F(AnimatorTest, CloseTriggerPlaysTheClipAndItsEndEventCallsTheMethodOnce) {
    Animator* animator = panel->AddComponent<Animator>();
    animator->set_controller(Parsed(PanelController()));
    // The default state is entered as soon as the controller is set, before a frame has run.
    EXPECT_EQ(animator->currentState(), "Open");
    // Twice the length of the Open clip, so exit time 1 has passed. Idle has no clip, and the y of
    // 0 that Open ended on stays.
    app.RunFor(0.5);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(panel->transform().localPosition().y, 0);

    animator->SetTrigger("Close");
    // Half of the 0.25 s clip, where the scale is 1 - 0.125 / 0.25 = 0.5. One frame changes it by
    // (1/64) / 0.25 = 0.0625, so the tolerance of 0.07 allows for being a frame off.
    app.RunFor(0.125);
    EXPECT_EQ(animator->currentState(), "Close");
    EXPECT_NEAR(panel->transform().localScale().x, 0.5f, 0.07f);
    EXPECT_EQ(shop->closed, 0);
    // Runs far past the end of the clip, to show that the end event does not fire again while the
    // state holds its last pose.
    app.RunFor(1);
    EXPECT_EQ(shop->closed, 1);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(tint->color().a, 0);
    EXPECT_EQ(animator->currentState(), "Close"); // the trigger was used up
}

TEST_F(AnimatorTest, ConditionsOnBoolsAndIntsAndTheDefaultStateOnEnable) {
    testing_support::CapturedLog log;
    Animator* animator = panel->AddComponent<Animator>();
    animator->set_controller(Parsed(PanelController()));
    app.RunFor(0.5);
    // 3 passes the "greater" 2 test that the default of 1 fails, but the conditions of a
    // transition must hold together.
    animator->SetInteger("Level", 3);
    app.RunFrames(2);
    EXPECT_EQ(animator->currentState(), "Idle"); // Shown is still false
    animator->SetBool("Shown", true);
    app.RunFrames(2);
    EXPECT_EQ(animator->currentState(), "Big");
    // Both calls end in the same warning, since a name that belongs to a Bool is no more a Trigger
    // than an unknown one.
    animator->SetTrigger("Shown"); // a bool, not a trigger
    animator->SetTrigger("Missing");
    EXPECT_TRUE(log.Has(LogChannel::Warning, "no Trigger parameter 'Missing'"));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "no Trigger parameter 'Shown'"));

    // No frame runs between the trigger and the disable, so the trigger is still pending when the
    // panel goes inactive. Level 3 and Shown do survive, which is why Big follows below. Had the
    // trigger survived too, the transition from Any would have led to Close.
    animator->SetTrigger("Close");
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(animator->currentState(), "Open");
    app.RunFor(0.5);
    EXPECT_EQ(animator->currentState(), "Big"); // the trigger did not outlive the disable
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndSpeedZeroHoldsThePose) {
    Animator* animator = panel->AddComponent<Animator>();
    animator->set_controller(Parsed(PanelController()));
    // The offset is a fraction of the clip: half of Open gives y = -100 + 0.5 * 100 = -50. At
    // speed 0 the exit time is not reached, yet the pose still has to be written to the panel.
    animator->Play("Open", 0.5f);
    animator->set_speed(0);
    app.RunFor(1);
    EXPECT_EQ(animator->currentState(), "Open");
    EXPECT_FLOAT_EQ(panel->transform().localPosition().y, -50);
}

TEST_F(AnimatorTest, ControllerComesFromTemplateFieldsAndSurvivesInstantiate) {
    testing_support::CapturedLog log;
    Animator* animator = panel->AddComponent<Animator>();
    // Sets the controller by field name from JSON, as template data does, instead of through
    // set_controller.
    ASSERT_TRUE(
        TypeRegistry::WriteFields(*animator, {{"controller", PanelController()}}, ReferenceContext(), "WeaponPanel"));
    GameObject* copy = Instantiate(panel);
    ASSERT_NE(copy, nullptr);
    Animator* cloned = copy->GetComponent<Animator>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->currentState(), "Open");
    // The copy has its own state and its own receiver: its end event must reach the shop on the
    // copy and leave the original's count at 0.
    cloned->SetTrigger("Close");
    app.RunFor(0.5);
    EXPECT_EQ(copy->GetComponent<game::ClipEventShop>()->closed, 1);
    EXPECT_EQ(shop->closed, 0);

    Json broken = PanelController();
    // Index 0 is the transition from Any to Close. One bad target is enough to refuse the whole
    // controller.
    broken["transitions"][0]["to"] = "Nowhere";
    EXPECT_FALSE(TypeRegistry::WriteFields(*animator, {{"controller", broken}}, ReferenceContext(), "WeaponPanel"));
    EXPECT_TRUE(log.Has(LogChannel::Warning,
                        "WeaponPanel: Animator.controller: a transition names the unknown state \"Nowhere\""));
    EXPECT_NE(animator->controller().FindState("Close"), nullptr); // the old controller stays
    // The original went from Open to Idle during the 0.5 s above. Still being in Idle shows that
    // the refused write did not restart it at the default state.
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST(AnimatorControllerParse, RefusesBrokenControllers) {
    struct Case {
        const char* json;
        // A fragment looked for inside the message, so the rest of the wording may change.
        const char* error;
    };
    // The curve in the last row also lacks "keys", so the property name has to be checked first to
    // give this message. The row also shows that a broken clip inside a state refuses the
    // controller around it.
    const Case cases[] = {
        {R"([])", "JSON object"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "unique"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "conditions or an exit time"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]})",
         "unknown parameter"},
        {R"({"parameters": [{"name": "P", "type": "Float"}]})", "Trigger, Bool or Int"},
        {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "rotation"}]}}]})", "unknown curve property"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(Json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(AnimationClipParse, RefusesBrokenClips) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The key [[0]] passes the check of the row before it, as the list is not empty, and then
    // fails because its pair has a time but no value.
    const Case cases[] = {
        {R"("Close")", "JSON object"},
        {R"({"curves": [{"property": "localScale.x", "keys": []}]})", "non-empty array"},
        {R"({"curves": [{"property": "localScale.x", "keys": [[0]]}]})", "not [time, value]"},
        {R"({"curves": [{"keys": [[0, 1]]}]})", "needs a \"property\""},
        {R"({"events": [{"time": 1}]})", "\"function\""},
        {R"({"length": -1})", "\"length\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::Parse(Json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
}

// A value of the wrong kind is never thrown out of the reader: it is logged with its field and
// the default takes its place, which may then refuse the whole controller or clip.
TEST(AnimatorControllerParse, AValueOfTheWrongKindIsLoggedAndLeftAtItsDefault) {
    // The check receives the parse result, which may be empty, so the lambdas test it before they
    // look inside. They capture nothing and therefore convert to a plain function pointer.
    struct Case {
        const char* json;
        const char* warning;
        bool (*check)(const std::optional<AnimatorController>&);
    };
    // There are two outcomes. Where the default is usable, the controller survives: 1e30 does not
    // fit an int and leaves 0, and a defaultState of 2 ends as "A", the first of the two states.
    // Where a name cannot be read, the controller is refused.
    const Case cases[] = {
        {R"({"parameters": [{"name": "Level", "type": "Int", "default": 1e30}]})", "\"default\": 1e+30 is out of range",
         [](const std::optional<AnimatorController>& c) { return c && c->parameters.at(0).defaultValue == 0; }},
        {R"({"parameters": [{"name": 5, "type": "Bool"}]})", "\"name\": expected a text",
         [](const std::optional<AnimatorController>& c) { return !c; }},
        {R"({"parameters": [{"name": "P", "type": ["Bool"]}]})", "\"type\": expected a text",
         [](const std::optional<AnimatorController>& c) {
             return c && c->parameters.at(0).type == AnimatorParameter::Type::Trigger;
         }},
        {R"({"parameters": [7]})", "", [](const std::optional<AnimatorController>& c) { return !c; }},
        {R"({"states": [{"name": 5}]})", "\"name\": expected a text",
         [](const std::optional<AnimatorController>& c) { return !c; }},
        {R"({"states": [{"name": "A", "speed": "fast"}]})", "\"speed\": expected a number",
         [](const std::optional<AnimatorController>& c) { return c && c->states.at(0).speed == 1; }},
        {R"({"states": [{"name": "A"}, {"name": "B"}], "defaultState": 2})", "\"defaultState\": expected a text",
         [](const std::optional<AnimatorController>& c) { return c && c->defaultState == "A"; }},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": 5, "to": "A", "exitTime": 1}]})",
         "\"from\": expected a text",
         [](const std::optional<AnimatorController>& c) { return c && c->transitions.at(0).from.empty(); }},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so that a warning from one row cannot satisfy the check of
        // another.
        testing_support::CapturedLog log;
        std::string error;
        EXPECT_TRUE(c.check(AnimatorController::Parse(Json::parse(c.json), error))) << c.json << " -> " << error;
        // An empty text means that the row states no warning; the entry 7 is judged by the refusal
        // alone.
        if (*c.warning) {
            EXPECT_TRUE(log.Has(LogChannel::Warning, "An animator controller: ")) << c.json;
            EXPECT_TRUE(log.Has(LogChannel::Warning, c.warning)) << c.json;
        }
    }
}

// Unlike the controller rows, these all expect a clip back, since an empty path, an empty name and
// no looping are all usable.
TEST(AnimationClipParse, AValueOfTheWrongKindIsLoggedAndLeftAtItsDefault) {
    struct Case {
        const char* json;
        const char* warning;
        bool (*check)(const ClipPtr&);
    };
    // The prefix depends on the name: a clip whose name was read is quoted in the warning, while
    // the one named 5 is just "An animation clip".
    const Case cases[] = {
        {R"({"name": "Pop", "curves": [{"path": 5, "property": "localScale.x", "keys": [[0, 1]]}]})",
         "The animation clip \"Pop\": \"path\": expected a text",
         [](const ClipPtr& c) { return c && c->curves().at(0).path.empty(); }},
        {R"({"name": 5})", "An animation clip: \"name\": expected a text",
         [](const ClipPtr& c) { return c && c->name().empty(); }},
        {R"({"name": "Pop", "loop": "yes"})", "\"loop\": expected true or false",
         [](const ClipPtr& c) { return c && !c->loop(); }},
    };
    for (const Case& c : cases) {
        testing_support::CapturedLog log;
        std::string error;
        EXPECT_TRUE(c.check(AnimationClip::Parse(Json::parse(c.json), error))) << c.json << " -> " << error;
        EXPECT_TRUE(log.Has(LogChannel::Warning, c.warning)) << c.json;
    }
}

// Calls Sample directly, without an Animator or a running frame, so the values depend on the given
// time alone.
TEST_F(AnimatorTest, ClipSamplesEveryKindOfCurveAndSkipsWhatIsMissing) {
    std::string error;
    ClipPtr clip = AnimationClip::Parse(Json::parse(R"({"name": "Pop",
        "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 10]]},
                   {"property": "localEulerAngles.z", "keys": [[0, 0], [1, 90]]},
                   {"path": "Bg", "property": "localScale.y", "keys": [[0, 1], [1, 3]]},
                   {"path": "Bg", "property": "color.r", "keys": [[0.5, 0.2]]},
                   {"path": "Bg", "property": "active", "keys": [[0, 1], [0.75, 0]]},
                   {"path": "Gone", "property": "localPosition.x", "keys": [[0, 5]]}]})"),
                                        error);
    ASSERT_TRUE(clip) << error;
    // The JSON gives no length; the result of 1 agrees with the latest key time.
    EXPECT_FLOAT_EQ(clip->length(), 1);
    // Halfway, x is 10 * 0.5 = 5, the angle 90 * 0.5 = 45 and the child's y scale 1 + 2 * 0.5 = 2.
    // The red curve has a single key and gives its 0.2. The path "Gone" matches no child and must
    // not keep the other curves from being applied.
    clip->Sample(*panel, 0.5f);
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 5);
    EXPECT_NEAR(panel->transform().localEulerAngles().z, 45, 1e-3f);
    EXPECT_FLOAT_EQ(background->transform().localScale().y, 2);
    EXPECT_FLOAT_EQ(tint->color().r, 0.2f);
    EXPECT_TRUE(background->activeSelf());
    // Past the last "active" key at 0.75, whose value of 0 switches the child off.
    clip->Sample(*panel, 0.8f);
    EXPECT_FALSE(background->activeSelf());
    clip->Sample(*panel, 2); // held after the last key
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 10);
}

TEST_F(AnimatorTest, EventWithoutAReceiverIsAnError) {
    testing_support::CapturedLog log;
    std::string error;
    ClipPtr clip = AnimationClip::Parse(Json::parse(R"({"events": [{"time": 0, "function": "Nobody"},
                                                                  {"time": 0, "function": "Mark", "parameter": 7}]})"),
                                        error);
    ASSERT_TRUE(clip) << error;
    // Both times are 0 and the last argument is true, which lets the events at time 0 fire. The
    // first finds no receiver, and the second must still be called with its 7.
    clip->FireEvents(*panel, 0, 0, true);
    EXPECT_TRUE(log.Has(LogChannel::Error, "AnimationEvent 'Nobody' has no receiver on 'WeaponPanel'"));
    EXPECT_EQ(shop->marks, std::vector<int>{7});
}

// The first clip runs once and moves x to 8. The second loops and has no curves, so it leaves that
// x alone and shows up through its marks.
Json LegacyClips() {
    return Json::parse(R"([
        {"name": "2_1", "length": 1, "curves": [{"property": "localPosition.x", "keys": [[0, 0], [1, 8]]}],
         "events": [{"time": 0.5, "function": "Mark", "parameter": 21}]},
        {"name": "Spin", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Mark", "parameter": 1}]}
    ])");
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClipsOneAtATime) {
    testing_support::CapturedLog log;
    Animation* animation = panel->AddComponent<Animation>();
    // "clip" names the one that Play without an argument starts.
    ASSERT_TRUE(TypeRegistry::WriteFields(*animation, {{"clips", LegacyClips()}, {"clip", "2_1"}}, ReferenceContext(),
                                          "SuccessPanel"));
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_FLOAT_EQ(animation->ClipLength("2_1"), 1);
    EXPECT_FALSE(animation->Play("02"));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "no clip '02'"));

    ASSERT_TRUE(animation->Play());
    // The event time of 0.5 falls exactly on the last of these 32 frames and must already have
    // fired in it.
    app.RunFor(0.5);
    EXPECT_TRUE(animation->IsPlaying("2_1"));
    EXPECT_NEAR(animation->NormalizedTime("2_1"), 0.5f, 1e-4f);
    EXPECT_EQ(shop->marks, std::vector<int>{21});
    app.RunFor(1);
    EXPECT_FALSE(animation->isPlaying()); // it does not loop
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 8);

    animation->Play("Spin");
    // The normalized time is not wrapped: 1.25 / 0.5 = 2.5 passes. The event at 0.25 comes round
    // at 0.25, 0.75 and 1.25, which makes three marks, the last on the final frame.
    app.RunFor(1.25);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_NEAR(animation->NormalizedTime("Spin"), 2.5f, 1e-4f);
    EXPECT_EQ(shop->marks, (std::vector<int>{21, 1, 1, 1}));
    animation->Stop();
    // Another second of playing would have added marks at 1.75 and 2.25.
    app.RunFor(1);
    EXPECT_EQ(shop->marks.size(), 4u);
}

TEST_F(AnimatorTest, LegacyAnimationHoldsAPoseAtSpeedZero) {
    Animation* animation = panel->AddComponent<Animation>();
    std::string error;
    animation->set_clips({AnimationClip::Parse(LegacyClips()[0], error)});
    animation->Play("2_1");
    animation->SetSpeed("2_1", 1);
    // A quarter of the 1 s clip, where x is 8 * 0.25 = 2. The speed of 0 set next keeps it there:
    // a second of frames neither moves the clip on nor ends it.
    animation->SetNormalizedTime("2_1", 0.25f);
    animation->SetSpeed("2_1", 0);
    app.RunFor(1);
    EXPECT_TRUE(animation->IsPlaying("2_1"));
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(animation->Speed("2_1"), 0);
}

} // namespace
} // namespace engine
