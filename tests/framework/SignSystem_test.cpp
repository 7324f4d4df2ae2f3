/*
 * Checks how a daily sign-in streak follows from two stored preferences, the last claimed index
 * and the text of its day, compared with a replaceable clock. A SignState loads them when
 * constructed and again on Check, then offers an index to claim, or -1 for none. Moving the clock
 * alone is not enough: tests call Check afterwards, or send the date event that makes the system
 * reload.
 */
#include "framework/SignSystem.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/Preferences.h"
#include "framework/DateTime.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "tests/support/ClockAndPreferenceFakes.h"
#include "tests/support/HeadlessApp.h"

namespace QX {
namespace {

// Noon leaves half a day to either midnight, so whole-day offsets land well inside the intended
// date.
const std::int64_t kNoon = DateTime::FromDate(2026, 3, 10).Ticks() + DateTime::TicksPerDay / 2;

class SignSystemTest : public ::testing::Test {
protected:
    // The clock is replaced for the whole SignSystem, not per state. SetDay changes m_Clock later
    // and expects the system to notice, so the system must be given another clock before the
    // fixture's member is destroyed; the destructor body does that.
    SignSystemTest() { SignSystem::UseWallClock(m_Clock); }
    ~SignSystemTest() override { SignSystem::UseWallClock(WallClock::System()); }
    void SetDay(int dayOffset) { m_Clock.Set(kNoon + dayOffset * DateTime::TicksPerDay); }
    // Yields the same short date text that the system stores, so it serves both to plant a day and
    // to check one.
    static std::string DayText(int dayOffset) {
        return DateTime(kNoon + dayOffset * DateTime::TicksPerDay).ToShortDateText();
    }

    testsupport::HeadlessApp m_App;
    test::FixedClock m_Clock{kNoon};
};

TEST_F(SignSystemTest, TheStreakFollowsTheLastClaimDay) {
    struct Case {
        const char* what;
        std::optional<int> claimed;   // stored index
        std::optional<int> dayOffset; // stored day, relative to today
        const char* dayText;          // stored text in place of a day
        // -1 here means nothing can be claimed; in the next field it means no streak is being
        // continued.
        int offered;
        int last;
    };
    // The highest index is 6. A claim of 3 yesterday offers 4, while 6 yesterday has no successor
    // and goes back to 0 with the last index cleared to -1. A gap or an unreadable day also
    // restarts the streak.
    const Case cases[] = {
        {"claimed 3 yesterday", 3, -1, nullptr, 4, 3},
        {"claimed 6 yesterday: the cycle starts over", 6, -1, nullptr, 0, -1},
        {"claimed today", 2, 0, nullptr, -1, 2},
        {"a day in the future counts as today", 2, 5, nullptr, -1, 2},
        {"last claim two days ago", 4, -2, nullptr, 0, -1},
        {"an unreadable day", 4, std::nullopt, "tuesday", 0, -1},
        {"nothing stored", std::nullopt, std::nullopt, nullptr, 0, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The name is part of both preference keys, so a separate name per case keeps stored
        // values from leaking into the next one.
        const std::string name = "case" + std::to_string(n++);
        if (c.claimed) engine::Preferences::SetInt("signindex_key_" + name + "_1298", *c.claimed);
        if (c.dayOffset) engine::Preferences::SetString("sign_key_" + name + "_1298", DayText(*c.dayOffset));
        if (c.dayText) engine::Preferences::SetString("sign_key_" + name + "_1298", c.dayText);
        SignSystem::SignState state(name, 6);
        EXPECT_EQ(state.signAbleIndex(), c.offered) << c.what;
        EXPECT_EQ(state.lastSignIndex(), c.last) << c.what;
        EXPECT_EQ(state.isSignAble(), c.offered >= 0) << c.what;
    }
}

TEST_F(SignSystemTest, AFirstRunOffersDayZeroThenTomorrowDayOne) {
    SignSystem::SignState& week = SignSystem::S().weekSignState();
    EXPECT_EQ(week.signAbleIndex(), 0);
    // Reading the state has already stored index 0 with today's date, although Sign was never
    // called. The fallbacks differ from the expected values, so an absent key would fail here.
    EXPECT_EQ(engine::Preferences::GetInt("signindex_key_week_1298", -1), 0);
    EXPECT_EQ(engine::Preferences::GetString("sign_key_week_1298", ""), DayText(0));
    week.Check();
    EXPECT_FALSE(week.isSignAble()) << "a reload that day reads a claim of index 0 made today";
    SetDay(1);
    week.Check();
    EXPECT_EQ(week.signAbleIndex(), 1);
}

TEST_F(SignSystemTest, ClaimingStoresTodayAndRefusesASecondClaim) {
    SignSystem::SignState state("claims", 6);
    ASSERT_TRUE(state.Sign());
    EXPECT_EQ(state.lastSignIndex(), 0);
    EXPECT_FALSE(state.Sign());
    SetDay(1);
    state.Check();
    ASSERT_TRUE(state.Sign());
    EXPECT_EQ(state.lastSignIndex(), 1);
    SetDay(2);
    // Called without a Check on day 2: it closes that day but keeps the streak, so day 3 offers 1
    // + 1 = 2.
    state.Reset2NextSignDay();
    EXPECT_FALSE(state.isSignAble()) << "nothing before tomorrow";
    SetDay(3);
    state.Check();
    EXPECT_EQ(state.signAbleIndex(), 2);
    // Unlike the call above, this drops the streak and offers index 0 at once, on the same day.
    state.Reset();
    EXPECT_EQ(state.signAbleIndex(), 0);
}

TEST_F(SignSystemTest, ADateChangeReloadsTheWeekBeforeItIsAnnounced) {
    SignSystem::S().InitSignSystem();
    ASSERT_TRUE(SignSystem::S().weekSignState().Sign());
    // -2 is no index the state is expected to give, so a handler that never ran cannot pass for a
    // result.
    int seen = -2;
    EventSystem::S().Register(EngineEventID::OnSignStateChange, OnEvent([&](std::int32_t, const ObjectArray&) {
                                  // Reading inside the handler captures the state at the moment of
                                  // the announcement. If the event came before the reload,
                                  // yesterday's state would be seen instead of 1.
                                  seen = SignSystem::S().weekSignState().signAbleIndex();
                              }));
    SetDay(1);
    EventSystem::S().Send(EngineEventID::OnDateUpdate);
    EXPECT_EQ(seen, 1);
}

} // namespace
} // namespace QX
