/*
 * Fixes which hooks a behaviour receives, in what order and in which frame, from Awake to
 * OnDestroy and application quit. Recorder writes its hooks to a shared journal; a test acts on
 * objects, runs frames and compares the whole journal, so a missing, extra or misplaced call fails
 * alike. Other small behaviours throw, switch themselves off or destroy objects from inside a
 * hook, to disturb the engine while it walks its lists. The closing tests check which frame hooks
 * a class is listed for, both at compile time and on components made by type or by registered
 * name.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/CapturedLog.h"

namespace engine {
namespace {

// One list for all objects, so the order between objects is checked too, not just the order within
// one.
std::vector<std::string> journal;

// Writes "<object>.<Hook>" for every hook it receives.
class Recorder : public MonoBehaviour {
public:
    void Note(const std::string& hook) { journal.push_back(name() + "." + hook); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The frame number goes into the entry so that a test can tell in which frame a behaviour was
    // first updated.
    void Update() override { Note("Update@" + std::to_string(Time::frameCount())); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { journal.clear(); }
    testsupport::HeadlessApp app;
};

using Journal = std::vector<std::string>;

TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentOnAnActiveObject) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    // No frame has run yet, so both hooks came from within AddComponent. Start is absent because
    // it waits for a frame.
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}));
}

TEST_F(Lifecycle, UnderAnInactiveParentAwakeWaitsForTheFirstActivation) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    GameObject* child = GameObject::Create("Child", &root->transform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(journal.empty());
    // The child's own active flag was not touched; it wakes because its parent no longer holds it
    // inactive.
    root->SetActive(true);
    EXPECT_EQ(journal, (Journal{"Child.Awake", "Child.OnEnable"}));
    root->SetActive(false);
    root->SetActive(true);
    // The second round of hiding and showing repeats OnDisable and OnEnable, but Awake runs once
    // in a lifetime.
    EXPECT_EQ(journal, (Journal{"Child.Awake", "Child.OnEnable", "Child.OnDisable", "Child.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourWakesButIsNotEnabled) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    auto* recorder = root->AddComponent<Recorder>();
    // Disabled before the object is first activated, so Awake has yet to run and can be told apart
    // from OnEnable.
    recorder->set_enabled(false);
    root->SetActive(true);
    EXPECT_EQ(journal, (Journal{"Root.Awake"}));
    app.RunFrames(1);
    // A frame passes without Start or Update: waking alone does not make a behaviour take part in
    // frames.
    EXPECT_EQ(journal, (Journal{"Root.Awake"}));
    recorder->set_enabled(true);
    app.RunFrames(2);
    // Enabled between frames 1 and 2: starts and updates in frame 2.
    EXPECT_EQ(journal, (Journal{"Root.Awake", "Root.OnEnable", "Root.Start", "Root.Update@2", "Root.Update@3"}));
}

// Adds a Recorder to a new object during its first Update.
class Spawner : public MonoBehaviour {
protected:
    void Update() override {
        // Without the flag every further Update would spawn another object and add entries to the
        // journal.
        if (spawned_) return;
        spawned_ = true;
        GameObject::Create("Spawned")->AddComponent<Recorder>();
    }

private:
    bool spawned_ = false;
};

TEST_F(Lifecycle, StartRunsBeforeTheFirstUpdateAndABehaviourAddedInFrameFUpdatesFromFramePlusOne) {
    GameObject::Create("S")->AddComponent<Spawner>();
    app.RunFrames(1);
    // Awake and OnEnable ran at once, inside the spawner's Update in frame 1. The walk under way
    // does not take in the newcomer, whose Start and first Update come in frame 2.
    EXPECT_EQ(journal, (Journal{"Spawned.Awake", "Spawned.OnEnable"}));
    app.RunFrames(2);
    EXPECT_EQ(journal,
              (Journal{"Spawned.Awake", "Spawned.OnEnable", "Spawned.Start", "Spawned.Update@2", "Spawned.Update@3"}));
}

TEST_F(Lifecycle, DestroyDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>();
    GameObject::Create("C", &parent->transform())->AddComponent<Recorder>();
    app.RunFrames(1);
    journal.clear();
    // A Ref reads as empty from the moment its object is destroyed, although the memory stays
    // until the end of the frame.
    Ref<GameObject> handle(parent);
    Object::Destroy(parent);
    // The parent's hooks run before the child's, and destroying the parent takes the child along
    // without a call of its own.
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable"}));
    EXPECT_FALSE(handle);
    EXPECT_EQ(GameObject::Find("P"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    app.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyedComponentStopsUpdatingAndIsGoneFromLookups) {
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    app.RunFrames(1);
    journal.clear();
    Ref<Recorder> handle(recorder);
    // Destroys the component alone. The object lives on, so it can still be asked for the
    // component and must answer null.
    Object::Destroy(recorder);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    app.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Lifecycle, NeverAwakenedBehaviourGetsNoOnDestroy) {
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    root->AddComponent<Recorder>();
    Object::DestroyImmediate(root);
    // OnDestroy is the counterpart of Awake; a behaviour that never woke ends without either.
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, QuitCallbacksRunNewestFirstAfterTheQuittingFlag) {
    std::vector<bool> quittingSeen;
    class QuitProbe : public MonoBehaviour {
    public:
        // AddComponent passes its arguments on to this constructor; the vector belongs to the test
        // and is held by reference.
        explicit QuitProbe(std::vector<bool>& seen) : seen_(seen) {}

    protected:
        void OnApplicationQuit() override { seen_.push_back(Application::isQuitting()); }

    private:
        std::vector<bool>& seen_;
    };
    GameObject::Create("First")->AddComponent<Recorder>();
    GameObject::Create("Second")->AddComponent<Recorder>();
    GameObject::Create("Probe")->AddComponent<QuitProbe>(quittingSeen);
    std::size_t linesBeforeListener = 0;
    // Notes how long the journal is when the listener runs: 2 means that both recorders had
    // already had their quit hook.
    app.engine().AddListener(AppEvent::AfterQuit, [&](bool) { linesBeforeListener = journal.size(); });
    journal.clear();
    app.Quit();
    // One entry, and it is true: the hook ran once, with the quitting flag already set.
    EXPECT_EQ(quittingSeen, std::vector<bool>{true});
    EXPECT_EQ(journal, (Journal{"Second.OnApplicationQuit", "First.OnApplicationQuit"}));
    EXPECT_EQ(linesBeforeListener, 2u);
    // Quitting again must not call the hooks a second time, so the journal stays at 2 entries.
    app.Quit();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Lifecycle, PauseReachesBehavioursOnceForEachChange) {
    GameObject::Create("A")->AddComponent<Recorder>();
    journal.clear();
    app.engine().SetPaused(true);
    // Repeats the current state, so no second Pause may appear.
    app.engine().SetPaused(true);
    app.engine().SetPaused(false);
    EXPECT_EQ(journal, (Journal{"A.Pause", "A.Resume"}));
}

class Thrower : public MonoBehaviour {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(Lifecycle, ThrowingCallbackIsLoggedAndTheNextBehaviourStillRuns) {
    testing_support::CapturedLog log;
    // Made before the recorder, so its exception comes earlier in the walk and could cut off the
    // recorder's Update.
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("R")->AddComponent<Recorder>();
    app.RunFrames(2);
    EXPECT_TRUE(log.Has(LogChannel::Exception, "update failed"));
    // An entry from frame 2 shows that the walk outlives the exception in later frames as well,
    // not just in the first.
    EXPECT_EQ(journal.back(), "R.Update@2");
}

// Sets its own object inactive inside OnEnable: the later siblings must not be enabled.
class SelfDisabler : public MonoBehaviour {
protected:
    void OnEnable() override { gameObject().SetActive(false); }
};

TEST_F(Lifecycle, ObjectSwitchedOffDuringActivationEnablesNothingAfter) {
    GameObject* root = GameObject::Create("Root");
    // Inactive while the components are added, so that one activation handles both. On an active
    // object SelfDisabler would switch it off inside its own AddComponent.
    root->SetActive(false);
    root->AddComponent<SelfDisabler>();
    root->AddComponent<Recorder>();
    root->SetActive(true);
    EXPECT_FALSE(root->activeSelf());
    // Not even Awake is recorded: components are woken and enabled one after the other, so the
    // first one's OnEnable hides the object before the recorder's turn.
    EXPECT_EQ(journal, Journal{});
}

// Destroys its victim at once from inside Update, while the engine walks the behaviours.
class Destroyer : public MonoBehaviour {
public:
    Ref<GameObject> victim;

protected:
    void Update() override {
        // The Ref turns empty once the victim is gone, so later frames skip this.
        if (victim) Object::DestroyImmediate(victim.get());
    }
};

TEST_F(Lifecycle, ImmediateDestroyDuringTheUpdateWalkSkipsTheVictim) {
    // Made first, so that its Update runs before the victim's in the same walk.
    auto* destroyer = GameObject::Create("D")->AddComponent<Destroyer>();
    GameObject* victim = GameObject::Create("V");
    victim->AddComponent<Recorder>();
    GameObject::Create("After")->AddComponent<Recorder>();
    app.RunFrames(1);
    journal.clear();
    // Set after frame 1, when all three have started; the destruction then falls in the walk of
    // frame 2.
    destroyer->victim = victim;
    app.RunFrames(2);
    // The victim has no Update@2, though it was still to come in that walk, and its neighbour
    // misses no frame: removal in mid-walk neither reaches a dead behaviour nor skips a live one.
    EXPECT_EQ(journal, (Journal{"V.OnDisable", "V.OnDestroy", "After.Update@2", "After.Update@3"}));
}

// Destroys its own object, or its parent, when it is disabled.
class DestroyOnDisable : public MonoBehaviour {
public:
    bool parent = false;

protected:
    void OnDisable() override {
        GameObject* victim = &gameObject();
        if (parent) victim = &transform().parent()->gameObject();
        Object::Destroy(victim);
    }
};

TEST_F(Lifecycle, DestroyFromADeactivationHookStillDisablesTheRestOfTheSubtree) {
    struct Case {
        const char* what;
        bool hiddenFirst; // the object is hidden, and the hook destroys during that walk
        bool hookOnChild; // the hook sits on a child and destroys its parent
    };
    for (Case c : {Case{"destroyed", false, false}, Case{"hidden, destroys itself", true, false},
                   Case{"hidden, child destroys its parent", true, true}}) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject* panel = GameObject::Create("Panel");
        GameObject* hooked = c.hookOnChild ? GameObject::Create("Hooked", &panel->transform()) : panel;
        // Added before the recorder on the same object, so the destruction begins before that
        // recorder's own OnDisable is due.
        hooked->AddComponent<DestroyOnDisable>()->parent = c.hookOnChild;
        hooked->AddComponent<Recorder>();
        GameObject::Create("Child", &panel->transform())->AddComponent<Recorder>();
        // Drops the Awake and OnEnable entries, which differ between the cases, so the same
        // expectation serves all three.
        journal.clear();
        if (c.hiddenFirst) panel->SetActive(false);
        else Object::Destroy(panel);
        // Copied while the object still exists; it is freed in the frame run below, and the name
        // is needed once more after that.
        std::string hookedName = hooked->name();
        // Hiding and destroying overlap on the same subtree, yet each recorder is disabled exactly
        // once, the hooked object's first.
        EXPECT_EQ(journal, (Journal{hookedName + ".OnDisable", "Child.OnDisable"}));
        EXPECT_EQ(GameObject::Find("Panel"), nullptr);
        app.RunFrames(1);
        EXPECT_EQ(journal, (Journal{hookedName + ".OnDisable", "Child.OnDisable", hookedName + ".OnDestroy",
                                    "Child.OnDestroy"}));
    }
}

TEST_F(Lifecycle, ObjectsMadeUnderADyingParentGoWithIt) {
    GameObject* parent = GameObject::Create("Parent");
    Object::Destroy(parent);
    // The dying parent can still be used here because it is freed no earlier than the end of the
    // frame.
    GameObject* late = GameObject::Create("Late", &parent->transform());
    late->AddComponent<Recorder>();
    EXPECT_TRUE(late->isDying());
    EXPECT_FALSE(late->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    GameObject* live = GameObject::Create("Live");
    live->AddComponent<Recorder>();
    Object::Destroy(live);
    // A component added to a dying object is dying from the start, so its Awake does not run.
    auto* added = live->AddComponent<Recorder>();
    EXPECT_TRUE(added->isDying());
    app.RunFrames(1);
    // Only the live one ever woke; the late ones never run.
    EXPECT_EQ(journal, (Journal{"Live.Awake", "Live.OnEnable", "Live.OnDisable", "Live.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(Lifecycle, AddingNoComponentIsRefusedWithALogLine) {
    testing_support::CapturedLog log;
    GameObject* object = GameObject::Create("A");
    EXPECT_EQ(object->AddComponent(std::unique_ptr<Component>()), nullptr);
    EXPECT_TRUE(log.Has(LogChannel::Error, "AddComponent"));
    // The count stays at the one component that the object was created with.
    EXPECT_EQ(object->components().size(), 1u);
}

// Frame hooks of its own, and one its base class brings.
class LateOnly : public MonoBehaviour {
protected:
    void LateUpdate() override { journal.push_back("late"); }
};
class LateAndFixed : public LateOnly {
protected:
    void FixedUpdate() override { journal.push_back("fixed"); }
};

TEST_F(Lifecycle, ABehaviourGetsTheFrameHooksOfItsClassAndItsBases) {
    GameObject::Create("A")->AddComponent<LateAndFixed>();
    app.RunFrames(1);
    journal.clear();
    // 0.05 s is 3 frames of 1/60 s, hence the 3 "late" entries. It is also 2.5 fixed steps, so 2
    // or 3 may fall due, depending on the remainder left by the earlier frame.
    app.RunFor(0.05); // at least two fixed steps of 0.02 s
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late"), 3);
    EXPECT_GE(std::count(journal.begin(), journal.end(), "fixed"), 2);
    // The two counts make up the whole journal, so no other hook wrote to it.
    EXPECT_EQ(journal.size(), 3u + static_cast<std::size_t>(std::count(journal.begin(), journal.end(), "fixed")));
}

// Start is not a frame hook, so overriding it must leave the list empty.
class NoFrameHooks : public MonoBehaviour {
protected:
    void Start() override {}
};
// Its overrides are public, while the other behaviours here keep theirs protected; the listing has
// to find both.
class EveryFrameHook : public MonoBehaviour {
public:
    void FixedUpdate() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnGUI() override {}
};

} // namespace
} // namespace engine

// Lets the registry make the class by the name "LateAndFixed", without its namespace. It stands at
// global scope, where engine:: still reaches into the unnamed namespace.
ENGINE_CLASS(engine::LateAndFixed, engine::MonoBehaviour) {}

namespace engine {
namespace {

TEST(FrameHooks, AClassIsListedForTheHooksItOrItsBasesOverride) {
    using B = MonoBehaviour;
    static_assert(B::FrameHooksOf<NoFrameHooks>() == 0);
    // Recorder overrides many hooks, but Update is the only one among them that is called per
    // frame.
    static_assert(B::FrameHooksOf<Recorder>() == B::kUpdateHook);
    static_assert(B::FrameHooksOf<LateOnly>() == B::kLateUpdateHook);
    static_assert(B::FrameHooksOf<LateAndFixed>() == (B::kLateUpdateHook | B::kFixedUpdateHook));
    static_assert(B::FrameHooksOf<EveryFrameHook>() == B::kAllFrameHooks);

    testsupport::HeadlessApp app;
    GameObject* object = GameObject::Create("A");
    EXPECT_EQ(object->AddComponent<NoFrameHooks>()->frameHooks(), 0);
    EXPECT_EQ(object->AddComponent<LateOnly>()->frameHooks(), B::kLateUpdateHook);
    // The pointer's type is plain Component, so AddComponent cannot work out the hooks from a
    // template argument as it can in the calls above.
    std::unique_ptr<Component> byName = TypeRegistry::Create<Component>("LateAndFixed");
    ASSERT_NE(byName, nullptr);
    auto* made = dynamic_cast<MonoBehaviour*>(object->AddComponent(std::move(byName)));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->frameHooks(), B::kLateUpdateHook | B::kFixedUpdateHook) << "made from its class registration";
}

TEST_F(Lifecycle, ASecondFixtureInOneProcessIsRefused) {
    // The fixture's own app is already running, so making another must throw, as with two engines.
    EXPECT_THROW(testsupport::HeadlessApp second, std::logic_error);
}

} // namespace
} // namespace engine
