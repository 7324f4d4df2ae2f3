/*
 * Checks how component singletons are found, created and kept through S. A read returns the live
 * instance, adopts one already in the scene, or builds one, either at the path given by a
 * TMonoSingletonAttribute specialisation or on an object of its own. A quit flag stops the
 * building but not the finding. The last tests call the path and component helpers directly,
 * without S.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "framework/TSingleton.h"
#include "tests/support/HeadlessApp.h"

namespace QX {

// Counts its inits, so a test can tell a first read from a repeated one.
class PathService : public TMonoSingleton<PathService> {
public:
    void OnSingletonInit() override { ++initCount; }
    int initCount = 0;
};
class SecondPathService : public TMonoSingleton<SecondPathService> {};
// Has no attribute specialisation, so it takes the route without a path.
class FreeService : public TMonoSingleton<FreeService> {
public:
    void OnSingletonInit() override { ++initCount; }
    int initCount = 0;
};
// Not a component: it shows that the quit flag leaves plain singletons alone.
class PlainService : public TSingleton<PlainService> {};

// The specialisations have to be in the enclosing namespace and ahead of any use that would
// instantiate the primary template, so they precede the tests and stay outside the unnamed
// namespace.
template <>
struct TMonoSingletonAttribute<PathService> {
    // The last segment names the object that carries the component and the part before it the
    // parent: "[Tools]" is the top-level object, "PathService" its child.
    static constexpr std::string_view AbsolutePath = "[Tools]/PathService";
};
template <>
struct TMonoSingletonAttribute<SecondPathService> {
    static constexpr std::string_view AbsolutePath = "[Tools]/Second";
};

namespace {

using engine::GameObject;

class SingletonTest : public ::testing::Test {
protected:
    // Adds the kept scene, where objects that survive loads live, so a stray object is noticed in
    // either place.
    int RootCount() { return app.engine().activeScene().rootCount() + app.engine().keptScene().rootCount(); }

    testsupport::HeadlessApp app;
};

TEST_F(SingletonTest, FirstReadBuildsThePathAndLaterReadsReturnTheSameInstance) {
    PathService* first = PathService::S();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PathService::S(), first);
    EXPECT_EQ(first->initCount, 1);
    EXPECT_EQ(first->gameObject().name(), "PathService");
    GameObject* tools = GameObject::Find("[Tools]");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(first->transform().parent(), &tools->transform());

    // The next path shares the top-level object.
    SecondPathService* second = SecondPathService::S();
    EXPECT_EQ(second->transform().parent(), &tools->transform());
    // A count of 2 means the second path reused the existing "[Tools]" object and did not build
    // another beside it.
    EXPECT_EQ(tools->transform().childCount(), 2);

    // Both survive a scene load.
    app.engine().LoadScene("Other");
    app.RunFrames(1);
    EXPECT_EQ(PathService::S(), first);
    EXPECT_EQ(first->initCount, 1);
}

TEST_F(SingletonTest, AnInstanceAlreadyInTheSceneIsAdopted) {
    GameObject* placed = GameObject::Create("Placed");
    PathService* existing = placed->AddComponent<PathService>();
    EXPECT_EQ(PathService::S(), existing);
    // AddComponent does not run OnSingletonInit; the count of 1 comes from S adopting the
    // instance.
    EXPECT_EQ(existing->initCount, 1);
    EXPECT_EQ(GameObject::Find("[Tools]"), nullptr);
}

TEST_F(SingletonTest, ADestroyedInstanceIsMadeAnewAtTheSamePath) {
    PathService* first = PathService::S();
    engine::Object::Destroy(&first->gameObject());
    // No frame runs between Destroy and this read, so the destroyed instance must count as gone at
    // once, and its object must no longer be among the children of "[Tools]".
    PathService* second = PathService::S();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->initCount, 1);
    EXPECT_EQ(second->gameObject().name(), "PathService");
    EXPECT_EQ(GameObject::Find("[Tools]")->transform().childCount(), 1);
    // A frame passes so that any destruction work still pending can be seen not to take the
    // replacement with it.
    app.RunFrames(1);
    EXPECT_EQ(PathService::S(), second);
}

TEST_F(SingletonTest, WithoutAPathItGetsAnObjectOfItsOwnThatSurvivesSceneLoads) {
    FreeService* service = FreeService::S();
    EXPECT_EQ(service->gameObject().name(), "Singleton of FreeService");
    EXPECT_EQ(service->transform().parent(), nullptr);
    app.engine().LoadScene("Other");
    app.RunFrames(1);
    EXPECT_EQ(FreeService::S(), service);
    EXPECT_EQ(service->initCount, 1);
}

TEST_F(SingletonTest, WhileQuittingNoneIsMadeButLiveOnesRemain) {
    PathService* live = PathService::S();
    const int roots = RootCount();
    MonoSingleton::SetApplicationQuit(true);
    EXPECT_EQ(FreeService::S(), nullptr);
    // The refusal must not leave an empty object behind, hence the root count taken before the
    // flag was set.
    EXPECT_EQ(RootCount(), roots);
    EXPECT_EQ(PathService::S(), live);
    PlainService& plain = PlainService::S();
    EXPECT_EQ(&PlainService::S(), &plain);
    engine::Object::Destroy(&live->gameObject());
    // Without the flag this read would build a replacement, as after any other destruction; while
    // quitting it gives null.
    EXPECT_EQ(PathService::S(), nullptr);
}

TEST_F(SingletonTest, FindGameObjectBuildsOnlyWhenAsked) {
    // An empty path gives null even with building requested.
    EXPECT_EQ(GameObjectHelper::FindGameObject("", true, true), nullptr);
    EXPECT_EQ(GameObjectHelper::FindGameObject("[A]/B", false, false), nullptr);
    // The failed look-up for "[A]/B" must not have created part of its path.
    EXPECT_EQ(RootCount(), 0);

    // The missing segments are built from the top down and the object of the last one is returned.
    GameObject* built = GameObjectHelper::FindGameObject("[A]/B/C", true, false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "C");
    EXPECT_EQ(GameObjectHelper::FindGameObject("[A]/B/C", false, false), built);
    EXPECT_EQ(GameObjectHelper::FindGameObject("[A]/B/D", false, false), nullptr);
    // Only "C" is under "B": the look-up of "D" found its parent but added nothing.
    EXPECT_EQ(GameObject::Find("[A]")->transform().Find("B")->childCount(), 1);

    // Not kept across loads without dontDestroy; kept with it.
    GameObjectHelper::FindGameObject("[Kept]/X", true, true);
    app.engine().LoadScene("Other");
    app.RunFrames(1);
    EXPECT_EQ(GameObject::Find("[A]"), nullptr);
    EXPECT_NE(GameObjectHelper::FindGameObject("[Kept]/X", false, false), nullptr);
}

TEST_F(SingletonTest, CreateComponentOnGameObjectAlwaysAddsANewOne) {
    // Unlike S, this does not look for an existing component: the second call finds the same
    // object and puts another component on it.
    FreeService* a = MonoSingleton::CreateComponentOnGameObject<FreeService>("[Many]/Here", true);
    FreeService* b = MonoSingleton::CreateComponentOnGameObject<FreeService>("[Many]/Here", true);
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->gameObject(), &b->gameObject());
    EXPECT_EQ(a->initCount, 0); // only S runs OnSingletonInit
    // An empty path falls back to a separate object named after the class, as S does for a type
    // without a path.
    FreeService* own = MonoSingleton::CreateComponentOnGameObject<FreeService>("", false);
    EXPECT_EQ(own->gameObject().name(), "Singleton of FreeService");
}

} // namespace
} // namespace QX
