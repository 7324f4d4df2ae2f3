/*
 * Checks the registry that creates objects, reads and writes fields and calls methods by name. The
 * ENGINE_CLASS and ENGINE_ENUM entries supply the names, and lookups use the short class name
 * without its namespace. WidePanel is registered on top of Panel, so what Panel lists can be
 * reached through a WidePanel. Failures come back as false, null or nullopt; for fields, classes
 * and methods the tests also look for a log line, gathered by a CapturedLog that has to exist
 * before the call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace game {

// The values are neither consecutive nor start at 0, so a name cannot be found by position, and a
// number such as 3 has no name.
enum class Mood { Calm = 1, Angry = 7 };

struct Handler {
    // The virtual destructor lets a LoudHandler be deleted through a Handler pointer, which is the
    // type Create hands out here.
    virtual ~Handler() = default;
    virtual std::string Kind() const { return "base"; }
};
struct LoudHandler : Handler {
    std::string Kind() const override { return "loud"; }
};

class Panel : public engine::MonoBehaviour {
public:
    int count = 0;
    float speed = 0;
    std::string title;
    Mood mood = Mood::Calm;
    engine::Vector3 offset;
    engine::Color tint;
    std::vector<int> steps;
    engine::Ref<engine::GameObject> target;
    // Not registered as a field; it records which methods really ran, and in which order.
    std::vector<std::string> calls;

    void Open() { calls.push_back("Open"); }
    void Show(std::string what) { calls.push_back("Show " + what); }
    static void Reset(int to) { resetTo = to; }
    // Static, so it is shared by all panels and keeps its value from one test to the next.
    static inline int resetTo = 0;
};

class WidePanel : public Panel {
public:
    bool wide = false;
};

} // namespace game

ENGINE_ENUM(game::Mood, ENGINE_ENUM_VALUE(game::Mood, Calm), ENGINE_ENUM_VALUE(game::Mood, Angry));

// void marks a class with no registered base, where the chain of bases ends.
ENGINE_CLASS(game::Handler, void) {}
ENGINE_CLASS(game::LoudHandler, game::Handler) {}
ENGINE_CLASS(game::Panel, engine::MonoBehaviour) {
    c.Field("count", &game::Panel::count)
        .Field("speed", &game::Panel::speed)
        .Field("title", &game::Panel::title)
        .Field("mood", &game::Panel::mood)
        .Field("offset", &game::Panel::offset)
        .Field("tint", &game::Panel::tint)
        .Field("steps", &game::Panel::steps)
        .Field("target", &game::Panel::target)
        .Method("Open", &game::Panel::Open)
        .Method("Show", &game::Panel::Show)
        .StaticMethod("Reset", &game::Panel::Reset);
}
// Lists just its own field; the others are reached through the Panel base named here.
ENGINE_CLASS(game::WidePanel, game::Panel) { c.Field("wide", &game::WidePanel::wide); }

namespace engine {
namespace {

using testing_support::CapturedLog;

TEST(TypeRegistry, CreatesByShortNameAsAnyRegisteredBase) {
    auto handler = TypeRegistry::Create<game::Handler>("LoudHandler");
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->Kind(), "loud");
    auto component = TypeRegistry::Create<Component>("WidePanel");
    ASSERT_TRUE(component);
    EXPECT_NE(dynamic_cast<game::WidePanel*>(component.get()), nullptr);
    // IsA follows the chain upwards, from WidePanel through Panel to MonoBehaviour. It does not
    // work downwards, as the next check shows.
    EXPECT_TRUE(TypeRegistry::Find("WidePanel")->IsA("MonoBehaviour"));
    EXPECT_FALSE(TypeRegistry::Find("Panel")->IsA("WidePanel"));
}

TEST(TypeRegistry, RefusesUnknownUncreatableAndMismatchedClasses) {
    CapturedLog log;
    EXPECT_FALSE(TypeRegistry::Create<Component>("Nope"));
    EXPECT_TRUE(log.Has(LogChannel::Error, "'Nope'"));
    EXPECT_FALSE(TypeRegistry::Create<Component>("Transform"));
    // Panel is registered, but it does not derive from Handler, so the requested type refuses it.
    EXPECT_FALSE(TypeRegistry::Create<game::Handler>("Panel"));
}

TEST(EnumNames, NameAndParse) {
    EXPECT_EQ(EnumName(game::Mood::Angry), "Angry");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<game::Mood>(3)), "3");
    EXPECT_EQ(EnumParse<game::Mood>("Calm"), game::Mood::Calm);
    // Case matters unless the second argument is true, and a failed parse gives nullopt rather
    // than some default value.
    EXPECT_EQ(EnumParse<game::Mood>("angry"), std::nullopt);
    EXPECT_EQ(EnumParse<game::Mood>("angry", true), game::Mood::Angry);
}

class Fields : public ::testing::Test {
protected:
    testsupport::HeadlessApp app;
    GameObject* object = GameObject::Create("Host");
    game::WidePanel* panel = object->AddComponent<game::WidePanel>();
    // Reference paths such as "Child" are resolved from this transform.
    ReferenceContext context{&object->transform()};
};

TEST_F(Fields, WrittenFromJsonAndReadBackIncludingBaseFields) {
    // The child must exist before WriteFields, because the path "Child" is looked up while
    // writing.
    GameObject::Create("Child", &object->transform());
    Json fields = Json::parse(R"({"count": 3, "speed": 1.5, "title": "Hi", "mood": "Angry",
        "offset": [1, 2, 3], "tint": [1, 0, 0], "steps": [4, 5], "target": "Child", "wide": true,
        "enabled": false})");
    EXPECT_TRUE(TypeRegistry::WriteFields(*panel, fields, context, "test"));
    EXPECT_EQ(panel->count, 3);
    EXPECT_FLOAT_EQ(panel->speed, 1.5f);
    EXPECT_EQ(panel->title, "Hi");
    EXPECT_EQ(panel->mood, game::Mood::Angry);
    EXPECT_EQ(panel->offset, Vector3(1, 2, 3));
    // Three numbers were given for the colour; the missing alpha becomes 1.
    EXPECT_EQ(panel->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(panel->steps, (std::vector<int>{4, 5}));
    EXPECT_EQ(panel->target.get(), &object->transform().GetChild(0)->gameObject());
    EXPECT_TRUE(panel->wide);
    // Panel does not list "enabled"; it comes from an engine base class, so the search for a field
    // goes beyond the game's classes.
    EXPECT_FALSE(panel->enabled());
    Json back = TypeRegistry::ReadFields(*panel, context);
    // Enums are read back by name and not as the number 7.
    EXPECT_EQ(back["mood"], "Angry");
    EXPECT_EQ(back["steps"], Json::parse("[4, 5]"));
    EXPECT_EQ(back["enabled"], false);
}

TEST_F(Fields, BadValuesAreLoggedSkippedAndLeaveTheFieldAlone) {
    CapturedLog log;
    struct Case {
        const char* json;
        const char* logged;
    };
    // The number cases lie beyond a 32-bit int: 2147483648 is one more than the largest value, and
    // -3e9 is below the smallest, -2147483648.
    const Case cases[] = {
        {R"({"count": "three"})", "Panel.count"},
        {R"({"count": 1e30})", "Panel.count: 1e+30 is out of range"},
        {R"({"count": -3e9})", "Panel.count: -3000000000.0 is out of range"},
        {R"({"count": 2147483648})", "Panel.count: 2147483648 is out of range"},
        {R"({"count": 18446744073709551615})", "Panel.count"},
        {R"({"steps": [1, 1e300]})", "item 1: 1e+300 is out of range"},
        {R"({"mood": "Sleepy"})", "Sleepy"},
        {R"({"offset": [1, 2]})", "Panel.offset"},
        {R"({"steps": [1, "x"]})", "item 1"},
        {R"({"target": "Missing/Path"})", "Missing/Path"},
        {R"({"nosuch": 1})", "no field 'nosuch'"},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check.
        log.Clear();
        EXPECT_FALSE(TypeRegistry::WriteFields(*panel, Json::parse(c.json), context, "where")) << c.json;
        EXPECT_TRUE(log.Has(LogChannel::Warning, c.logged)) << c.json;
    }
    // The panel is shared by the cases, so these checks cover them together: no rejected value got
    // through.
    EXPECT_EQ(panel->count, 0);
    EXPECT_EQ(panel->mood, game::Mood::Calm);
    // Two cases had a valid first item, 1, yet the list is still empty: a bad item rejects the
    // whole list.
    EXPECT_TRUE(panel->steps.empty());
}

TEST_F(Fields, MethodsAndStaticMethodsByName) {
    CapturedLog log;
    EXPECT_TRUE(TypeRegistry::Invoke(*panel, "Open"));
    EXPECT_TRUE(TypeRegistry::Invoke(*panel, "Show", "menu"));
    // Show takes a string, so the number 5 is refused and the method does not run; calls holds
    // just two entries below.
    EXPECT_FALSE(TypeRegistry::Invoke(*panel, "Show", 5));
    EXPECT_FALSE(TypeRegistry::Invoke(*panel, "Close"));
    EXPECT_TRUE(log.Has(LogChannel::Error, "No method 'Close'"));
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"Open", "Show menu"}));
    EXPECT_TRUE(TypeRegistry::InvokeStatic("Panel", "Reset", 9));
    EXPECT_EQ(game::Panel::resetTo, 9);
    EXPECT_FALSE(TypeRegistry::InvokeStatic("Panel", "Nope"));
}

} // namespace
} // namespace engine
