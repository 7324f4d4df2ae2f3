/*
 * Checks calendar arithmetic, the reading of tick and time stamp texts, and duration texts against
 * a clock that stands still until a test sets it, so expected values are exact. Ticks go into the
 * helpers as decimal text and the fixed clock supplies the present moment. Unusable text shows up
 * as a fallback value and, for some inputs, as a warning in the captured log. The new-day check is
 * the one helper here that keeps state between calls, in a preferences fake.
 */
#include "framework/TimeHelper.h"

#include <gtest/gtest.h>

#include "tests/support/ClockAndPreferenceFakes.h"
#include "tests/support/CapturedLog.h"

namespace QX {
namespace {

// TimeSpan takes ticks, so the spans below are written as a number of seconds times this factor.
constexpr std::int64_t kSecond = DateTime::TicksPerSecond;
const DateTime kNoon = DateTime::FromDate(2026, 3, 1) + TimeSpan(12 * 3600 * kSecond);

TEST(DateTimeTest, CalendarFieldsAndText) {
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).Ticks(), 0);
    // The 23 added hours must not move a calendar field, and Date() must drop them. 2024 is a leap
    // year, so 31 December is day 366.
    DateTime leap = DateTime::FromDate(2024, 12, 31) + TimeSpan(kSecond * 3600 * 23);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 12u);
    EXPECT_EQ(leap.Day(), 31u);
    EXPECT_EQ(leap.DayOfYear(), 366u);
    EXPECT_EQ(leap.Date(), DateTime::FromDate(2024, 12, 31));
    EXPECT_EQ(leap.ToShortDateText(), "2024-12-31");
    EXPECT_EQ(DateTime::MaxValue().ToShortDateText(), "9999-12-31");
    EXPECT_EQ(DateTime::ParseShortDate("0005-02-03"), DateTime::FromDate(5, 2, 3));
    // Parsing demands padded digits, dashes and a date that exists: 2024-02-30 fails even in a
    // leap year, and year 0000 lies below the first year.
    for (const char* bad : {"", "2024-2-3", "2024-02-30", "20240203", "2024-13-01", "0000-01-01", "2024-0a-01"}) {
        EXPECT_FALSE(DateTime::ParseShortDate(bad)) << bad;
    }
}

TEST(TimeHelperTest, TickTexts) {
    testing_support::CapturedLog log;
    test::FixedClock clock(kNoon.Ticks());
    std::string tenSecondsAgo = std::to_string(kNoon.Ticks() - 10 * kSecond);
    EXPECT_EQ(TimeHelper::PassSecond(tenSecondsAgo, clock), 10);
    // Fractions are cut toward zero on both sides: ten seconds and one tick ago gives 10, and one
    // tick short of ten seconds ahead gives -9, where rounding down would give -10.
    EXPECT_EQ(TimeHelper::PassSecond(std::to_string(kNoon.Ticks() - 10 * kSecond - 1), clock), 10);
    EXPECT_EQ(TimeHelper::PassSecond(std::to_string(kNoon.Ticks() + 10 * kSecond - 1), clock), -9);
    EXPECT_EQ(TimeHelper::PassSecond("", clock), 2147483647);
    EXPECT_EQ(TimeHelper::PassSecond("0", clock), 2147483647); // more seconds than fit
    EXPECT_EQ(TimeHelper::TicksToDateTime(tenSecondsAgo).Ticks(), kNoon.Ticks() - 10 * kSecond);
    EXPECT_EQ(TimeHelper::TicksToDateTime(""), DateTime::MaxValue());
    // Checked before the first malformed text goes in, because the log keeps its lines; this shows
    // that empty text falls back without a warning.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(TimeHelper::TicksToDateTime("soon"), DateTime::MaxValue());
    // A negative count is turned down and logged just like text that is no number.
    EXPECT_EQ(TimeHelper::PassSecond("-5", clock), 2147483647);
    EXPECT_EQ(log.Lines(engine::LogChannel::Warning),
              (std::vector<std::string>{"Not A Tick Count:soon", "Not A Tick Count:-5"}));
}

TEST(TimeHelperTest, Durations) {
    test::FixedClock clock(kNoon.Ticks());
    DateTime later = kNoon + TimeSpan(90 * kSecond);
    // Surplus is target minus now and past is now minus target, so one target gives opposite
    // signs.
    EXPECT_EQ(TimeHelper::GetSurplusTime(later, clock), TimeSpan(90 * kSecond));
    EXPECT_EQ(TimeHelper::GetPastTime(later, clock), TimeSpan(-90 * kSecond));
}

TEST(TimeHelperTest, TodayAndYesterdayCompareWholeDates) {
    test::FixedClock clock(kNoon.Ticks()); // 2026-03-01 12:00
    struct Case {
        DateTime target;
        bool today, yesterday;
    };
    // Dates are compared, not distances: 28 February 23:00 is only 13 hours before the clock yet
    // counts as yesterday, while the last tick of 1 March is still today. Yesterday also lies
    // across a month end here.
    const std::vector<Case> cases = {
        {DateTime::FromDate(2026, 3, 1), true, false},
        {DateTime::FromDate(2026, 3, 1) + TimeSpan(DateTime::TicksPerDay - 1), true, false},
        {DateTime::FromDate(2026, 2, 28) + TimeSpan(23 * 3600 * kSecond), false, true},
        {DateTime::FromDate(2026, 2, 1), false, false}, // the same day of another month
        {DateTime::FromDate(2025, 3, 1), false, false},
        {DateTime::FromDate(2026, 3, 2), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeHelper::IsToday(c.target, clock), c.today) << c.target.ToShortDateText();
        EXPECT_EQ(TimeHelper::IsYesterday(c.target, clock), c.yesterday) << c.target.ToShortDateText();
    }
}

