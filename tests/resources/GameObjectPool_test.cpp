/*
 * Drives object pools through their whole life: clones made in advance, handed out, taken back,
 * trimmed and destroyed. The fixture builds one template object and makes stand-alone pools whose
 * containers hang under the pool manager, and other tests go through the manager and its group,
 * which find pools by name. Idle clones sit under a pool's container, so many checks compare the
 * pool's counts with the container's children or the clones' active state. Engine references serve
 * to tell whether an object was destroyed, because they turn false when it is.
 */
#include "resources/GameObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/types/Instantiate.h"
#include "engine/types/TypeRegistry.h"
#include "framework/LayerDefine.h"
#include "resources/GameObjectPoolGroup.h"
#include "resources/GameObjectPoolMgr.h"
#include "resources/ObjectPoolObserver.h"
#include "resources/PoolObjectComponent.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace QX::pool_test {

// Counts the resets a pooled object receives and notes when it wakes.
class ResetCounter : public PoolObjectComponent {
public:
    int resets = 0;
    bool awoke = false;
    void OnReset2Cache() override { ++resets; }

protected:
    // Runs when the object first becomes active in the hierarchy, so the flag tells whether a
    // clone has ever left its inactive container.
    void Awake() override { awoke = true; }
};

} // namespace QX::pool_test

// The parsed template in LoadedTemplatesArePooledLikeSceneObjects names this type as ResetCounter,
// so a new name has to be changed there too.
ENGINE_CLASS(QX::pool_test::ResetCounter, QX::PoolObjectComponent) {}

namespace QX {
namespace {

using engine::GameObject;
using engine::LogChannel;
using pool_test::ResetCounter;
using testing_support::CapturedLog;

// A template object in the scene with one child, and the pool manager of the scene.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        m_Prefab->AddComponent<ResetCounter>();
        GameObject::Create("Child", &m_Prefab->transform());
        // A placement away from the origin lets a test tell whether a clone took over the
        // template's position.
        m_Prefab->transform().set_position({1, 2, 3});
    }

    // Makes a pool that the manager's group does not know; the manager only lends its transform as
    // the parent of the container. A test that wants the pool found by name has to add it to the
    // group.
    std::shared_ptr<GameObjectPool> MakePool(int maxCount, int initCount, IGameObjectPoolStrategy* strategy = nullptr,
                                             const std::string& name = "Item") {
        auto pool = std::make_shared<GameObjectPool>();
        pool->InitPool(name, &GameObjectPoolMgr::S()->transform(), m_Prefab, maxCount, initCount, strategy);
        return pool;
    }

    // The object must carry a ResetCounter, since the result of the lookup is used without a
    // check.
    static int Resets(GameObject* obj) { return obj->GetComponent<ResetCounter>()->resets; }

    // Members are built in this order, and m_Prefab's initializer creates an object, so the app
    // has to be declared before it.
    testsupport::HeadlessApp m_App;
    CapturedLog m_Log;
    GameObject* m_Prefab = GameObject::Create("Fruit");
};

TEST_F(PoolTest, TheCacheLimitBoundsTheClonesMadeInAdvanceAndTheIdleClonesKept) {
    struct Case {
        int maxCount, initCount, idleAtStart;
    };
    // A positive limit caps the clones made in advance, so 3 and 5 give 3, while 10 and 2 give 2.
    // Zero or a negative limit means no cap: -1 and 4 give 4.
    for (const Case& c : std::vector<Case>{{3, 5, 3}, {0, 5, 5}, {-1, 4, 4}, {10, 2, 2}, {1, 0, 0}}) {
        std::shared_ptr<GameObjectPool> pool = MakePool(c.maxCount, c.initCount);
        EXPECT_EQ(pool->currentCount(), c.idleAtStart) << c.maxCount << "/" << c.initCount;
        EXPECT_EQ(pool->createCount(), c.idleAtStart);
        // The first flag takes the container away and the second spares the template, which the
        // next round clones again.
        pool->RemoveAllObject(true, false);
    }
}

