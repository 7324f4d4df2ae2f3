/*
 * Tests a state machine that keeps a current, a previous and a global state for one owner, and a
 * factory that finds or creates states by key. States and change hooks write into the owner's call
 * list, so one comparison checks the order of exits, entries and notifications. Machines get
 * states directly or through a factory, and failed lookups are checked through the captured log.
 */
#include "framework/FSMStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

// Each owner has its own list, so a test with two owners can tell which one a machine was acting
// for.
struct Owner {
    std::vector<std::string> calls;
};

// Writes every call into its owner's record as "<name>.<call>".
class RecordingState : public FSMState<Owner*> {
public:
    explicit RecordingState(std::string name) : m_Name(std::move(name)) {}
    void Enter(Owner* owner) override { owner->calls.push_back(m_Name + ".Enter"); }
    // std::to_string prints six decimals, which is why the expected text reads 0.500000.
    void Execute(Owner* owner, float dt) override { owner->calls.push_back(m_Name + ".Execute " + std::to_string(dt)); }
    void Exit(Owner* owner) override { owner->calls.push_back(m_Name + ".Exit"); }

private:
    std::string m_Name;
};

// Overrides nothing, so entering it leaves no trace in the owner's list. Tests use it where only
// the object's identity or type name matters.
class WalkState : public FSMState<Owner*> {};

enum class Mode { Idle = 0, Walk = 1 };
// Supplies the text for Mode keys in log messages, so a missing state is reported as "Walk" rather
// than 1.
std::string_view EnumName(Mode mode) { return mode == Mode::Idle ? "Idle" : "Walk"; }

// Counts the change hooks into the owner's record.
class HookedMachine : public FSMStateMachine<Owner*> {
public:
    using FSMStateMachine::FSMStateMachine;

protected:
    // The owner is looked up at each call, so after a reset the hooks write to the new owner.
    void OnGlobalStateChange() override { entity()->calls.push_back("global changed"); }
    void OnCurrentStateChange() override { entity()->calls.push_back("current changed"); }
    void OnPreviousStateChange() override { entity()->calls.push_back("previous changed"); }
};

using Calls = std::vector<std::string>;

class FSMTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingState> State(const std::string& name) { return std::make_shared<RecordingState>(name); }

    testing_support::CapturedLog m_Log;
    Owner m_Owner;
    // Declared after the owner whose address it takes, so it is destroyed first and does not
    // outlive that owner.
    HookedMachine m_Machine{&m_Owner};
};

