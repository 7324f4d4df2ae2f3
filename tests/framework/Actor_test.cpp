/*
 * Checks the exact order in which an actor wakes, starts, updates and destroys its components, and
 * how it looks them up. The doubles below append a line per hook to one shared journal, so calls
 * made on different objects fall into a single sequence that a test compares as a whole. A test
 * builds an actor, adds components, runs headless frames to move the lifecycle on and then reads
 * the journal. Many tests clear the journal once setup is done, so that the comparison covers just
 * the step under test.
 */
#include "framework/AbstractActor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

// Shared by the doubles in this file. Its lines pile up until a test or the fixture clears it, so
// an expected list must cover everything since the last clear.
std::vector<std::string> journal;
using Journal = std::vector<std::string>;

// Can add components from inside its own Awake and Start, which is when the actor's loops over its
// components are still to come.
class TestActor : public AbstractModuleMgr {
public:
    // Names handed to AddNamed when the hook fires. Fill the list before that moment: before
    // SetActive(true) for Awake, before the first frame for Start.
    std::vector<std::string> addOnAwake, addOnStart;

protected:
    void OnActorAwake() override {
        // Written before the additions, so the actor's line precedes whatever an added component
        // writes.
        journal.push_back("actor.Awake");
        for (const std::string& name : addOnAwake) AddNamed(name);
    }
    void OnActorStart() override {
        journal.push_back("actor.Start");
        for (const std::string& name : addOnStart) AddNamed(name);
    }
    void OnActorDestroy() override { journal.push_back("actor.Destroy"); }
    void OnRemoveCom(ICom*) override { journal.push_back("actor.OnRemoveCom"); }
    void OnModuleRegister(IModule*) override { journal.push_back("actor.OnModuleRegister"); }

public:
    void AddNamed(const std::string& name);
};

// Writes "<name>.<hook>" for every hook.
class Named : public AbstractCom {
public:
    std::string name;
    int order = ComOrderDefine::DEFAULT;
    // Makes the component leave the actor while the actor is still looping over its components.
    bool removeSelfOnUpdate = false;

    std::int32_t comOrder() const override { return order; }
    void OnComStart() override { journal.push_back(name + ".Start"); }
    void OnComUpdate(float) override {
        journal.push_back(name + ".Update");
        // Last statement on purpose of order: the journal line needs name, and nothing touches the
        // members after the actor has let go of the component.
        if (removeSelfOnUpdate) actor()->RemoveCom(this);
    }
    void OnComLateUpdate(float) override { journal.push_back(name + ".LateUpdate"); }

protected:
    void OnComAwake() override { journal.push_back(name + ".Awake"); }
    void OnComDestroy() override { journal.push_back(name + ".Destroy"); }
};
// Distinct classes, since an actor holds one component per exact class.
template <int N>
class NamedN : public Named {};

// The pair serves the lookup tests: a DerivedModule also answers to a lookup by BaseModule, but
// not to one by exact class.
class BaseModule : public AbstractModule {};
class DerivedModule : public BaseModule {};
namespace other {
// Same short name as the class above but a different type, so the two collide in the registry by
// name and not in the component list.
class BaseModule : public AbstractModule {};
} // namespace other

// Leaves OnComUpdate alone. The inherited one throws std::logic_error, so an update by the actor
// would show up as an exception.
class SceneModule : public AbstractMonoModule {
protected:
    void OnComAwake() override { journal.push_back("scene.Awake"); }
    void OnComDestroy() override { journal.push_back("scene.Destroy"); }
};

// The first letter picks the class: "A", "B" and "C" get one each, and anything else, such as "D",
// gets NamedN<3>. Two names with the same letter therefore share a class, and an actor holding the
// first refuses the second.
void TestActor::AddNamed(const std::string& name) {
    std::shared_ptr<Named> com;
    switch (name[0]) {
    case 'A': com = std::make_shared<NamedN<0>>(); break;
    case 'B': com = std::make_shared<NamedN<1>>(); break;
    case 'C': com = std::make_shared<NamedN<2>>(); break;
    default: com = std::make_shared<NamedN<3>>(); break;
    }
    com->name = name;
    AddCom(std::shared_ptr<AbstractCom>(com));
}