TEST_F(PoolTest, AFullPoolResetsAndDestroysTheObjectItIsGiven) {
    std::shared_ptr<GameObjectPool> pool = MakePool(3, 5);
    GameObject* extra = engine::Instantiate(m_Prefab);
    // The raw pointer would dangle after Recycle; the reference can still be asked whether the
    // object exists.
    engine::Ref<GameObject> kept = extra;
    pool->Recycle(extra);
    EXPECT_EQ(pool->currentCount(), 3);
    EXPECT_FALSE(kept) << "the fourth object is destroyed";

    // Without a limit every object is kept.
    std::shared_ptr<GameObjectPool> unlimited = MakePool(0, 0);
    // These objects were cloned outside the pool, which takes them back all the same.
    for (int i = 0; i < 12; ++i) unlimited->Recycle(engine::Instantiate(m_Prefab));
    EXPECT_EQ(unlimited->currentCount(), 12);
}

TEST_F(PoolTest, ObjectsComeBackLastRecycledFirstAndAreResetOnEveryReturn) {
    std::shared_ptr<GameObjectPool> pool = MakePool(0, 0);
    GameObject* a = pool->Allocate();
    GameObject* b = pool->Allocate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(Resets(a), 0) << "a fresh clone has not been reset";
    pool->Recycle(a);
    pool->Recycle(b);
    EXPECT_EQ(Resets(a), 1);
    // The idle clones form a stack: a went in first and b second, so b comes out before a.
    EXPECT_EQ(pool->Allocate(), b);
    EXPECT_EQ(pool->Allocate(), a);
    EXPECT_EQ(pool->currentCount(), 0);
    EXPECT_EQ(pool->createCount(), 2) << "recycled clones are reused, not remade";
}

TEST_F(PoolTest, TheCreationLimitRefusesFurtherClonesButNotIdleOnes) {
    // The clone made in advance counts towards the creation limit. With a limit of 2, the first
    // Allocate hands out that clone, the second makes one more, and the third has neither an idle
    // clone nor room for a new one.
    std::shared_ptr<GameObjectPool> pool = MakePool(0, 1);
    pool->set_maxCreateCount(2);
    GameObject* first = pool->Allocate();
    GameObject* second = pool->Allocate();
    EXPECT_TRUE(first && second);
    EXPECT_EQ(pool->Allocate(), nullptr) << "two clones were made, the limit";
    pool->Recycle(second);
    // The limit concerns making clones, so an idle one is still handed out although two were made
    // already.
    EXPECT_EQ(pool->Allocate(), second);
}

TEST_F(PoolTest, ACloneIsNamedAfterItsPoolAndSleepsUnderTheInactiveContainer) {
    std::shared_ptr<GameObjectPool> pool = MakePool(10, 0);
    GameObject* clone = pool->Allocate();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->name(), "Item");
    EXPECT_EQ(clone->transform().parent(), pool->root());
    EXPECT_EQ(pool->root()->gameObject().name(), "Item");
    // The inactive container is what keeps its clones asleep; their own switches stay on. A clone
    // therefore wakes by being moved under an active parent, with no call to activate it.
    EXPECT_FALSE(pool->root()->gameObject().activeSelf());
    EXPECT_TRUE(clone->activeSelf()) << "its own switch is left as the template had it";
    EXPECT_FALSE(clone->activeInHierarchy());
    EXPECT_FALSE(clone->GetComponent<ResetCounter>()->awoke) << "it wakes only once its user moves it";
    EXPECT_EQ(clone->transform().Find("Child")->gameObject().name(), "Child");
    EXPECT_EQ(clone->transform().position(), engine::Vector3(1, 2, 3)) << "the template's world placement";

    GameObject* parent = GameObject::Create("Road");
    // The parent is active, so this move makes the clone active in the hierarchy for the first
    // time and Awake runs.
    clone->transform().SetParent(&parent->transform(), false);
    EXPECT_TRUE(clone->GetComponent<ResetCounter>()->awoke);
}

