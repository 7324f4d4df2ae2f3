/*
 * Exercises an event bus that maps integer keys to ordered listener lists, along with the helper
 * that removes its own registrations in one go. Test listeners write "name:key" into a shared
 * journal, so one comparison checks who ran, in what order and how often. A listener's optional
 * action runs during a send, which is how the tests change the bus, send again or throw from
 * inside a call.
 */
#include "framework/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EngineEventID.h"
#include "framework/EventID.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

// A listener object that records its calls into a shared journal and can run an action.
struct Listener {
    // The journal is held by reference, so it must outlive the listener.
    Listener(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
    void OnEvent(std::int32_t key, const ObjectArray& param) {
        // A trailing "+" marks a call that carried arguments, so "a:0+" differs from "a:0". The
        // entry is written before the action runs, so nested calls appear after the call that
        // caused them.
        journal.push_back(name + ":" + std::to_string(key) + (param.empty() ? "" : "+"));
        if (action) action();
    }
    // Builds a new OnEvent on each call. Refusing duplicates and unregistering still work, so the
    // bus must match listeners by object and method rather than by OnEvent instance.
    QX::OnEvent AsListener() { return {this, &Listener::OnEvent}; }

    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> action;
};

class EventSystemTest : public ::testing::Test {
protected:
    // Adding to the end of a deque leaves references to its elements valid. With a vector, growth
    // would move the listeners and break both the returned references and the pointers held by the
    // bus.
    Listener& Make(const std::string& name) { return m_Listeners.emplace_back(name, m_Journal); }

    EventSystem m_Bus;
    std::vector<std::string> m_Journal;
    std::deque<Listener> m_Listeners;
    testing_support::CapturedLog m_Log;
};

TEST_F(EventSystemTest, ListenersRunInRegistrationOrderWithTheArguments) {
    Listener &a = Make("a"), &b = Make("b");
    EXPECT_TRUE(m_Bus.Register(EventID::Success, a.AsListener()));
    EXPECT_TRUE(m_Bus.Register(0, b.AsListener())); // the integer of Success
    EXPECT_TRUE(m_Bus.Send(EventID::Success));
    EXPECT_TRUE(m_Bus.Send(0, ObjectArray{1}));
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"a:0", "b:0", "a:0+", "b:0+"}));
}

TEST_F(EventSystemTest, DuplicateIsRefusedWithTheKeysText) {
    Listener& a = Make("a");
    struct Case {
        std::function<bool()> registerTwice;
        std::string warning;
    };
    // Keys with a known name are reported by that name. A plain integer, or an enum value without
    // a name such as 99, is reported as its number.
    const std::vector<Case> cases = {
        {[&] { return m_Bus.Register(EventID::RefreshGold, a.AsListener()); },
         "Already Register Same Event:RefreshGold"},
        {[&] { return m_Bus.Register(EngineEventID::BackKeyDown, a.AsListener()); },
         "Already Register Same Event:BackKeyDown"},
        {[&] { return m_Bus.Register(77, a.AsListener()); }, "Already Register Same Event:77"},
        {[&] { return m_Bus.Register(static_cast<EventID>(99), a.AsListener()); }, "Already Register Same Event:99"},
    };
    for (const Case& c : cases) {
        m_Log.Clear();
        EXPECT_TRUE(c.registerTwice());
        EXPECT_FALSE(c.registerTwice());
        EXPECT_EQ(m_Log.Lines(engine::LogChannel::Warning), std::vector<std::string>{c.warning});
    }
    m_Bus.Send(EventID::RefreshGold);
    // RefreshGold has the value 20, and the single entry shows that the refused second
    // registration left no extra listener.
    EXPECT_EQ(m_Journal, std::vector<std::string>{"a:20"});
}

TEST_F(EventSystemTest, EmptyListenerIsRefused) {
    EXPECT_FALSE(m_Bus.Register(EventID::Test, OnEvent()));
    EXPECT_EQ(m_Log.Lines(engine::LogChannel::Error), std::vector<std::string>{"Register Empty Listener:Test"});
    // The refused registration must not create an entry for the key either, or this send would
    // return true.
    EXPECT_FALSE(m_Bus.Send(EventID::Test));
}

TEST_F(EventSystemTest, OneListenerOnTwoKeys) {
    Listener& a = Make("a");
    m_Bus.Register(EventID::Reborn, a.AsListener());
    m_Bus.Register(EngineEventID::OnDateUpdate, a.AsListener());
    m_Bus.Send(EventID::Reborn);
    m_Bus.Send(EngineEventID::OnDateUpdate);
    // Both enums feed one integer key space, so their values must not overlap: Reborn is 40 and
    // OnDateUpdate is 1000011.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"a:40", "a:1000011"}));
}