// Returns a plain pointer that owns nothing. The local shared_ptr ends with the call, so the
// pointer holds good just as long as the actor keeps the component. Don't use the result when the
// addition was refused as a duplicate.
template <int N>
NamedN<N>* AddOne(TestActor& actor, const std::string& name, int order = ComOrderDefine::DEFAULT) {
    auto com = std::make_shared<NamedN<N>>();
    // Name and order are set before AddCom, because a started actor wakes and starts the component
    // within that call, and those hooks write the name.
    com->name = name;
    com->order = order;
    NamedN<N>* raw = com.get();
    actor.AddCom(std::shared_ptr<AbstractCom>(com));
    return raw;
}

class ActorTest : public ::testing::Test {
protected:
    // The journal outlives a test, so lines of an earlier one would otherwise lead the next
    // expected list.
    ActorTest() { journal.clear(); }

    // An actor that has not woken yet: its object is inactive.
    TestActor* SleepingActor() {
        engine::GameObject* object = engine::GameObject::Create("Root");
        // Must come before AddComponent: on an active object the actor would wake at once, and
        // nothing could be added ahead of its Awake.
        object->SetActive(false);
        return object->AddComponent<TestActor>();
    }

    testsupport::HeadlessApp app;
    testing_support::CapturedLog log;
};

TEST_F(ActorTest, ComponentsAddedBeforeCreationWakeInTheCreationLoopLastFirst) {
    TestActor* actor = SleepingActor();
    AddOne<0>(*actor, "A");
    AddOne<1>(*actor, "B");
    actor->addOnAwake = {"C"};
    // Adding to a sleeping actor runs no hook yet, neither on the actor nor on the components.
    EXPECT_TRUE(journal.empty());
    actor->gameObject().SetActive(true);
    // The list holds A, B and then C, which joined during the actor's Awake. The loop runs from
    // the end, so C wakes first and A last.
    EXPECT_EQ(journal, (Journal{"actor.Awake", "C.Awake", "B.Awake", "A.Awake"}));
    journal.clear();
    // Start runs in the first frame, not on activation, so the list can still be filled here.
    actor->addOnStart = {"D"};
    app.RunFrames(1);
    // D wakes inside AddCom and is started by the start loop with the others.
    EXPECT_EQ(journal,
              (Journal{"actor.Start", "D.Awake", "D.Start", "C.Start", "B.Start", "A.Start", "D.Update", "C.Update",
                       "B.Update", "A.Update", "D.LateUpdate", "C.LateUpdate", "B.LateUpdate", "A.LateUpdate"}));
}

TEST_F(ActorTest, AddingToAStartedActorWakesAndStartsAtOnce) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    // Takes the actor past its Start. Without this frame the component would wake but wait for the
    // start loop.
    app.RunFrames(1);
    journal.clear();
    auto com = std::make_shared<NamedN<0>>();
    com->name = "A";
    actor->AddCom(std::shared_ptr<AbstractCom>(com));
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.Start"}));
    EXPECT_EQ(com->actor(), actor);
}

// B has order LAST and yet updates first, while D with FIRST comes at the end, since the loop goes
// from high to low. A and C share the default order, so C, added later, goes ahead of A.
TEST_F(ActorTest, UpdatesRunByOrderHighestFirstThenNewestFirst) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    AddOne<0>(*actor, "A");
    AddOne<1>(*actor, "B", ComOrderDefine::LAST);
    AddOne<2>(*actor, "C");
    AddOne<3>(*actor, "D", ComOrderDefine::FIRST);
    // The first frame also holds the starts. Clearing after it leaves a second frame of pure
    // updates.
    app.RunFrames(1);
    journal.clear();
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"B.Update", "C.Update", "A.Update", "D.Update", "B.LateUpdate", "C.LateUpdate",
                                "A.LateUpdate", "D.LateUpdate"}));
}

