/*
 * Checks that an engine takes its state with it, so that the next one in the same process starts
 * fresh and works fully. The tests end a first engine, by scope or by an explicit destructor call,
 * then build a second and look at it through static accessors such as Shader::Find and
 * RenderSettings::Scene. The data path and the resource root are set before the first engine and
 * serve both. The last test holds the matching rule: while one engine lives, making another
 * throws.
 */
#include <filesystem>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/anim/ObjectTweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Language.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/routine/Routine.h"
#include "engine/ui/ImmediateGui.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

class Counter : public MonoBehaviour {
public:
    int ticks = 0;
    bool clicked = false;
    // The wait comes before the count, so ticks holds the number of resumes and starting the
    // coroutine adds nothing by itself.
    Routine Count() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }

protected:
    // Latched with |= because the test reads the flag after 30 frames; plain assignment would let
    // a later frame without a press wipe it.
    void Update() override { clicked |= Input::GetMouseButtonDown(0); }
};

// Everything the engine owns, used through one engine's life: routines, input, tweens, the
// physics step and the preference store's save at quit.
void UseEveryPart(Engine& engine, const std::string& preference) {
    GameObject* object = GameObject::Create("Object");
    auto* counter = object->AddComponent<Counter>();
    StartCoroutine(*counter, counter->Count());
    // The tween's 0.1 s is about 6 frames at the 1/60 s step of the caller's clock, so it is long
    // finished after the 30 frames below.
    TweenMove(object->transform(), {10, 0, 0}, 0.1f);
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    Preferences::SetInt(preference, 1);
    Input::QueueMouseButton(0, true);
    for (int i = 0; i < 30; ++i) engine.Frame();
    // Two short of the 30 frames, which leaves room for the frames in which the coroutine starts
    // and first resumes.
    EXPECT_GE(counter->ticks, 28);
    EXPECT_TRUE(counter->clicked);
    EXPECT_FLOAT_EQ(object->transform().position().x, 10);
    // A loose bound: half a second of falling is enough to show that the physics step ran for this
    // engine.
    EXPECT_LT(body->velocity().y, -1);
    engine.Quit();
}

TEST(EngineLifetime, ASecondEngineAtTheFirstOnesAddressWorksFully) {
    testing_support::TempFolder folder;
    PathSettings paths;
    paths.dataDir = folder.Path();
    Paths::Configure(paths);
    ManualClock clock(1.0 / 60);
    // Both engines are built in this one buffer, so anything still keyed to the first engine's
    // address would take the second for it. An array of unsigned char has no alignment of its own
    // to rely on, hence the alignas.
    alignas(Engine) unsigned char storage[sizeof(Engine)];
    for (const char* preference : {"first", "second"}) {
        SCOPED_TRACE(preference);
        Engine* engine = new (storage) Engine(clock);
        UseEveryPart(*engine, preference);
        // Placement new has no matching delete, so the destructor is called by hand. It must run
        // before the next pass, which reuses the storage and may not start an engine while another
        // runs.
        engine->~Engine();
    }
    // Finding both keys in one file means that the second engine's save kept what the first had
    // written.
    std::string saved = testing_support::ReadWholeFile(folder.Path() / Preferences::kFileName);
    EXPECT_NE(saved.find("\"first\""), std::string::npos);
    EXPECT_NE(saved.find("\"second\""), std::string::npos);
}