TEST_F(EventSystemTest, SendResultTellsWhetherTheKeyWasEverRegistered) {
    Listener& a = Make("a");
    EXPECT_FALSE(m_Bus.Send(EventID::False));
    m_Bus.UnRegister(EventID::False, a.AsListener()); // absent: silent
    m_Bus.Register(EventID::False, a.AsListener());
    m_Bus.UnRegister(EventID::False, a.AsListener());
    // The result says whether the key has an entry, not whether anyone was called: it stays true
    // after the only listener has gone.
    EXPECT_TRUE(m_Bus.Send(EventID::False));
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_TRUE(m_Log.Lines().empty());
}

// Changes made by the listener in the middle of three, during one send, and what that
// send and the next one reach.
TEST_F(EventSystemTest, ChangesDuringASend) {
    struct Case {
        const char* name;
        std::function<void(EventSystem&, Listener& a, Listener& b, Listener& c, Listener& d)> middleAction;
        std::vector<std::string> firstSend, secondSend;
    };
    // A listener removed before its turn is skipped in the running send, and one added during the
    // send is still reached by it. A reset is different: the running send finishes its list, and
    // the next one finds nobody.
    const std::vector<Case> cases = {
        {"removes itself",
         [](EventSystem& bus, Listener&, Listener& b, Listener&, Listener&) { bus.UnRegister(1, b.AsListener()); },
         {"a:1", "b:1", "c:1"},
         {"a:1", "c:1"}},
        {"removes the next",
         [](EventSystem& bus, Listener&, Listener&, Listener& c, Listener&) { bus.UnRegister(1, c.AsListener()); },
         {"a:1", "b:1"},
         {"a:1", "b:1"}},
        {"removes an earlier one",
         [](EventSystem& bus, Listener& a, Listener&, Listener&, Listener&) { bus.UnRegister(1, a.AsListener()); },
         {"a:1", "b:1", "c:1"},
         {"b:1", "c:1"}},
        {"adds one",
         [](EventSystem& bus, Listener&, Listener&, Listener&, Listener& d) { bus.Register(1, d.AsListener()); },
         {"a:1", "b:1", "c:1", "d:1"},
         {"a:1", "b:1", "c:1", "d:1"}},
        {"removes itself and the next",
         [](EventSystem& bus, Listener&, Listener& b, Listener& c, Listener&) {
             // Removing the current listener and its successor together must not make the send
             // step onto a removed entry.
             bus.UnRegister(1, b.AsListener());
             bus.UnRegister(1, c.AsListener());
         },
         {"a:1", "b:1"},
         {"a:1"}},
        {"removes itself and the rest, then adds one",
         [](EventSystem& bus, Listener&, Listener& b, Listener& c, Listener& d) {
             bus.UnRegister(1, b.AsListener());
             bus.UnRegister(1, c.AsListener());
             bus.Register(1, d.AsListener());
         },
         {"a:1", "b:1", "d:1"},
         {"a:1", "d:1"}},
        {"resets the bus",
         [](EventSystem& bus, Listener&, Listener&, Listener&, Listener&) { bus.OnCacheReset(); },
         {"a:1", "b:1", "c:1"},
         {}},
    };
    for (const Case& c : cases) {
        // A fresh bus for each case keeps listeners left from earlier cases out of this one.
        EventSystem bus;
        m_Journal.clear();
        Listener &a = Make("a"), &b = Make("b"), &l = Make("c"), &d = Make("d");
        // The change is made once, so the second send shows the state the first one left behind.
        bool acted = false;
        b.action = [&] {
            if (acted) return;
            acted = true;
            c.middleAction(bus, a, b, l, d);
        };
        // The fourth listener is left out here; only the cases that add one register it.
        for (Listener* listener : {&a, &b, &l}) bus.Register(1, listener->AsListener());
        bus.Send(1);
        EXPECT_EQ(m_Journal, c.firstSend) << c.name;
        m_Journal.clear();
        bus.Send(1);
        EXPECT_EQ(m_Journal, c.secondSend) << c.name;
    }
}