TEST_F(ActorTest, AComponentMayRemoveItselfDuringItsUpdate) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    AddOne<0>(*actor, "A");
    AddOne<1>(*actor, "B")->removeSelfOnUpdate = true;
    AddOne<2>(*actor, "C");
    app.RunFrames(1);
    // B removed itself during that frame. The names come in the order of addition, A's class
    // before C's.
    EXPECT_EQ(actor->comsNameList(), (std::vector<std::string>{"NamedN<0>", "NamedN<2>"}));
    journal.clear();
    app.RunFrames(1);
    // Both neighbours of the removed component still update once, so the list has closed up
    // without skipping or repeating one.
    EXPECT_EQ(journal, (Journal{"C.Update", "A.Update", "C.LateUpdate", "A.LateUpdate"}));
}

TEST_F(ActorTest, ADuplicateClassIsRefusedAndTheFirstStays) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    NamedN<0>* first = AddOne<0>(*actor, "first");
    // The result is dropped, as the actor does not keep this second object.
    AddOne<0>(*actor, "second");
    EXPECT_TRUE(log.Has(engine::LogChannel::Warning, "Already Add Component:Root"));
    EXPECT_EQ(actor->GetCom<NamedN<0>>(), first);
    EXPECT_EQ(actor->comsNameList().size(), 1u);
}

TEST_F(ActorTest, ADuplicateAddedByClassHandsBackTheComponentAlreadyThere) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    BaseModule* first = actor->AddCom<BaseModule>();
    // Adding by class yields the component in place, so a caller can use the result without asking
    // whether it was new.
    BaseModule* again = actor->AddCom<BaseModule>();
    EXPECT_TRUE(log.Has(engine::LogChannel::Warning, "Already Add Component:Root"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(actor->comsNameList().size(), 1u);
}

// GetCom with a type_info matches the exact class, while GetCom<T> also accepts classes derived
// from T and prefers the one added last.
TEST_F(ActorTest, ExactAndIsALookups) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    DerivedModule* derived = actor->AddCom<DerivedModule>();
    EXPECT_EQ(actor->GetCom(typeid(BaseModule)), nullptr);
    EXPECT_EQ(actor->GetCom(typeid(DerivedModule)), derived);
    EXPECT_EQ(actor->GetCom<BaseModule>(), derived);
    BaseModule* base = actor->AddCom<BaseModule>();
    EXPECT_EQ(actor->GetCom<BaseModule>(), base); // the last added
    // Takes out the BaseModule object and leaves the derived one, which then answers the lookup by
    // base class again.
    actor->RemoveCom<BaseModule>();
    EXPECT_EQ(actor->GetCom<BaseModule>(), derived);
}

TEST_F(ActorTest, RemovingAComponentThatIsNotThereCallsNothing) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    AddOne<0>(*actor, "A");
    // Never added to the actor, and of a class the actor doesn't hold, so its removal must leave A
    // alone.
    NamedN<1> stranger;
    actor->RemoveCom(&stranger);
    actor->RemoveCom(nullptr);
    EXPECT_EQ(journal, (Journal{"actor.Awake", "A.Awake"}));
    journal.clear();
    actor->RemoveCom<NamedN<0>>();
    // The actor hears of the removal before the component is destroyed.
    EXPECT_EQ(journal, (Journal{"actor.OnRemoveCom", "A.Destroy"}));
    EXPECT_EQ(actor->GetCom<NamedN<0>>(), nullptr);
}

TEST_F(ActorTest, ModulesRegisterByShortClassNameAndStayAfterRemoval) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    journal.clear();
    BaseModule* module = actor->AddCom<BaseModule>();
    EXPECT_EQ(actor->GetModule("BaseModule"), module);
    // The modules keep no journal of their own, so the registration line stands alone.
    EXPECT_EQ(journal, (Journal{"actor.OnModuleRegister"}));

    // Same short name, other class: kept as a component, not registered.
    other::BaseModule* namesake = actor->AddCom<other::BaseModule>();
    // The registry key is the class name without its namespace, hence the clash.
    EXPECT_TRUE(log.Has(engine::LogChannel::Error, "ModuleMgr Already Add Module:BaseModule"));
    EXPECT_EQ(actor->GetCom<other::BaseModule>(), namesake);
    EXPECT_EQ(actor->GetModule("BaseModule"), module);

    actor->RemoveCom(module);
    // Removal drops the module from the components but not from the registry, which still hands
    // out the same pointer.
    EXPECT_EQ(actor->GetModule("BaseModule"), module);
    EXPECT_EQ(actor->GetModule("Missing"), nullptr);
}

