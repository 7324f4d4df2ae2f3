/*
 * Checks what Instantiate copies, how it treats references, and when the copy wakes. The fixture
 * builds a small tree whose Linker components point inside and outside it; the tests clone it and
 * look at the clone's fields, parents and Awake state. Copying rests on the ENGINE_CLASS
 * registration: a registered component is made anew with its listed fields, an unregistered one is
 * dropped. Awake waits until the clone is active together with its parents.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace game {

// Keeps what it saw at Awake, to show that fields are copied before it wakes.
class Linker : public engine::MonoBehaviour {
public:
    int value = 0;
    // -1 differs from the default value 0, so a Linker that has not woken can be told from one
    // that woke before its fields were copied.
    int valueAtAwake = -1;
    engine::Ref<engine::GameObject> inside;
    engine::Ref<engine::GameObject> outside;
    engine::Ref<Linker> peer;

protected:
    void Awake() override { valueAtAwake = value; }
};

class Unregistered : public engine::MonoBehaviour {};

} // namespace game

// valueAtAwake is not listed here, so a clone can get it from its own Awake but not from the
// copying.
ENGINE_CLASS(game::Linker, engine::MonoBehaviour) {
    c.Field("value", &game::Linker::value)
        .Field("inside", &game::Linker::inside)
        .Field("outside", &game::Linker::outside)
        .Field("peer", &game::Linker::peer);
}

namespace engine {
namespace {

class InstantiateTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the app comes first, and original must
    // exist before part can take it as parent.
    testsupport::HeadlessApp app;
    GameObject* external = GameObject::Create("External");
    // Original
    //   Part (Linker -> peer on Original)
    GameObject* original = GameObject::Create("Original");
    GameObject* part = GameObject::Create("Part", &original->transform());
    game::Linker* top = original->AddComponent<game::Linker>();
    game::Linker* bottom = part->AddComponent<game::Linker>();

    InstantiateTest() {
        original->set_tag("Fruit");
        original->set_layer(8);
        part->transform().set_localPosition({1, 2, 3});
        top->value = 5;
        top->inside = part;
        top->outside = external;
        // A reference from the child up to a component on the root, which a clone must turn
        // towards its own root.
        bottom->peer = top;
    }
};

TEST_F(InstantiateTest, DeepCopyRebindsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Original(Clone)");
    EXPECT_EQ(copy->tag(), "Fruit");
    EXPECT_EQ(copy->layer(), 8);
    Transform* copyPart = copy->transform().Find("Part");
    ASSERT_NE(copyPart, nullptr);
    EXPECT_EQ(copyPart->localPosition(), Vector3(1, 2, 3));
    auto* copyTop = copy->GetComponent<game::Linker>();
    auto* copyBottom = copyPart->gameObject().GetComponent<game::Linker>();
    ASSERT_TRUE(copyTop && copyBottom);
    EXPECT_NE(copyTop, top);
    EXPECT_EQ(copyTop->value, 5);
    // 5 shows that the value was in place when Awake ran; had it been copied later, this would be
    // 0.
    EXPECT_EQ(copyTop->valueAtAwake, 5);
    EXPECT_EQ(copyTop->inside.get(), &copyPart->gameObject());
    EXPECT_EQ(copyTop->outside.get(), external);
    EXPECT_EQ(copyBottom->peer.get(), copyTop);
}

TEST_F(InstantiateTest, CopyOfAnInactiveOriginalStaysAsleepUntilActivated) {
    original->SetActive(false);
    // The parent is active, so the copy sleeps because of the inactive flag it took from the
    // original.
    GameObject* copy = Instantiate(original, &external->transform());
    auto* copyTop = copy->GetComponent<game::Linker>();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copyTop->awake());
    copy->SetActive(true);
    EXPECT_TRUE(copyTop->awake());
    EXPECT_EQ(copy->transform().parent(), &external->transform());
}

TEST_F(InstantiateTest, PooledCloneSleepsUnderItsInactiveContainerUntilMovedUnderAnActiveParent) {
    GameObject* pool = GameObject::Create("Pool");
    pool->SetActive(false);
    GameObject* clone = Instantiate(original, &pool->transform());
    auto* cloneTop = clone->GetComponent<game::Linker>();
    // The clone's own flag stays true. The inactive pool above it keeps it asleep and hides it
    // from Find.
    EXPECT_TRUE(clone->activeSelf());
    EXPECT_FALSE(cloneTop->awake());
    EXPECT_EQ(GameObject::Find("Original(Clone)"), nullptr);
    // The move wakes the clone within this call; no frame has to run.
    clone->transform().SetParent(&external->transform(), false);
    EXPECT_TRUE(cloneTop->awake());
    EXPECT_EQ(cloneTop->valueAtAwake, 5);
    EXPECT_EQ(GameObject::Find("Original(Clone)"), clone);
}

TEST_F(InstantiateTest, ComponentCopyReturnsTheMatchingComponent) {
    // Passing a component copies the game object that holds it, here Part, and returns the new
    // object's Linker.
    game::Linker* copied = Instantiate(bottom);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, bottom);
    EXPECT_EQ(copied->gameObject().name(), "Part(Clone)");
    // The copy has no parent, so Part's local position is now its world position.
    EXPECT_EQ(copied->transform().position(), Vector3(1, 2, 3));
}

TEST_F(InstantiateTest, UnregisteredComponentsAreLeftOutWithALogLine) {
    testing_support::CapturedLog log;
    part->AddComponent<game::Unregistered>();
    GameObject* copy = Instantiate(original);
    EXPECT_EQ(copy->GetComponentInChildren<game::Unregistered>(), nullptr);
    EXPECT_NE(copy->GetComponentInChildren<game::Linker>(), nullptr);
    // The message names the object that held the dropped component, not the root being copied.
    EXPECT_TRUE(log.Has(LogChannel::Error, "'Part'"));
}

TEST_F(InstantiateTest, CopyMadeInsideItsOriginalCopiesTheTreeAsItWas) {
    // The new parent is part of the tree being copied. If the copy were attached before the
    // children are read, it would turn up below Part and be copied into itself.
    GameObject* copy = Instantiate(original, &part->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->transform().parent()->gameObject(), part);
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0)->childCount(), 0);
    EXPECT_EQ(part->transform().childCount(), 1);
}

TEST_F(InstantiateTest, CopyUnderADyingParentGoesWithIt) {
    Object::Destroy(external);
    // Destroy has only marked external so far, so it can still serve as a parent in this frame.
    GameObject* copy = Instantiate(original, &external->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isDying());
    EXPECT_EQ(GameObject::Find("Original(Clone)"), nullptr);
    EXPECT_EQ(copy->GetComponent<game::Linker>(), nullptr);
    app.RunFrames(1);
    // The scene had two roots, External and Original. External has gone and taken the copy along,
    // which leaves one.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(InstantiateTest, DestroyedOriginalGivesNull) {
    testing_support::CapturedLog log;
    Object::Destroy(original);
    EXPECT_EQ(Instantiate(original), nullptr);
    EXPECT_TRUE(log.Has(LogChannel::Error, "Instantiate"));
}

} // namespace
} // namespace engine