TEST_F(EventSystemTest, NestedSendsCompleteBeforeTheOuterGoesOn) {
    Listener &a = Make("a"), &b = Make("b"), &inner = Make("inner"), &again = Make("again");
    a.action = [&] { m_Bus.Send(2); };
    inner.action = [&] {
        // Stops the recursion. The journal holds a:1, inner:2 when inner first checks, so 2 < 4
        // and it sends again. That adds a:1, inner:2, and the second check sees 4 and stops. The
        // sends then finish from the inside out, giving again:2, b:1, again:2, b:1.
        if (m_Journal.size() < 4) m_Bus.Send(1); // the same key once more, from inside
    };
    m_Bus.Register(1, a.AsListener());
    m_Bus.Register(1, b.AsListener());
    m_Bus.Register(2, inner.AsListener());
    m_Bus.Register(2, again.AsListener());
    m_Bus.Send(1);
    EXPECT_EQ(m_Journal,
              (std::vector<std::string>{"a:1", "inner:2", "a:1", "inner:2", "again:2", "b:1", "again:2", "b:1"}));
}

TEST_F(EventSystemTest, ListenerExceptionEndsTheSendAndReachesTheSender) {
    Listener &a = Make("a"), &b = Make("b");
    a.action = [] { throw std::runtime_error("listener failed"); };
    m_Bus.Register(1, a.AsListener());
    m_Bus.Register(1, b.AsListener());
    EXPECT_THROW(m_Bus.Send(1), std::runtime_error);
    // The second listener never runs, because the exception leaves the send at the first.
    EXPECT_EQ(m_Journal, std::vector<std::string>{"a:1"});
}

TEST_F(EventSystemTest, LambdasWithAKeyCanBeRemoved) {
    int calls = 0;
    int owner = 0;
    m_Bus.Register(1, OnEvent(CallbackKey{&owner, 1}, [&calls](std::int32_t, const ObjectArray&) { ++calls; }));
    // Lambdas cannot be compared, so the key identifies the listener: a different body with the
    // same key removes the first one.
    m_Bus.UnRegister(1, OnEvent(CallbackKey{&owner, 1}, [](std::int32_t, const ObjectArray&) {}));
    m_Bus.Send(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(EventSystemTest, ManyListenersRemovingThemselvesAllRunOnce) {
    std::vector<int> calls(2000, 0);
    std::vector<OnEvent> listeners;
    for (int i = 0; i < 2000; ++i) {
        listeners.push_back(
            OnEvent(CallbackKey{this, static_cast<std::uintptr_t>(i)}, [&, i](std::int32_t, const ObjectArray&) {
                ++calls[i];
                // The vector is filled completely before the first send, so indexing it from
                // inside a call is valid.
                m_Bus.UnRegister(5, listeners[i]);
            }));
    }
    for (auto& listener : listeners) m_Bus.Register(5, listener);
    m_Bus.Send(5);
    m_Bus.Send(5);
    // Only entries equal to 1 count. A listener skipped during the removals would show 0, and one
    // that survived its own removal would show 2.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), 1), 2000);
}

TEST_F(EventSystemTest, PooledBusComesBackEmpty) {
    Listener& a = Make("a");
    auto& pool = TSingleton<ObjectPool<EventSystem>>::S();
    auto bus = pool.Allocate();
    bus->Register(3, a.AsListener());
    pool.Recycle(bus);
    auto again = pool.Allocate();
    EXPECT_EQ(again, bus);
    // False means the key itself is gone, which is stronger than unregistering, where the key is
    // still remembered.
    EXPECT_FALSE(again->Send(3));
}

TEST_F(EventSystemTest, GlobalBusIsTheSingleton) { EXPECT_EQ(&TSingleton<EventSystem>::S(), &EventSystem::S()); }

TEST_F(EventSystemTest, RegisterHelperDropsExactlyItsOwnNewestFirst) {
    Listener &a = Make("a"), &b = Make("b"), &other = Make("other");
    m_Bus.Register(1, other.AsListener());
    EventRegisterHelper helper(&m_Bus);
    EXPECT_TRUE(helper.Register(1, a.AsListener()));
    EXPECT_TRUE(helper.Register(EventID::CutDown, b.AsListener()));
    EXPECT_FALSE(helper.Register(1, other.AsListener())); // refused by the bus, so not recorded
    // If the refused registration had been recorded, this call would also remove the listener that
    // was registered directly on the bus.
    helper.UnRegisterAll();
    m_Bus.Send(1);
    m_Bus.Send(EventID::CutDown);
    EXPECT_EQ(m_Journal, std::vector<std::string>{"other:1"});

    helper.Register(1, a.AsListener());
    helper.OnCacheReset();
    // A reset drops the helper's registrations and also its bus, so later calls to Register return
    // false until it has one again.
    EXPECT_EQ(helper.eventSystem(), nullptr);
    m_Journal.clear();
    m_Bus.Send(1);
    EXPECT_EQ(m_Journal, std::vector<std::string>{"other:1"});
    EXPECT_FALSE(helper.Register(1, a.AsListener()));
}

} // namespace
} // namespace QX