TEST(EngineLifetime, ASecondEngineStartsFromTheDefaultRenderSettings) {
    ManualClock clock(1.0 / 60);
    // Compared with a default-made object, not with literals, so the test keeps holding when a
    // default value changes.
    const RenderSettings defaults;
    {
        Engine first(clock);
        RenderSettings& fog = RenderSettings::Scene();
        fog.fog = true;
        fog.fogEndDistance = 9.5f;
        fog.fogColor = Color::red();
        fog.ambientLight = Color::white();
        first.Frame();
        EXPECT_EQ(RenderSettings::Scene().fogEndDistance, 9.5f);
    }
    // Between engines the accessor throws; it does not hand out the settings of the engine that
    // ended.
    EXPECT_THROW(RenderSettings::Scene(), std::logic_error) << "no engine, no scene to light";
    Engine second(clock);
    const RenderSettings& fresh = RenderSettings::Scene();
    EXPECT_EQ(fresh.fog, defaults.fog);
    EXPECT_EQ(fresh.fogEndDistance, defaults.fogEndDistance);
    EXPECT_EQ(fresh.fogColor, defaults.fogColor);
    EXPECT_EQ(fresh.ambientLight, defaults.ambientLight);
}

TEST(EngineLifetime, ASecondEngineFindsShadersTargetsScreenScreenshotsAndTemplatesFresh) {
    ManualClock clock(1.0 / 60);
    testing_support::TempFolder resources;
    resources.Write("Panel.json", R"({"name": "First"})");
    Resources::SetRoot(resources.Path());
    Shader* firstLit = nullptr;
    // Shared ownership keeps this target's memory taken after its engine ends, so a different
    // pointer later really means a different target.
    std::shared_ptr<RenderTexture> firstTarget;
    std::shared_ptr<const Template> firstPanel;
    {
        Engine first(clock);
        firstLit = Shader::Find(shaders::kLit).get();
        ShaderDefinition own;
        own.name = "Test/Own";
        Shader::Register(own);
        firstTarget = RenderTexture::GetTemporary(32, 32);
        RenderTexture::set_active(firstTarget.get());
        Screen::SetWindowSize(1000, 960);
        SetScreenArea(Rect(5, 5, 50, 50));
        Language::Override("ko");
        GUI::set_color(Color::red());
        GUI::set_fontSize(40);
        SetScreenshotTaker([](const std::filesystem::path&) { return true; });
        EXPECT_TRUE(TakeScreenshot(resources.Path() / "first.png"));
        firstPanel = Resources::LoadTemplate("Panel");
        ASSERT_NE(firstPanel, nullptr);
        EXPECT_EQ(Resources::LoadTemplate("Panel"), firstPanel) << "kept while the engine lasts";
        first.Frame();
    }
    // Rewritten while no engine runs: a template kept from the first engine would still say
    // "First".
    resources.Write("Panel.json", R"({"name": "Second"})");

    Engine second(clock);
    std::shared_ptr<Shader> lit = Shader::Find(shaders::kLit);
    ASSERT_NE(lit, nullptr);
    EXPECT_NE(lit.get(), firstLit) << "the built-in shaders are the second engine's own";
    EXPECT_EQ(Shader::Find("Test/Own"), nullptr) << "a shader registered with the first engine went with it";
    EXPECT_EQ(RenderTexture::active(), nullptr) << "drawing goes to the screen";
    EXPECT_NE(RenderTexture::GetTemporary(32, 32), firstTarget) << "the pool starts empty";
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(ScreenArea(), Rect(0, 0, 1, 1)) << "follows the drawable (none here) until set";
    EXPECT_NE(Language::systemLanguage(), SystemLanguage::Korean) << "the first engine's choice went with it";
    EXPECT_EQ(GUI::color(), Color::white());
    EXPECT_EQ(GUI::fontSize(), 16);
    EXPECT_FALSE(TakeScreenshot(resources.Path() / "second.png")) << "the first engine's renderer went with it";
    std::shared_ptr<const Template> panel = Resources::LoadTemplate("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "Second") << "read again, not the first engine's parse";
}

TEST(EngineLifetime, TwoEnginesAtOnceAreRefused) {
    ManualClock clock;
    Engine first(clock);
    try {
        Engine second(clock);
        FAIL() << "a second engine was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "An engine already runs in this process");
    }
    // The refused constructor must leave the first engine registered as the current one.
    EXPECT_EQ(&Engine::Current(), &first);
}

} // namespace
} // namespace engine