TEST_F(PoolTest, RecyclingKeepsTheObjectsWorldPlacement) {
    std::shared_ptr<GameObjectPool> pool = MakePool(10, 0);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().set_position({10, 0, 0});
    GameObject* clone = pool->Allocate();
    clone->transform().SetParent(&holder->transform(), false);
    clone->transform().set_localPosition({5, 0, 0});
    pool->Recycle(clone);
    EXPECT_EQ(clone->transform().parent(), pool->root());
    // The holder stands at x = 10 and the clone at 5 within it, so its world x is 15. Going back
    // under the container must not change that.
    EXPECT_EQ(clone->transform().position(), engine::Vector3(15, 0, 0));
}

TEST_F(PoolTest, TheManagerRecyclesByTheObjectsOwnName) {
    GameObjectPoolMgr* mgr = GameObjectPoolMgr::S();
    ASSERT_TRUE(mgr);
    EXPECT_EQ(mgr->gameObject().name(), "PoolMgr");
    EXPECT_EQ(mgr->transform().parent()->gameObject().name(), "[Tools]");
    mgr->AddPool("Apple", m_Prefab, 10, 0);
    GameObject* apple = mgr->Allocate("Apple");
    ASSERT_TRUE(apple);
    GameObject* road = GameObject::Create("Road");
    // Moved under an active parent first, so that the inactive state checked after Recycle comes
    // from the return to the pool.
    apple->transform().SetParent(&road->transform(), false);
    mgr->Recycle(apple);
    EXPECT_EQ(mgr->group().GetPool("Apple")->currentCount(), 1);
    EXPECT_FALSE(apple->activeInHierarchy());

    // A user that renames its clone can no longer give it back by name.
    GameObject* renamed = mgr->Allocate("Apple");
    // The one-argument Recycle looks up the pool by the object's current name, so it now searches
    // for Pear.
    renamed->set_name("Pear");
    renamed->transform().SetParent(&road->transform(), false);
    mgr->Recycle(renamed);
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Recycle Not Find Pool:Pear"));
    EXPECT_EQ(renamed->transform().parent(), &road->transform()) << "the object is left untouched";
    // Naming the pool avoids the lookup by object name. The count went from 1 to 0 when the clone
    // was allocated and is 1 again now.
    mgr->Recycle("Apple", renamed);
    EXPECT_EQ(mgr->group().GetPool("Apple")->currentCount(), 1);
}

TEST_F(PoolTest, TheUIStrategyMovesObjectsBetweenTheVisibleAndTheHiddenLayer) {
    std::shared_ptr<GameObjectPool> pool = MakePool(10, 1, &UIPoolStrategy::S());
    GameObject& container = pool->root()->gameObject();
    EXPECT_TRUE(container.activeSelf()) << "UI clones stay awake";
    // With this strategy idle clones are hidden by their layer and not by an inactive container,
    // so handing one out and taking it back changes layers.
    EXPECT_EQ(container.layer(), LayerDefine::LAYER_HIDE_UI);
    GameObject* item = pool->Allocate();
    GameObject* child = &item->transform().Find("Child")->gameObject();
    // The child is checked as well because the layer has to be changed through the whole object
    // tree.
    for (GameObject* object : {item, child}) EXPECT_EQ(object->layer(), LayerDefine::LAYER_UI);
    pool->Recycle(item);
    for (GameObject* object : {item, child}) EXPECT_EQ(object->layer(), LayerDefine::LAYER_HIDE_UI);
}

