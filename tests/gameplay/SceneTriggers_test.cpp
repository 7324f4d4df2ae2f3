// The trigger spawners a scene may place: every n-th entry makes a short-lived copy.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "gameplay/BackGroundManager.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

class SceneTriggersTest : public ::testing::Test {
protected:
    SceneTriggersTest() {
        m_Prepared = engine::GameObject::Create("Sparkle");
        // Its fields are set before it first becomes active, as a scene template sets them.
        engine::GameObject* spawner = engine::GameObject::Create("Spawner");
        spawner->SetActive(false);
        m_Spawner = spawner->AddComponent<CollisionEnterCreate>();
        m_Spawner->createGameObject = engine::Ref<engine::GameObject>(m_Prepared);
        spawner->SetActive(true);
        m_Other = engine::GameObject::Create("Ball")->AddComponent<engine::SphereCollider>();
    }
    // Counts active scene roots by name prefix. The prepared object has the same name, so it is
    // left out by pointer.
    int Copies() const {
        int copies = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name().starts_with("Sparkle") && root != m_Prepared && root->activeSelf()) ++copies;
        return copies;
    }

    // Declared first, so the app is up before the constructor body creates objects and goes down
    // after the other members.
    testsupport::HeadlessApp m_App;
    engine::GameObject* m_Prepared;
    CollisionEnterCreate* m_Spawner;
    engine::SphereCollider* m_Other;
};

TEST_F(SceneTriggersTest, EveryNthEntryMakesACopyThatLivesItsTime) {
    struct Case {
        int maxNum;
        std::vector<int> copiesAfterEntry; // entries 1 to 6
    };
    // With 3, only the third and sixth entries add a copy. Both 1 and 0 expect one on each entry,
    // so 0 must not switch the spawner off.
    for (const Case& c : {Case{3, {0, 0, 1, 1, 1, 2}}, Case{1, {1, 2, 3, 4, 5, 6}}, Case{0, {1, 2, 3, 4, 5, 6}}}) {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name().starts_with("Sparkle") && root != m_Prepared) engine::Object::Destroy(root);
        // Gives the destroyed copies a frame to leave the scene, so that the next case counts from
        // zero.
        m_App.RunFrames(1);
        m_Spawner->collisionMaxNum = c.maxNum;
        m_Spawner->collisionNum = 0;
        m_Spawner->desTime = 100;
        std::vector<int> copies;
        for (int entry = 0; entry < 6; ++entry) {
            m_Spawner->OnTriggerEnter(*m_Other);
            copies.push_back(Copies());
        }
        EXPECT_EQ(copies, c.copiesAfterEntry) << "every " << c.maxNum;
    }
    EXPECT_FALSE(m_Prepared->activeSelf()) << "the prepared object itself stays hidden";
    m_Spawner->desTime = 0.5f;
    m_Spawner->collisionMaxNum = 1;
    m_Spawner->OnTriggerEnter(*m_Other);
    // The last case leaves six copies with 100 seconds to live, so with the new one this is 7.
    // Only the new one, with its 0.5 seconds, runs out within the next 0.6, leaving 6.
    const int before = Copies();
    m_App.RunFor(0.6);
    EXPECT_EQ(Copies(), before - 1) << "the copy is gone after its time";
}

} // namespace
} // namespace QX
