/*
 * Exercises the object tree on a small fixed hierarchy: lookups, sibling order, world placement,
 * reparenting, waking, scene loads and handles. The fixture starts a headless app, builds Root
 * with A, B and C below it, then switches A off, so each test begins with one inactive branch.
 * Tests change that tree through transforms and compare names, pointers or positions. Several
 * steps build on the state left by the step before, so their order within a test matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessApp.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Derived reaches MonoBehaviour through Base, so a query for Base has to match both, while Other
// must never turn up in one.
class Base : public MonoBehaviour {};
class Derived : public Base {};
class Other : public MonoBehaviour {};

class SceneGraph : public ::testing::Test {
protected:
    // Members are built in declaration order, so the app exists before the first GameObject is
    // created and outlasts these pointers. Parents likewise come before the children that take
    // their address.
    testsupport::HeadlessApp app;

    // Root
    //   A (inactive)
    //     B
    //   C
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* b = GameObject::Create("B", &a->transform());
    GameObject* c = GameObject::Create("C", &root->transform());
    // This switches off A alone. B keeps its own active flag and is inactive merely because a
    // parent is.
    SceneGraph() { a->SetActive(false); }
};

TEST_F(SceneGraph, PathFindSeesInactiveChildrenGlobalFindDoesNot) {
    EXPECT_EQ(root->transform().Find("A/B"), &b->transform());
    EXPECT_EQ(root->transform().Find("C"), &c->transform());
    EXPECT_EQ(root->transform().Find("A/X"), nullptr);
    // Each step of a path looks at direct children, so B, a grandchild of Root, is not found
    // without the "A/" in front.
    EXPECT_EQ(root->transform().Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(SceneGraph, ComponentLookupsArePolymorphicInOrderAndHonourInactive) {
    auto* derived = b->AddComponent<Derived>();
    auto* base = c->AddComponent<Base>();
    auto* second = c->AddComponent<Derived>();
    c->AddComponent<Other>();
    EXPECT_EQ(c->GetComponent<Base>(), base);
    // Results follow the order of adding, and Other is left out because it does not derive from
    // Base.
    EXPECT_EQ(c->GetComponents<Base>(), (std::vector<Base*>{base, second}));
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{base, second}));
    // Including inactive objects brings in B's component. It comes first because the walk goes
    // down through A before it reaches C.
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{derived, base, second}));
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), second);
    EXPECT_EQ(b->GetComponentInParent<Derived>(true), derived);
    EXPECT_EQ(FindObjectOfType<Derived>(), second);
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{base, second}));
    // Activating A makes B active in the hierarchy, so the global search now finds its component
    // with no flag.
    a->SetActive(true);
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{derived, base, second}));
}

TEST_F(SceneGraph, SiblingOrder) {
    GameObject* d = GameObject::Create("D", &root->transform());
    auto names = [&] {
        std::string all;
        for (int i = 0; i < root->transform().childCount(); ++i) all += root->transform().GetChild(i)->name();
        return all;
    };
    EXPECT_EQ(names(), "ACD");
    d->transform().SetAsFirstSibling();
    EXPECT_EQ(names(), "DAC");
    // The index is the place the child ends up in: D leaves the front of DAC and lands at 1,
    // giving ADC.
    d->transform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "ADC");
    a->transform().SetAsLastSibling();
    EXPECT_EQ(names(), "DCA");
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
    // An index past the end is clamped to the last place, so DCA becomes CAD.
    d->transform().SetSiblingIndex(99);
    EXPECT_EQ(names(), "CAD");
}

TEST_F(SceneGraph, WorldPlacementFollowsTheParentChain) {
    Transform& r = root->transform();
    r.set_position({10, 0, 0});
    r.set_rotation(Quaternion::Euler(0, 90, 0));
    r.set_localScale({2, 2, 2});
    Transform& t = c->transform();
    t.set_localPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by yaw 90 to (2, 0, 0), then moved
    // by the root's 10 to x 12.
    ExpectNear(t.position(), {12, 0, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.lossyScale(), {2, 2, 2});
    ExpectNear(r.InverseTransformPoint(t.position()), {0, 0, 1});
    // A direction is rotated but not scaled, so its length stays 1 under a root scaled by 2.
    ExpectNear(r.TransformDirection({0, 0, 1}), {1, 0, 0});
    // The world offset from the root is (0, 0, -4). Undoing the yaw gives (4, 0, 0), and dividing
    // by the scale of 2 gives the local (2, 0, 0).
    t.set_position({10, 0, -4});
    ExpectNear(t.localPosition(), {2, 0, 0}); // yaw 90 turns local +x to world -z
    ExpectNear(t.localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {10, 0, -4});
    ExpectNear(t.eulerAngles(), {0, 90, 0});
}

TEST_F(SceneGraph, WorldPlacementReadBeforeAChangeAboveFollowsIt) {
    // Each read keeps the world placement; every later change above must be seen.
    Transform& r = root->transform();
    Transform& t = c->transform();
    Transform& deep = b->transform();
    t.set_localPosition({0, 0, 1});
    ExpectNear(t.position(), {0, 0, 1});
    // Reading B here matters as much as reading C: it sits two levels below Root, so later changes
    // must reach past A.
    ExpectNear(deep.position(), {0, 0, 0});
    r.set_position({10, 0, 0});
    ExpectNear(t.position(), {10, 0, 1});
    r.set_rotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(t.position(), {11, 0, 0});
    r.set_localScale({2, 2, 2});
    ExpectNear(t.position(), {12, 0, 0});
    ExpectNear(t.lossyScale(), {2, 2, 2});
    // A and B both sit at their parent's origin, so B stands exactly where the root does.
    ExpectNear(deep.position(), {10, 0, 0});
    a->transform().set_localPosition({0, 0, 1});
    // Moving A by one local unit moves B by two world units along x, from 10 to 12.
    ExpectNear(deep.position(), {12, 0, 0});
    // With false the local values are kept. B's local position is zero, so it takes C's place,
    // which is also x 12.
    deep.SetParent(&c->transform(), false);
    ExpectNear(deep.position(), {12, 0, 0});
    // C keeps its local (0, 0, 1) as its world position once it has no parent, and B follows it.
    t.SetParent(nullptr, false);
    ExpectNear(t.position(), {0, 0, 1});
    ExpectNear(deep.position(), {0, 0, 1});
}

TEST_F(SceneGraph, SetParentKeepsWorldPlacementOrLocalValues) {
    Transform& r = root->transform();
    r.set_position({5, 0, 0});
    r.set_localScale({2, 2, 2});
    GameObject* loose = GameObject::Create("Loose");
    loose->transform().set_position({7, 0, 0});
    loose->transform().SetParent(&r, true);
    ExpectNear(loose->transform().position(), {7, 0, 0});
    // Keeping the world placement means new local values: (7 - 5) / 2 is 1, and a scale of 1 under
    // 2 becomes 0.5.
    ExpectNear(loose->transform().localPosition(), {1, 0, 0});
    ExpectNear(loose->transform().localScale(), {0.5f, 0.5f, 0.5f});
    // Detaching with false does the reverse: the local (1, 0, 0) stays and becomes the world
    // position.
    loose->transform().SetParent(nullptr, false);
    ExpectNear(loose->transform().position(), {1, 0, 0});
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
}

TEST_F(SceneGraph, ParentingUnderItsOwnChildIsRefused) {
    // A under B would close a loop, so the call leaves both parent links as they were.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().parent(), &root->transform());
}

// A pooled clone sleeps under its pool's inactive container and wakes when its user moves
// it under an active parent.
TEST_F(SceneGraph, ObjectMovedFromAnInactiveToAnActiveParentWakes) {
    struct Waker : MonoBehaviour {
        int awakes = 0, enables = 0, disables = 0;
        void Awake() override { ++awakes; }
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* pooled = GameObject::Create("Pooled", &a->transform());
    auto* waker = pooled->AddComponent<Waker>();
    // Adding a component under an inactive parent does not call Awake. It waits until the object
    // is first active in the hierarchy.
    EXPECT_EQ(waker->awakes, 0);
    pooled->transform().SetParent(&c->transform(), false);
    EXPECT_EQ(waker->awakes, 1);
    EXPECT_EQ(waker->enables, 1);
    pooled->transform().SetParent(&a->transform(), false);
    EXPECT_EQ(waker->disables, 1);
}

TEST_F(SceneGraph, KeptObjectsSurviveASceneLoad) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject::Create("Child", &kept->transform());
    DontDestroyOnLoad(kept);
    DontDestroyOnLoad(c); // not a root: refused
    // Root is destroyed by the load, so its fate is asked through a handle, which turns empty, and
    // not through the raw pointer.
    Ref<GameObject> rootHandle(root);
    SceneManager::LoadScene("Next");
    EXPECT_FALSE(rootHandle);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(GameObject::Find("Child")->transform().parent(), &kept->transform());
    // The answers must still hold after a frame has run in the new scene.
    app.RunFrames(1);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

TEST_F(SceneGraph, HandlesOfFreedObjectsStayEmptyWhenSlotsAreReused) {
    Ref<GameObject> old(c);
    Object::DestroyImmediate(c);
    // Ten new objects give the freed slot a chance to be taken again. The old handle must stay
    // empty and not point to a newcomer.
    for (int i = 0; i < 10; ++i) GameObject::Create("New");
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
}

} // namespace
} // namespace engine