TEST_F(PoolTest, LoweringTheCacheLimitDestroysTheSurplusRecycledLastFirst) {
    std::shared_ptr<GameObjectPool> pool = MakePool(0, 0);
    std::vector<engine::Ref<GameObject>> clones;
    // All five are taken before the first is returned; otherwise the pool would hand out the same
    // clone again and fewer than five would exist.
    for (int i = 0; i < 5; ++i) clones.emplace_back(pool->Allocate());
    for (auto& clone : clones) pool->Recycle(clone.get());
    // Clones 0 to 4 were returned in that order, so the surplus 4, 3 and 2 is taken off the top of
    // the stack and 0 and 1 remain.
    pool->set_maxCacheCount(2);
    EXPECT_EQ(pool->currentCount(), 2);
    EXPECT_EQ(pool->root()->childCount(), 2) << "no popped clone lingers under the container";
    EXPECT_TRUE(clones[0] && clones[1]);
    EXPECT_FALSE(clones[2] || clones[3] || clones[4]);
    // Zero lifts the limit instead of asking for an empty pool, so both idle clones stay.
    pool->set_maxCacheCount(0);
    EXPECT_EQ(pool->currentCount(), 2);
}

TEST_F(PoolTest, AnIdleCloneDestroyedBySomeoneElseIsNeverHandedOut) {
    std::shared_ptr<GameObjectPool> pool = MakePool(0, 2);
    // Destroyed behind the pool's back, so the pool still has to notice that one of its two idle
    // clones is gone.
    engine::Object::Destroy(&pool->root()->GetChild(1)->gameObject());
    EXPECT_EQ(pool->currentCount(), 1);
    GameObject* first = pool->Allocate();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isDying());
    // One living idle clone was left for two requests, so the pool has to make a new clone to
    // serve both.
    GameObject* second = pool->Allocate();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
}

TEST_F(PoolTest, PoolsWithoutATemplateOrInitialisedTwiceLogAndChangeNothing) {
    GameObjectPool empty;
    EXPECT_EQ(empty.Allocate(), nullptr);
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "GameObjectPool Not Init With Prefab."));
    // Without a template neither the container nor the two requested clones are made.
    empty.InitPool("Nothing", nullptr, nullptr, 10, 2);
    EXPECT_EQ(empty.root(), nullptr) << "a missing template does nothing";

    std::shared_ptr<GameObjectPool> pool = MakePool(10, 2);
    // The second call would bring a new name and 4 clones; the pool keeps Item and its 2.
    pool->InitPool("Other", nullptr, m_Prefab, 10, 4);
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Already Init GameObjectPool."));
    EXPECT_EQ(pool->poolName(), "Item");
    EXPECT_EQ(pool->currentCount(), 2);
}

TEST_F(PoolTest, GroupsRefuseRepeatedNamesAndUnknownPools) {
    GameObjectPoolGroup& group = GameObjectPoolMgr::S()->group();
    group.AddPool("Apple", m_Prefab, 3, 1);
    // The repeated name is refused with a warning, so the first pool keeps its 1 idle clone
    // instead of getting 3.
    group.AddPool("Apple", m_Prefab, 3, 3);
    EXPECT_TRUE(m_Log.Has(LogChannel::Warning, "Already Init GameObjectPool:Apple"));
    EXPECT_EQ(group.GetPool("Apple")->currentCount(), 1);
    // Handing over a finished pool under a used name throws, unlike the overload above, which
    // builds the pool itself and merely logs.
    EXPECT_THROW(group.AddPool(MakePool(1, 0, nullptr, "Apple")), std::invalid_argument)
        << "a ready pool under a name in use";
    EXPECT_EQ(group.Allocate("apple"), nullptr) << "names are exact";
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "Allocate Not Find Pool:apple"));
}

