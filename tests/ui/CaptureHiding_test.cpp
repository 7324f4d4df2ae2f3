/*
 * Checks two small components by their visible effect on a headless app. Capture events go through
 * the global event system and switch objects off and on, while a scrolling component adds to a
 * texture offset every frame and hands it to the renderer's material.
 */
#include "ui/CaptureHiding.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

void Capture(bool begin) {
    EventSystem::S().Send(begin ? EngineEventID::OnShareCaptureBegin : EngineEventID::OnShareCaptureEnd);
}

TEST(ShareHideTest, ACaptureHidesTheObjectOrItsTargetsAndTheEndShowsThemAll) {
    testsupport::HeadlessApp app;
    engine::GameObject* button = engine::GameObject::Create("Button");
    button->AddComponent<ShareHideComponment>();
    Capture(true);
    EXPECT_FALSE(button->activeSelf());
    // Still listening while its object is inactive.
    Capture(false);
    EXPECT_TRUE(button->activeSelf());

    engine::GameObject* hints = engine::GameObject::Create("Hints");
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    b->SetActive(false);
    auto* hide = hints->AddComponent<ShareHideComponment>();
    // With targets set, the capture acts on them in place of the component's own object, which is
    // why the hints stay active.
    hide->m_Target = {engine::Ref<engine::GameObject>(a), engine::Ref<engine::GameObject>(b)};
    Capture(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(hints->activeSelf());
    Capture(false);
    EXPECT_TRUE(a->activeSelf());
    // B was inactive before the capture, yet the end activates it: the earlier state is not
    // restored.
    EXPECT_TRUE(b->activeSelf());

    // Destruction takes effect during the next frame. The capture after it must still reach the
    // remaining component.
    engine::Object::Destroy(button);
    app.RunFrames(1);
    Capture(true);
    EXPECT_FALSE(a->activeSelf());
}

TEST(ScrollingUVsTest, TheOffsetGrowsWithoutWrappingAndReachesTheRendererWhenItIsOn) {
    testsupport::HeadlessApp app;
    engine::GameObject* belt = engine::GameObject::Create("Belt");
    auto* renderer = belt->AddComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>(engine::shaders::kUnlit);
    renderer->set_sharedMaterial(shared);
    auto* scroll = belt->AddComponent<ScrollingUVs>();
    scroll->uvAnimationRate = {0.5f, 0.25f};
    app.RunFor(1);
    EXPECT_NEAR(scroll->uvOffset.x, 0.5f, 0.02f);
    // The renderer's own copy of the material is what scrolls. The shared one must keep a zero
    // offset, or other users of it would scroll too.
    const std::shared_ptr<engine::Material> own = renderer->materials()[0];
    EXPECT_NEAR(own->GetTextureOffset("_MainTex").y, scroll->uvOffset.y, 1e-5);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), (engine::Vector2{0, 0}));

    renderer->set_enabled(false);
    app.RunFor(2);
    const engine::Vector2 frozen = own->GetTextureOffset("_MainTex");
    // Counting goes on while the renderer is off: 3 seconds at 0.5 give 1.5, though the material
    // stays near the 0.5 it had after the first second.
    EXPECT_NEAR(scroll->uvOffset.x, 1.5f, 0.04f);
    EXPECT_LT(frozen.x, 0.6f);
    renderer->set_enabled(true);
    app.RunFrames(1);
    EXPECT_GT(own->GetTextureOffset("_MainTex").x, 1.5f);
}

} // namespace
} // namespace QX