TEST_F(ActorTest, SceneComponentsAreFoundAtCreationAndNeverUpdatedByTheActor) {
    engine::GameObject* object = engine::GameObject::Create("Root");
    // Keeps both components asleep until the whole setup stands, so that the actor finds the scene
    // module when it is created.
    object->SetActive(false);
    SceneModule* scene = object->AddComponent<SceneModule>();
    TestActor* actor = object->AddComponent<TestActor>();
    AddOne<0>(*actor, "A");
    object->SetActive(true);
    // The scene module is registered before the actor's own Awake. It wakes ahead of A, as the
    // loop runs last first and A was already in the list.
    EXPECT_EQ(journal, (Journal{"actor.OnModuleRegister", "actor.Awake", "scene.Awake", "A.Awake"}));
    EXPECT_EQ(actor->GetModule("SceneModule"), scene);
    journal.clear();
    app.RunFrames(2); // the scene module would throw if the actor updated it
    EXPECT_EQ(journal, (Journal{"actor.Start", "A.Start", "A.Update", "A.LateUpdate", "A.Update", "A.LateUpdate"}));
    EXPECT_THROW(scene->OnComUpdate(0), std::logic_error);

    // Removing it destroys its scene component; the registry then reads it as missing.
    journal.clear();
    actor->RemoveCom(scene);
    EXPECT_EQ(journal, (Journal{"actor.OnRemoveCom", "scene.Destroy"}));
    app.RunFrames(1);
    // Differs from a plain module, whose registry entry outlives its removal.
    EXPECT_EQ(actor->GetModule("SceneModule"), nullptr);
    EXPECT_EQ(object->GetComponent<SceneModule>(), nullptr);
}

TEST_F(ActorTest, AddMonoComPutsTheComponentOnTheActorsObject) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    SceneModule* scene = actor->AddMonoCom<SceneModule>();
    EXPECT_EQ(&scene->gameObject(), &actor->gameObject());
    EXPECT_EQ(scene->actor(), actor);
    EXPECT_EQ(actor->GetCom<SceneModule>(), scene);
}

// Scene components and plain ones share one list, so the scene module, added between A and B, is
// also destroyed between them. The actor's own hook comes last.
TEST_F(ActorTest, DestructionDestroysEveryComponentLastFirst) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    AddOne<0>(*actor, "A");
    actor->AddMonoCom<SceneModule>();
    AddOne<1>(*actor, "B");
    journal.clear();
    engine::Object::Destroy(&actor->gameObject());
    // Destroy on the object takes effect in the frame that follows.
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"B.Destroy", "scene.Destroy", "A.Destroy", "actor.Destroy"}));
}

TEST_F(ActorTest, ASceneComponentDestroyedOnItsOwnLeavesTheActor) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    SceneModule* scene = actor->AddMonoCom<SceneModule>();
    engine::Object::Destroy(scene);
    // Holds before a frame has run: a component marked for destruction is no longer found, though
    // its entry leaves the list later.
    EXPECT_EQ(actor->GetCom<SceneModule>(), nullptr);
    app.RunFrames(1);
    EXPECT_TRUE(actor->comsNameList().empty());
    journal.clear();
    engine::Object::Destroy(&actor->gameObject());
    app.RunFrames(1);
    // No second "scene.Destroy" and no "actor.OnRemoveCom": the actor has nothing left to take
    // down.
    EXPECT_EQ(journal, (Journal{"actor.Destroy"}));
}

TEST_F(ActorTest, EventSystemIsTakenOnceFromThePool) {
    TestActor* actor = engine::GameObject::Create("Root")->AddComponent<TestActor>();
    EventSystem& bus = actor->eventSystem();
    EXPECT_EQ(&actor->eventSystem(), &bus);
    // The actor's bus is its own, so events sent there stay apart from the shared instance.
    EXPECT_NE(&bus, &EventSystem::S());
}

} // namespace
} // namespace QX