TEST_F(PoolTest, RemovingPoolsDestroysTheirContainersAndTemplatesWhenTold) {
    GameObjectPoolGroup& group = GameObjectPoolMgr::S()->group();
    GameObject* otherPrefab = GameObject::Create("Pear");
    group.AddPool("Apple", m_Prefab, 3, 2);
    group.AddPool("Pear", otherPrefab, 3, 2);
    engine::Ref<engine::Transform> appleRoot = group.GetPool("Apple")->root();
    // False spares the template, which is needed again further down; the container and its idle
    // clones go.
    group.RemovePool("Apple", false);
    EXPECT_FALSE(group.HasPool("Apple"));
    EXPECT_FALSE(appleRoot);
    EXPECT_FALSE(m_Prefab->isDying());
    // True destroys the templates of the pools still in the group. Apple has left it by now, so
    // Pear's template goes and m_Prefab survives.
    group.RemoveAllPool(true);
    EXPECT_FALSE(group.HasPool("Pear"));
    EXPECT_TRUE(otherPrefab->isDying());

    // Without the container the pool keeps it and destroys only the idle clones.
    std::shared_ptr<GameObjectPool> pool = MakePool(10, 3);
    // The first flag is false here, so the container stays and the pool can go on working.
    pool->RemoveAllObject(false, false);
    EXPECT_EQ(pool->currentCount(), 0);
    ASSERT_TRUE(pool->root());
    EXPECT_EQ(pool->root()->childCount(), 0);
    EXPECT_TRUE(pool->Allocate()) << "the template is still there";
}

TEST_F(PoolTest, APoolWhoseContainerWentAwayDestroysWhatItIsGiven) {
    std::shared_ptr<GameObjectPool> pool = MakePool(10, 1);
    GameObject* out = pool->Allocate();
    // Moved out first, because a clone still under the container would be destroyed together with
    // it and there would be nothing left to recycle.
    out->transform().SetParent(nullptr, true);
    engine::Object::Destroy(&pool->root()->gameObject());
    engine::Ref<GameObject> given = out;
    // With no container to put the object under, the pool destroys it instead of keeping it.
    // Allocate then returns null and logs the pool's name.
    pool->Recycle(out);
    EXPECT_FALSE(given);
    EXPECT_EQ(pool->Allocate(), nullptr);
    EXPECT_TRUE(m_Log.Has(LogChannel::Error, "GameObjectPool Container Destroyed:Item"));
}

TEST_F(PoolTest, LoadedTemplatesArePooledLikeSceneObjects) {
    std::shared_ptr<const engine::Template> loaded = engine::Template::Parse(
        R"({"name": "Gold", "components": [{"type": "ResetCounter"}], "children": [{"name": "Glow"}]})", "test");
    ASSERT_TRUE(loaded);
    // A parsed template goes through the same call as a scene object; the clone has to arrive with
    // its component and its child.
    GameObjectPoolMgr::S()->AddPool("Gold", loaded, 10, 1);
    GameObject* gold = GameObjectPoolMgr::S()->Allocate("Gold");
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->name(), "Gold");
    EXPECT_TRUE(gold->GetComponent<ResetCounter>());
    EXPECT_TRUE(gold->transform().Find("Glow"));
}

TEST_F(PoolTest, TheObserverShowsEachPoolsIdleCount) {
    std::shared_ptr<GameObjectPool> apples = MakePool(0, 2);
    auto observer = GameObject::Create("Observer")->AddComponent<ObjectPoolObserver>();
    {
        std::shared_ptr<GameObjectPool> pears = MakePool(0, 1);
        observer->AddObserverObject("Apple", apples);
        observer->AddObserverObject("Pear", pears);
        // Adding a pool already fills in its count, without a call to UpdateState.
        EXPECT_EQ(observer->poolCount(), (std::vector<int>{2, 1}));
    }
    apples->Allocate();
    // The block has dropped this test's only reference to pears. Its entry keeps its place in both
    // lists and reads 0, while apples falls from 2 to 1 through the Allocate above.
    observer->UpdateState();
    EXPECT_EQ(observer->poolTypeArray(), (std::vector<std::string>{"Apple", "Pear"}));
    EXPECT_EQ(observer->poolCount(), (std::vector<int>{1, 0}));
}

} // namespace
} // namespace QX
