#pragma once
// Conversions between clock time, tick counts, millisecond time stamps and short duration
// texts, and a once-a-day check kept in the preference store. Time stamps are decimal texts
// of milliseconds since midnight of 1 January 1970 on the local clock.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateTime.h"
#include "framework/Preferences.h"
#include "framework/WallClock.h"

namespace QX {

class TimeHelper {
public:
    // The date-time of a decimal tick count; the largest date-time for an empty or unreadable text.
    static DateTime TicksToDateTime(std::string_view target);
    // Whole seconds from the tick count in target to now; 2147483647 for an empty or unreadable text.
    static std::int32_t PassSecond(std::string_view target, const WallClock& clock = WallClock::System());
    static TimeSpan GetSurplusTime(DateTime targetTime, const WallClock& clock = WallClock::System());
    static TimeSpan GetPastTime(DateTime targetTime, const WallClock& clock = WallClock::System());
    // Calendar-day tests against the local date: the whole date counts, so the same day of
    // another month is not today and the last day of a month is yesterday on the 1st.
    static bool IsToday(DateTime targetTime, const WallClock& clock = WallClock::System());
    static bool IsYesterday(DateTime targetTime, const WallClock& clock = WallClock::System());
};

namespace Helper {
// The current UTC time in whole seconds since year 1.
std::int64_t GetCurrentTimeSecond(const WallClock& clock = WallClock::System());
} // namespace Helper

namespace GameExtensions {

inline constexpr std::int64_t Jan1st1970Ms = DateTime::UnixEpochTicks;
inline constexpr std::string_view kNewDayKey = "lastsignstr--12354371";

std::int64_t CurrentTimeMillis(const WallClock& clock = WallClock::System());
std::string GetTimeStamp(const WallClock& clock = WallClock::System());
DateTime GetTimeFromTimestamp(std::string_view timestamp);
std::int64_t GetSecFromTimestamps(std::string_view timestamp, const WallClock& clock = WallClock::System());
std::string GetTimeStampAfterSec(std::string_view timestamp, std::int64_t sec);

// "12 hours" from 12 hours on, else "5hours", "3minutes" or "59seconds".
std::string Second2NormalTime(std::int64_t time);
// "05s", "01:05" or "01:00:05"; empty for 0.
std::string Second2NormalTimeDetial(std::int64_t time);

// True once per local calendar day; the day is kept under "lastsignstr--12354371".
bool CheckIsNewDay(IPreferences& preferences, const WallClock& clock = WallClock::System());

} // namespace GameExtensions

} // namespace QX
