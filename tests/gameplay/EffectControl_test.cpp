// The effect pools of the play scene and the level-complete display it switches on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/render/ParticleSystem.h"
#include "framework/AudioMgr.h"
#include "gameplay/EffectControl.h"
#include "gameplay/FruitManager.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

class EffectControlTest : public test::PlaySceneTest {
protected:
    // The scene has to be started first, since Effects() dereferences the singleton without a
    // check.
    EffectControlTest() { StartPlay(); }
    EffectControl& Effects() { return *EffectControl::S(); }
    // Owns one item of the kind's first index.
    void Own(int index) { Player().AddUsedFruitInfo(Player().m_FruitInfoList->at(index)); }
    // A display that does not exist counts as not shown. activeSelf reads the display's own
    // switch, whatever the state of its parents.
    bool Shown(const char* display) {
        engine::Transform* child = Effects().m_CompleteEffect->transform().Find(display);
        return child && child->gameObject().activeSelf();
    }
};

TEST_F(EffectControlTest, ItemsSharingAnEffectMakeOnePoolAndNoneMakesNoPool) {
    for (const auto* names : {&Effects().m_EFJuiceNames, &Effects().m_EFSpargingNames, &Effects().m_EFClasticNames}) {
        // A set drops repeats, so equal sizes mean that no effect name is listed twice and no
        // second pool is made for it. The name "0" must not appear as a pool at all.
        const std::set<std::string> unique(names->begin(), names->end());
        EXPECT_EQ(unique.size(), names->size());
        EXPECT_FALSE(unique.count("0"));
    }
    EXPECT_EQ(Effects().m_EFClasticNames.front(), "Clastic_01");
    EXPECT_EQ(Effects().m_EFClasticNames.back(), "Clastic_08");
}

TEST_F(EffectControlTest, TheWonLevelsKindChoosesTheDisplay) {
    struct Case {
        std::optional<std::string> type;
        int owned; // an item index to own first, or -1
        const char* display;
    };
    // Items owned in one row stay owned in the rows after it. The rows that expect the juicer for
    // Vegetable, Pizza and Sweet because nothing of that kind is owned must therefore come before
    // the three that add an item.
    const Case cases[] = {{std::nullopt, -1, "Juicer"}, {"Gold", -1, "Gift box"},
                          {"Fruit", -1, "Juicer"},      {"Vegetable", -1, "Juicer"},
                          {"Pizza", -1, "Juicer"},      {"Sweet", -1, "Juicer"},
                          {"Other", -1, "Juicer"},      {"Vegetable", 9, "The seasoning bottle"},
                          {"Pizza", 18, "SnackBox"},    {"Sweet", 27, "Gift box"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.value_or("none"));
        if (c.owned >= 0) Own(c.owned);
        // All four displays are hidden first, so that one found shown below was switched on by
        // this call and not by an earlier row.
        for (const char* display : {"Juicer", "Gift box", "The seasoning bottle", "SnackBox"})
            Effects().m_CompleteEffect->transform().Find(display)->gameObject().SetActive(false);
        Effects().PlayCompleteAnim(c.type);
        EXPECT_EQ(Effects().m_EffectName, c.display);
        EXPECT_TRUE(Shown(c.display));
    }
    EXPECT_FALSE(AudioMgr::S()->isMusicEnable()) << "the display pauses the music";
}

// An effect of two particle systems, one on a hidden child, each holding old particles.
struct TwoSystemEffect {
    // The two objects are declared further down with initialisers, which run before this body, so
    // both exist here.
    TwoSystemEffect() {
        root->AddComponent<engine::ParticleSystem>();
        hidden->transform().SetParent(&root->transform(), false);
        hidden->AddComponent<engine::ParticleSystem>();
        hidden->SetActive(false);
        root->SetActive(false);
        // Emitting, clearing and emitting again leaves each system stopped but holding four
        // particles. A restart then shows in two ways: the system plays and the old particles are
        // gone.
        for (engine::ParticleSystem* system : Systems()) {
            system->Emit(4);
            system->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
            system->Emit(4);
        }
    }
    std::vector<engine::ParticleSystem*> Systems() const {
        return {root->GetComponent<engine::ParticleSystem>(), hidden->GetComponent<engine::ParticleSystem>()};
    }
    engine::GameObject* root = engine::GameObject::Create("Effect");
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
};