TEST_F(FSMTest, ChangesCallExitThenEnterAndRevertSwapsBack) {
    auto a = State("a");
    auto b = State("b");
    m_Machine.SetCurrentState(a);
    m_Machine.SetCurrentState(b);
    m_Machine.RevertToPreviousState();
    // Each change runs exit, enter, current hook, previous hook. The first has no state to exit
    // but still reports a change of previous. Reverting is a full change, with the same exit and
    // entry calls.
    EXPECT_EQ(m_Owner.calls,
              (Calls{"a.Enter", "current changed", "previous changed", "a.Exit", "b.Enter", "current changed",
                     "previous changed", "b.Exit", "a.Enter", "current changed", "previous changed"}));
    EXPECT_EQ(m_Machine.currentState(), a);
    EXPECT_EQ(m_Machine.previousState(), b);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(FSMTest, ChangingToTheCurrentStateDoesNothingButSaySo) {
    // A new machine has no current state, so setting null counts as a change to the same state and
    // gives the first of the two messages.
    m_Machine.SetCurrentState(nullptr);
    auto a = State("a");
    m_Machine.SetCurrentState(a);
    m_Owner.calls.clear();
    m_Machine.SetCurrentState(a);
    EXPECT_TRUE(m_Owner.calls.empty());
    EXPECT_EQ(m_Log.Lines(), (std::vector<std::string>{"Change To SameState!", "Change To SameState!"}));
    // The repeated change must not copy a into the previous state, or a later revert would lead
    // back to a itself.
    EXPECT_EQ(m_Machine.previousState(), nullptr);
}

TEST_F(FSMTest, GlobalStateIsReenteredAndRunsBeforeTheCurrentOne) {
    auto g = State("g");
    m_Machine.SetGlobalState(g);
    m_Machine.SetGlobalState(g);
    m_Machine.SetCurrentState(State("c"));
    m_Owner.calls.clear();
    m_Machine.UpdateState(0.5f);
    EXPECT_EQ(m_Owner.calls, (Calls{"g.Execute 0.500000", "c.Execute 0.500000"}));

    m_Owner.calls.clear();
    m_Machine.setIsRunning(false);
    // While the machine is stopped, updates are dropped for the global state as well as the
    // current one. Its states are kept, so both run again once it is restarted.
    m_Machine.UpdateState(1);
    EXPECT_TRUE(m_Owner.calls.empty());
    m_Machine.setIsRunning(true);
    m_Machine.UpdateState(1);
    EXPECT_EQ(m_Owner.calls.size(), 2u);
}

TEST_F(FSMTest, GlobalStateSetTwiceExitsAndEntersAgain) {
    auto g = State("g");
    m_Machine.SetGlobalState(g);
    m_Machine.SetGlobalState(g);
    // Unlike the current state, the global state is not compared with the new one: setting it
    // again exits and re-enters it.
    EXPECT_EQ(m_Owner.calls, (Calls{"g.Enter", "global changed", "g.Exit", "g.Enter", "global changed"}));
    EXPECT_EQ(m_Machine.previousState(), nullptr);
}

TEST_F(FSMTest, ResetDropsStatesWithoutExit) {
    m_Machine.SetGlobalState(State("g"));
    m_Machine.SetCurrentState(State("a"));
    m_Machine.SetCurrentState(State("b"));
    m_Owner.calls.clear();
    Owner other;
    // All three states are dropped without their Exit being called, so cleanup done in Exit does
    // not happen on a reset. The machine then works for the new owner.
    m_Machine.ResetStateMachine(&other, nullptr);
    EXPECT_TRUE(m_Owner.calls.empty());
    EXPECT_EQ(m_Machine.currentState(), nullptr);
    EXPECT_EQ(m_Machine.previousState(), nullptr);
    EXPECT_EQ(m_Machine.globalState(), nullptr);
    m_Machine.SetCurrentState(State("c"));
    EXPECT_EQ(other.calls, (Calls{"c.Enter", "current changed", "previous changed"}));
}

TEST_F(FSMTest, FactoryCachesUnlessToldToCreate) {
    struct Case {
        bool alwaysCreate;
        bool forceCreate;
        bool sameObject;
    };
    // With neither flag set, the three lookups share one object and the creator runs once. With
    // either flag set, the creator runs for the two later lookups as well as the first, three
    // times in all.
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        FSMStateFactory<Owner*> factory(c.alwaysCreate);
        int created = 0;
        factory.RegisterCreator(Mode::Walk, [&created] {
            ++created;
            return std::make_shared<WalkState>();
        });
        auto cached = factory.GetState(Mode::Walk, false);
        auto first = factory.GetState(Mode::Walk, c.forceCreate);
        auto second = factory.GetState(Mode::Walk, c.forceCreate);
        EXPECT_EQ(first == second, c.sameObject) << c.alwaysCreate << c.forceCreate;
        EXPECT_EQ(created, c.sameObject ? 1 : 3) << c.alwaysCreate << c.forceCreate;
        // A forced creation leaves the cached state in place.
        if (!c.alwaysCreate) {
            EXPECT_EQ(factory.GetState(Mode::Walk, false), cached);
        }
    }
}

