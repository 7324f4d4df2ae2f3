/*
 * Builds objects from JSON templates, some read from the test data folder and some parsed from
 * text in the test, and checks the result in a headless app. The small components below exist to
 * be named in those templates. They are registered with their fields so that the loader can create
 * them by type name and write values into them. Failures are judged by what comes back, by the log
 * line that names the file, and by how many root objects are left in the scene.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace game {

class MenuPart : public engine::MonoBehaviour {
public:
    int size = 0;
};

// Checks at Awake that its references were bound before it woke.
class MenuPanel : public engine::MonoBehaviour {
public:
    std::string title;
    engine::Ref<engine::GameObject> label;
    engine::Ref<MenuPart> labelPart;
    engine::Ref<MenuPanel> self;
    bool boundAtAwake = false;

protected:
    // The self check needs identity, not just a bound reference: it must point at this very
    // instance and not at the template or another copy.
    void Awake() override { boundAtAwake = label && labelPart && self.get() == this; }
};

// A field whose setter throws, and a component that cannot be made.
class StrictPart : public engine::MonoBehaviour {
public:
    int count() const { return count_; }
    void set_count(int count) {
        // The check comes before the assignment, so a refused value leaves the old count in place.
        if (count < 0) throw std::invalid_argument("a count below zero");
        count_ = count;
    }

private:
    int count_ = 0;
};

class UnmadePart : public engine::MonoBehaviour {
public:
    UnmadePart() { throw std::runtime_error("cannot be made"); }
};

} // namespace game

// Templates name the type without its namespace. A Property goes through the getter and setter, so
// the setter's exception can surface while a template is applied; a Field is bound to the member
// itself.
ENGINE_CLASS(game::StrictPart, engine::MonoBehaviour) {
    c.Property("count", &game::StrictPart::count, &game::StrictPart::set_count);
}
// No fields are registered: the type has to be found by name so that its constructor gets to run
// and throw.
ENGINE_CLASS(game::UnmadePart, engine::MonoBehaviour) {}
ENGINE_CLASS(game::MenuPart, engine::MonoBehaviour) { c.Field("size", &game::MenuPart::size); }
ENGINE_CLASS(game::MenuPanel, engine::MonoBehaviour) {
    c.Field("title", &game::MenuPanel::title)
        .Field("label", &game::MenuPanel::label)
        .Field("labelPart", &game::MenuPanel::labelPart)
        .Field("self", &game::MenuPanel::self);
}

namespace engine {
namespace {

class TemplateTest : public ::testing::Test {
protected:
    // The app is a member, so it is already up when this body sets the root folder.
    TemplateTest() { Resources::SetRoot(std::string(CHOPROAD_TEST_DATA_DIR) + "/engine/assets"); }
    testsupport::HeadlessApp app;
};

TEST_F(TemplateTest, InstancesRebindReferencesToThemselves) {
    // The two calls name the same template, with and without the leading Resources folder.
    GameObject* first = Resources::Instantiate("Resources/UI/Menu");
    GameObject* second = Resources::Instantiate("UI/Menu");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "Menu(Clone)");
    EXPECT_EQ(first->layer(), 5);
    EXPECT_EQ(first->tag(), "Panel");
    // Both instances are checked against their own children. References shared between copies
    // would make one menu's panel point at the other menu's label.
    for (GameObject* menu : {first, second}) {
        auto* panel = menu->GetComponent<game::MenuPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->title, "Hello");
        Transform* label = menu->transform().Find("Body/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(panel->label.get(), &label->gameObject());
        EXPECT_EQ(panel->labelPart.get(), label->gameObject().GetComponent<game::MenuPart>());
        EXPECT_EQ(panel->labelPart->size, 48);
        EXPECT_TRUE(panel->boundAtAwake);
        // Body is inactive, yet Find reached the label beneath it and the references to that label
        // were bound.
        EXPECT_FALSE(menu->transform().Find("Body")->gameObject().activeSelf());
        EXPECT_EQ(menu->transform().Find("Body")->localPosition(), Vector3(0, -40, 0));
    }
}

TEST_F(TemplateTest, BadTemplatesGiveNullAndALineNamingTheFile) {
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"UI/Missing", "UI/Missing"},
        {"UI/Malformed", "Malformed.json: not valid JSON"},
        {"UI/Unknown", "Unknown.json: /Odd: unknown component 'NoSuchComponent'"},
        {"UI/BadShape", "BadShape.json: /Odd/Child: layer must be a number"},
        {"../outside", "../outside"},
    };
    for (const Case& c : cases) {
        // A new log for each case keeps a line from an earlier template from satisfying a later
        // check.
        testing_support::CapturedLog log;
        EXPECT_EQ(Resources::Instantiate(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Has(LogChannel::Error, c.logged)) << c.name;
    }
    // A template that fails leaves nothing behind in the scene, not even the objects above the
    // faulty node.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(TemplateTest, AThrowingFieldCostsOnlyItselfAndAComponentThatCannotBeMadeLeavesNoHalfBuiltObject) {
    testing_support::CapturedLog log;
    auto strict = Template::Parse(R"({"name": "Strict", "components": [{"type": "StrictPart", "fields": {"count": -1}},
                                                                       {"type": "MenuPart", "fields": {"size": 3}}]})",
                                  "UI/Strict.json");
    ASSERT_NE(strict, nullptr);
    GameObject* made = strict->Instantiate(nullptr, false);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeSelf());
    // The setter refused -1, so the count keeps its initial 0, while the component itself and the
    // one after it are still made.
    EXPECT_EQ(made->GetComponent<game::StrictPart>()->count(), 0);
    EXPECT_EQ(made->GetComponent<game::MenuPart>()->size, 3) << "the fields after it are written";
    EXPECT_TRUE(log.Has(LogChannel::Warning, "Template UI/Strict.json"));
    EXPECT_TRUE(log.Has(LogChannel::Warning, "StrictPart.count: a count below zero"));

    // Inner stands before the child that fails, so part of the tree may already exist when the
    // constructor throws.
    auto unmade =
        Template::Parse(R"({"name": "Half", "children": [{"name": "Inner", "components": [{"type": "MenuPart"}]},
                                                                    {"name": "Last", "components": [{"type": "UnmadePart"}]}]})",
                        "UI/Half.json");
    ASSERT_NE(unmade, nullptr);
    EXPECT_THROW(unmade->Instantiate(nullptr, false), std::runtime_error);
    // The frame gives a removal that waits for the next frame time to happen before the roots are
    // counted.
    app.RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1) << "only the first instance is left";
}

TEST_F(TemplateTest, DeepTemplatesAreRefusedWithoutRunningOutOfStackOrMemory) {
    // 25000 nested children: the walk used to keep a path per level and recurse per level.
    auto nested = [](int depth) {
        // Each pass opens one more object with a children list, and the second loop closes them in
        // turn. A depth of 1 gives {"name":"n","children":[{}]}.
        std::string text;
        for (int i = 0; i < depth; ++i) text += R"({"name":"n","children":[)";
        text += "{}";
        for (int i = 0; i < depth; ++i) text += "]}";
        return text;
    };
    testing_support::CapturedLog log;
    EXPECT_EQ(Template::Parse(nested(25000), "UI/Deep.json"), nullptr);
    EXPECT_TRUE(log.Has(LogChannel::Error, "Template UI/Deep.json: /n/n/n")) << "no line naming the file";
    EXPECT_TRUE(log.Has(LogChannel::Error, "nested deeper than 256 levels"));
    // The 200 wrappers and the empty object at the core make 201 levels, which is under the limit
    // of 256, so the refusal above is about depth and not about nesting as such.
    EXPECT_NE(Template::Parse(nested(200), "UI/Tall.json"), nullptr);
}

TEST_F(TemplateTest, SceneTemplateCreatesItsRootObjects) {
    app.BootFirstScene();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Main");
    ASSERT_NE(GameObject::Find("Loader"), nullptr);
    EXPECT_EQ(GameObject::Find("Loader")->GetComponent<game::MenuPart>()->size, 1);
    EXPECT_NE(GameObject::Find("Inner"), nullptr);
    // The two roots match the two entries under "objects" that the next test counts in the same
    // scene's JSON.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
}

TEST_F(TemplateTest, JsonAndTextResources) {
    EXPECT_EQ(Resources::LoadJson("Resources/Scenes/Main")->at("objects").size(), 2u);
    // JSON that cannot be read gives a result that tests false, with no exception for the caller
    // to catch.
    EXPECT_FALSE(Resources::LoadJson("UI/Malformed"));
}

} // namespace
} // namespace engine
