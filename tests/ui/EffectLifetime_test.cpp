// Pooled effects that give themselves back, and 3D models shown in the UI.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/support/HeadlessApp.h"
#include "ui/ModelShow3D.h"
#include "ui/ParticleCtrller.h"

namespace QX {
namespace {

// Times are in seconds. The names follow the particle system's start delay, start lifetime and
// duration.
struct SystemSettings {
    float delay, lifetime, duration;
    bool loop = false;
};

// Holds an active stage for effects in use and an inactive holder for their templates. The app is
// declared first because the initialisers of the other two already create objects. Tests tell
// whether an effect is in use by its being active in the hierarchy.
class EffectLifetimeTest : public ::testing::Test {
protected:
    // An effect template of these systems (one object each, under one root), pooled under
    // its name, and a copy of it taken out onto the scene.
    engine::GameObject& TakeEffect(const std::vector<SystemSettings>& systems, const std::string& name = "Fx") {
        engine::GameObject* form = engine::GameObject::Create(name, &m_Templates->transform());
        for (const SystemSettings& s : systems) {
            auto* system =
                engine::GameObject::Create("System", &form->transform())->AddComponent<engine::ParticleSystem>();
            system->main().startDelay = s.delay;
            system->main().startLifetime = s.lifetime;
            system->main().duration = s.duration;
            system->main().loop = s.loop;
        }
        // The controller sits on the root above its systems and is part of the template, so copies
        // from the pool bring their own.
        form->AddComponent<ParticleCtrller>();
        GameObjectPoolMgr::S()->AddPool(name, form, 10, 0);
        engine::GameObject* copy = GameObjectPoolMgr::S()->Allocate(name);
        // The parent decides whether the copy can be active in the hierarchy, so it has to go
        // under the active stage before a test looks at it.
        copy->transform().SetParent(&m_Stage->transform(), false);
        return *copy;
    }

    testsupport::HeadlessApp m_App;
    engine::GameObject* m_Stage = engine::GameObject::Create("Stage");
    // Templates kept asleep out of the scene.
    engine::GameObject* m_Templates = [] {
        engine::GameObject* holder = engine::GameObject::Create("Templates");
        holder->SetActive(false);
        return holder;
    }();
};

TEST_F(EffectLifetimeTest, TheLifetimeIsTheLargestDelayPlusTheLargestLifetimePlusTheLargestDuration) {
    struct Case {
        std::vector<SystemSettings> systems;
        float lifetime;
    };
    int n = 0;
    // The maxima may come from different systems: 0.2 from the first, 3 from the second and 2 from
    // the first give 5.2, while the longest single system would give only 4.1. The running number
    // gives every case a pool of its own.
    for (const Case& c : {Case{{{0.5f, 1, 2}}, 3.5f}, Case{{{0.2f, 1, 2}, {0.1f, 3, 1}}, 5.2f}, Case{{}, 0}}) {
        engine::GameObject& effect = TakeEffect(c.systems, "Fx" + std::to_string(n++));
        EXPECT_FLOAT_EQ(effect.GetComponent<ParticleCtrller>()->m_maxTime, c.lifetime);
        engine::Object::Destroy(&effect);
    }
}

TEST_F(EffectLifetimeTest, AnEffectGoesBackToItsPoolOnceItsLifetimeIsOverAndItsParticlesAreGone) {
    engine::GameObject& effect = TakeEffect({{0.5f, 1, 2}});
    // The lifetime is 0.5 + 1 + 2 = 3.5 seconds, so the two runs look at it just before, at 3.4,
    // and just after, at 3.7.
    m_App.RunFor(3.4);
    EXPECT_TRUE(effect.activeInHierarchy());
    m_App.RunFor(0.3);
    EXPECT_FALSE(effect.activeInHierarchy());
}

TEST_F(EffectLifetimeTest, AnEffectWithNothingToPlayGoesBackOnItsFirstFrame) {
    engine::GameObject& effect = TakeEffect({});
    m_App.RunFrames(2);
    EXPECT_FALSE(effect.activeInHierarchy());
}

TEST_F(EffectLifetimeTest, ALoopingEffectStopsLoopingAtItsLifetimeAndIsBackWithinFiveSeconds) {
    engine::GameObject& effect = TakeEffect({{0, 1, 1, true}});
    // The lifetime is 0 + 1 + 1 = 2 seconds. At 1.9 the effect still plays, and at 7.1 the five
    // seconds allowed after the lifetime have just passed.
    m_App.RunFor(1.9);
    EXPECT_TRUE(effect.activeInHierarchy());
    m_App.RunFor(5.2);
    EXPECT_FALSE(effect.activeInHierarchy());
    // The effect is inactive by now, so the search has to include inactive objects.
    auto* system = effect.GetComponentInChildren<engine::ParticleSystem>(true);
    // The pool is expected to hand out the same copy again, which is why the pointer taken above
    // can show that looping was restored.
    GameObjectPoolMgr::S()->Allocate("Fx")->transform().SetParent(&m_Stage->transform(), false);
    EXPECT_TRUE(system->main().loop) << "the next use loops again";
}

TEST_F(EffectLifetimeTest, AnEffectWhoseLifetimeWasMadeUselessStaysUntilItsNextUse) {
    engine::GameObject& effect = TakeEffect({{0, 0.2f, 0.2f}});
    effect.GetComponent<ParticleCtrller>()->SetMaxTimeUseless();
    // Far beyond the lifetime of 0.4 seconds and the five seconds after it, so neither limit may
    // send the effect back.
    m_App.RunFor(8);
    EXPECT_TRUE(effect.activeInHierarchy());
}

class ModelShowTest : public ::testing::Test {
protected:
    ModelShow3D& AddView() {
        engine::GameObject* view = engine::GameObject::Create("View");
        // The object stays inactive until the camera and the picture size are set, so the
        // component never runs on an active object without them.
        view->SetActive(false);
        auto* show = view->AddComponent<ModelShow3D>();
        show->m_Camera =
            engine::Ref<engine::Camera>(engine::GameObject::Create("ViewCamera")->AddComponent<engine::Camera>());
        show->m_Config.m_Width = 64;
        show->m_Config.m_Height = 64;
        view->SetActive(true);
        return *show;
    }
    static float CameraX(const ModelShow3D& view) { return view.cameraRoot()->position().x; }

    testsupport::HeadlessApp m_App;
};

TEST_F(ModelShowTest, CamerasStandAHundredApartAndStartAgainOnceAllAreGone) {
    ModelShow3D& first = AddView();
    ModelShow3D& second = AddView();
    // Views are told apart by the x position of their camera, in steps of 100, which keeps the
    // models of one view away from the camera of another.
    EXPECT_FLOAT_EQ(CameraX(first), 100);
    EXPECT_FLOAT_EQ(CameraX(second), 200);
    EXPECT_EQ(first.cameraRoot()->gameObject().layer(), ModelShow3DMgr::LAYER_AVATAR_SHOW);
    EXPECT_EQ(first.m_Camera->targetTexture(), first.m_RenderTexture);
    engine::Object::Destroy(&first.gameObject());
    m_App.RunFrames(1);
    // The slot at 100 is free again, but slots are not reused one by one. Counting restarts only
    // when no view is left, as the end of this test shows.
    EXPECT_FLOAT_EQ(CameraX(AddView()), 300) << "while one view remains the next takes the following slot";
    for (auto* view : engine::FindObjectsOfType<ModelShow3D>()) engine::Object::Destroy(&view->gameObject());
    m_App.RunFrames(1);
    EXPECT_FLOAT_EQ(CameraX(AddView()), 100);
}

} // namespace
} // namespace QX