TEST_F(EffectControlTest, EachFormOfPlayingAParticleEffectPlacesItAndRestartsItsSystems) {
    engine::GameObject& parent = *engine::GameObject::Create("Parent");
    parent.transform().set_position({1, 2, 3});
    const engine::Quaternion turned = engine::Quaternion::Euler({0, 90, 0});
    struct Case {
        const char* form;
        std::function<void(engine::GameObject&)> play;
        engine::Vector3 position;
        bool shown;
        std::vector<bool> restarted; // the root's system, the hidden child's
    };
    // The first two forms set a world position: the effect ends at (4, 5, 6) and is not shifted by
    // the parent's (1, 2, 3). They also switch the effect on and restart even the system on the
    // hidden child. The last form takes the parent's position and leaves a hidden effect hidden,
    // with its systems untouched.
    const Case cases[] = {
        {"at a position",
         [&](engine::GameObject& e) {
             Effects().PlayParticleSystem(e, {4, 5, 6}, &parent.transform());
         },
         {4, 5, 6},
         true,
         {true, true}},
        {"at a position and rotation",
         [&](engine::GameObject& e) {
             Effects().PlayParticleSystem(e, {4, 5, 6}, turned, &parent.transform());
         },
         {4, 5, 6},
         true,
         {true, true}},
        {"at the parent",
         [&](engine::GameObject& e) { Effects().PlayParticleSystem(e, &parent.transform()); },
         {1, 2, 3},
         false,
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TwoSystemEffect effect;
        c.play(*effect.root);
        EXPECT_EQ(effect.root->transform().parent(), &parent.transform());
        EXPECT_EQ(effect.root->transform().position(), c.position);
        EXPECT_EQ(effect.root->activeSelf(), c.shown);
        const std::vector<engine::ParticleSystem*> systems = effect.Systems();
        for (std::size_t i = 0; i < systems.size(); ++i) {
            EXPECT_EQ(systems[i]->isPlaying(), c.restarted[i]) << i;
            // No frame runs between playing and counting, so a restarted system has had no time to
            // emit and its count must be zero.
            EXPECT_EQ(systems[i]->particleCount() == 0, c.restarted[i]) << i;
        }
    }
    // Under the parent form a restart depends on what is visible, so the same call is repeated
    // with the root switched on and its child still off.
    TwoSystemEffect shownEffect;
    shownEffect.root->SetActive(true);
    Effects().PlayParticleSystem(*shownEffect.root, &parent.transform());
    EXPECT_TRUE(shownEffect.Systems()[0]->isPlaying()) << "a shown child restarts";
    EXPECT_FALSE(shownEffect.Systems()[1]->isPlaying()) << "a hidden one does not";

    TwoSystemEffect rotated;
    Effects().PlayParticleSystem(*rotated.root, {0, 0, 0}, turned, &parent.transform());
    // A quarter turn about y has a quaternion y of sin 45°, about 0.707. The parent is not turned,
    // so the world rotation is the one passed in.
    EXPECT_NEAR(rotated.root->transform().rotation().y, turned.y, 1e-5);
}

TEST_F(EffectControlTest, ThePillowMarkerFollowsThePillowUntilItGoesBackToItsPool) {
    FruitManager& row = *FruitManager::S();
    row.m_index = 4;
    // Slot 4 is emptied before the pillow is spawned into it, and the pillow must exist before
    // PlayCai, since the marker follows it.
    row.RecycleFruit(4);
    row.OneSpawn(static_cast<int>(ItemType::PILLOW));
    Effects().PlayCai();
    engine::GameObject* marker = Effects().m_CaiEffect.get();
    ASSERT_NE(marker, nullptr);
    m_App.RunFor(1);
    EXPECT_NEAR(marker->transform().position().z, row.m_Pillow->transform().position().z, 0.1);
    Effects().RecycleCai();
    EXPECT_FALSE(marker->activeInHierarchy());
    // The position is read after the recycling, so the second that follows can only reveal
    // movement that came later.
    const float parked = marker->transform().position().z;
    m_App.RunFor(1);
    EXPECT_FLOAT_EQ(marker->transform().position().z, parked) << "the follow ended with it";
}

} // namespace
} // namespace QX