TEST(TimeHelperTest, CurrentSecondIsUtc) {
    test::FixedClock clock(kNoon.Ticks(), 2 * 3600 * kSecond); // local is two hours ahead
    // The result counts seconds from tick zero, not from the Unix epoch. Local noon with a
    // two-hour offset is 10:00 UTC, hence 7200 seconds less.
    EXPECT_EQ(Helper::GetCurrentTimeSecond(clock), kNoon.Ticks() / kSecond - 7200);
}

TEST(TimeHelperTest, TimeStamps) {
    // 1500.5 milliseconds after the epoch. CurrentTimeMillis cuts the half off, while GetTimeStamp
    // rounds to the nearest and sends halves to the even number: 1501.5 becomes 1502, but one tick
    // less gives 1501.
    test::FixedClock clock(DateTime::UnixEpochTicks + 1'500 * DateTime::TicksPerMillisecond + 5'000);
    EXPECT_EQ(GameExtensions::CurrentTimeMillis(clock), 1500);
    EXPECT_EQ(GameExtensions::GetTimeStamp(clock), "1500"); // 1500.5 goes to the even neighbour
    clock.Set(DateTime::UnixEpochTicks + 1'501 * DateTime::TicksPerMillisecond + 5'000);
    EXPECT_EQ(GameExtensions::GetTimeStamp(clock), "1502");
    clock.Set(DateTime::UnixEpochTicks + 1'501 * DateTime::TicksPerMillisecond + 4'999);
    EXPECT_EQ(GameExtensions::GetTimeStamp(clock), "1501");

    EXPECT_EQ(GameExtensions::GetTimeFromTimestamp("86400000"), DateTime::FromDate(1970, 1, 2));
    clock.Set(DateTime::FromDate(1970, 1, 2).Ticks() + 65 * kSecond);
    EXPECT_EQ(GameExtensions::GetSecFromTimestamps("86400000", clock), 65);
    // The stamp is in milliseconds and the addition in seconds: 1000 + 5 * 1000 = 6000.
    EXPECT_EQ(GameExtensions::GetTimeStampAfterSec("1000", 5), "6000");

    testing_support::CapturedLog log;
    // An unreadable stamp falls back to the epoch, unlike an unreadable tick count, which falls
    // back to the largest date.
    EXPECT_EQ(GameExtensions::GetTimeFromTimestamp("x1"), DateTime::FromDate(1970, 1, 1));
    EXPECT_EQ(log.Lines(engine::LogChannel::Warning), std::vector<std::string>{"Not A Time Stamp:x1"});
}

TEST(TimeHelperTest, DurationTexts) {
    struct Case {
        std::int64_t seconds;
        const char* coarse;
        const char* detail;
    };
    // The coarse text keeps the largest whole unit and stays at "12 hours" from 43200 seconds on.
    // The detailed text does not wrap at a day: 100000 = 27 * 3600 + 46 * 60 + 40.
    const std::vector<Case> cases = {
        {0, "0seconds", ""},
        {5, "5seconds", "05s"},
        {59, "59seconds", "59s"},
        {60, "1minutes", "01:00"},
        {65, "1minutes", "01:05"},
        {3600, "1hours", "01:00:00"},
        {3605, "1hours", "01:00:05"},
        {43199, "11hours", "11:59:59"},
        {43200, "12 hours", "12:00:00"},
        {100000, "12 hours", "27:46:40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameExtensions::Second2NormalTime(c.seconds), c.coarse) << c.seconds;
        EXPECT_EQ(GameExtensions::Second2NormalTimeDetial(c.seconds), c.detail) << c.seconds;
    }
}

TEST(TimeHelperTest, NewDayOncePerDay) {
    test::MemoryPreferences preferences;
    test::FixedClock clock(kNoon.Ticks());
    // With nothing stored yet, the first call counts as a new day and stores the date; the second
    // finds that date and answers false.
    EXPECT_TRUE(GameExtensions::CheckIsNewDay(preferences, clock));
    EXPECT_EQ(preferences.GetString("lastsignstr--12354371", ""), "2026-03-01");
    EXPECT_FALSE(GameExtensions::CheckIsNewDay(preferences, clock));
    clock.Set(DateTime::FromDate(2026, 3, 2).Ticks()); // just past midnight
    EXPECT_TRUE(GameExtensions::CheckIsNewDay(preferences, clock));
    EXPECT_EQ(preferences.GetString("lastsignstr--12354371", ""), "2026-03-02");
    clock.Set(DateTime::FromDate(2026, 3, 1).Ticks()); // the clock went back
    // The stored date is now later than the clock's, so a date that merely differs is not enough:
    // it has to be later.
    EXPECT_FALSE(GameExtensions::CheckIsNewDay(preferences, clock));

    // With the stored date in another form, the check answers false and leaves the text exactly as
    // it was.
    preferences.SetString("lastsignstr--12354371", "3/1/2026");
    EXPECT_FALSE(GameExtensions::CheckIsNewDay(preferences, clock));
    EXPECT_EQ(preferences.GetString("lastsignstr--12354371", ""), "3/1/2026");
}

} // namespace
} // namespace QX