TEST_F(FSMTest, FactoryKeepsTheFirstRegistrationOfAKey) {
    FSMStateFactory<Owner*> factory(false);
    auto first = std::make_shared<WalkState>();
    factory.RegisterState(1, first);
    // The second registration is ignored without a message, whereas a second creator for a key is
    // refused with one.
    factory.RegisterState(1, std::make_shared<WalkState>());
    factory.RegisterState(2, nullptr);
    EXPECT_EQ(factory.GetState(1, false), first);

    EXPECT_TRUE(factory.RegisterCreator(3, [] { return std::make_shared<WalkState>(); }));
    // This creator would return null, so the non-null state found below shows that the first
    // creator was kept.
    EXPECT_FALSE(factory.RegisterCreator(3, [] { return std::shared_ptr<FSMState<Owner*>>(); }));
    EXPECT_FALSE(factory.RegisterCreator(4, nullptr));
    EXPECT_NE(factory.GetState(3, false), nullptr);
    EXPECT_EQ(m_Log.Lines(), (std::vector<std::string>{"State Creator Already Registered For: 3",
                                                       "Can not register null State Creator."}));
    factory.UnRegisterCreator(3);
    m_Log.Clear();
    // A forced lookup goes to the creator and not to the cached state, so with the creator gone it
    // returns null.
    EXPECT_EQ(factory.GetState(3, true), nullptr);
    EXPECT_EQ(m_Log.Lines(), (std::vector<std::string>{"Not Find State Creator For: 3"}));
}

TEST_F(FSMTest, MissingStatesByKeyAreReportedWithTheKeyText) {
    struct Case {
        const char* name;
        std::function<void(HookedMachine&)> select;
        std::vector<std::string> lines;
    };
    // Only Idle has a creator, so lookups of Walk and 7 fail in a factory that is otherwise in
    // use.
    auto factoryWithCreator = std::make_shared<FSMStateFactory<Owner*>>(false);
    factoryWithCreator->RegisterCreator(Mode::Idle, [] { return std::make_shared<WalkState>(); });
    const std::vector<Case> cases = {
        {"enum key",
         [](HookedMachine& m) { m.SetCurrentStateByID(Mode::Walk); },
         {"Not Find State Creator For: Walk", "Not Find State By ID:Walk"}},
        {"integer key",
         [](HookedMachine& m) { m.SetCurrentStateByID(7); },
         {"Not Find State Creator For: 7", "Not Find State By ID:7"}},
        {"global by key",
         [](HookedMachine& m) { m.SetGlobalStateByID(Mode::Walk); },
         {"Not Find State Creator For: Walk"}},
    };
    for (const Case& c : cases) {
        Owner owner;
        HookedMachine machine(&owner);
        machine.setStateFactory(factoryWithCreator);
        m_Log.Clear();
        c.select(machine);
        // A failed lookup of a current state is reported twice, by the factory and then by the
        // machine. For a global state only the factory reports it.
        EXPECT_EQ(m_Log.Lines(), c.lines) << c.name;
        EXPECT_TRUE(owner.calls.empty()) << c.name;
    }

    // Without a factory, or a factory that never had a creator, only the machine speaks.
    Owner owner;
    HookedMachine machine(&owner);
    m_Log.Clear();
    machine.SetCurrentStateByID(7);
    machine.setStateFactory(std::make_shared<FSMStateFactory<Owner*>>(false));
    machine.SetCurrentStateByID(8);
    machine.SetGlobalStateByID(9);
    // A factory that never had a creator stays silent, so key 8 gives just the machine's line and
    // global key 9 gives none.
    EXPECT_EQ(m_Log.Lines(), (std::vector<std::string>{"Not Find State By ID:7", "Not Find State By ID:8"}));
}

TEST_F(FSMTest, StatesFoundByKeyAreEnteredAndShared) {
    auto factory = std::make_shared<FSMStateFactory<Owner*>>(false);
    factory->RegisterCreator(Mode::Walk, [] { return std::make_shared<WalkState>(); });
    m_Machine.setStateFactory(factory);
    Owner other;
    HookedMachine second(&other);
    second.setStateFactory(factory);
    m_Machine.SetCurrentStateByID(Mode::Walk);
    second.SetGlobalStateByID(Mode::Walk);
    ASSERT_NE(m_Machine.currentState(), nullptr);
    // Both machines receive the one cached object, so data kept in a state would be shared by all
    // its owners. Anything specific to one owner belongs in the owner.
    EXPECT_EQ(m_Machine.currentState(), second.globalState());
    // The name comes from the state's class, not from the key it was found by.
    EXPECT_EQ(m_Machine.currentState()->stateName(), "WalkState");
}

} // namespace
} // namespace QX
