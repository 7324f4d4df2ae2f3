/*
 * Turns texts and clock readings into dates, spans, stamps and short labels. Texts pass through
 * one of two readers first: tick counts are range-checked and may be missing, while millisecond
 * stamps fall back to 0. Apart from GetCurrentTimeSecond, which reads UTC, the functions that take
 * a clock use its local ticks, so values from the two sides must not be mixed. CheckIsNewDay is
 * the one function here that changes stored state.
 */
#include "framework/TimeHelper.h"

#include <cmath>
#include <limits>

#include "framework/Format.h"
#include "framework/Log.h"
#include "framework/NumberParse.h"

namespace QX {
namespace {

DateTime LocalNow(const WallClock& clock) { return DateTime(clock.LocalTicks()); }

std::optional<std::int64_t> ReadTicks(std::string_view target) {
    // An empty text counts as "no value" and is not logged, unlike a text that fails to parse.
    if (target.empty()) return std::nullopt;
    std::optional<std::int64_t> ticks = TryParseInt64(target);
    // The range check lets callers build a DateTime or subtract the count without looking at it
    // again.
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks) {
        Log::w("Not A Tick Count:{0}", target);
        return std::nullopt;
    }
    return ticks;
}

std::int64_t ReadMilliseconds(std::string_view timestamp) {
    std::optional<std::int64_t> milliseconds = TryParseInt64(timestamp);
    if (!milliseconds) {
        Log::w("Not A Time Stamp:{0}", timestamp);
        // With 0 the callers carry on from the epoch: GetTimeFromTimestamp gives 1 January 1970,
        // and GetTimeStampAfterSec gives just the added seconds in milliseconds.
        return 0;
    }
    return *milliseconds;
}

} // namespace

DateTime TimeHelper::TicksToDateTime(std::string_view target) {
    std::optional<std::int64_t> ticks = ReadTicks(target);
    return ticks ? DateTime(*ticks) : DateTime::MaxValue();
}

std::int32_t TimeHelper::PassSecond(std::string_view target, const WallClock& clock) {
    std::optional<std::int64_t> ticks = ReadTicks(target);
    if (!ticks) return std::numeric_limits<std::int32_t>::max();
    // Division cuts towards zero, so 19999999 ticks are 1 second. A target in the future gives a
    // negative result.
    std::int64_t seconds = (clock.LocalTicks() - *ticks) / DateTime::TicksPerSecond;
    // The result is clamped before narrowing, because 32 bits hold only about 68 years of seconds.
    // A target of "0" lies some two thousand years back and gives 2147483647.
    if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

TimeSpan TimeHelper::GetSurplusTime(DateTime targetTime, const WallClock& clock) {
    // Positive while the target lies ahead and negative once it has passed; GetPastTime has the
    // opposite sign.
    return targetTime - LocalNow(clock);
}

TimeSpan TimeHelper::GetPastTime(DateTime targetTime, const WallClock& clock) { return LocalNow(clock) - targetTime; }

bool TimeHelper::IsToday(DateTime targetTime, const WallClock& clock) {
    return targetTime.Date() == LocalNow(clock).Date();
}

bool TimeHelper::IsYesterday(DateTime targetTime, const WallClock& clock) {
    // Comparing midnights makes the time of day irrelevant: 23:59 yesterday and 00:01 today are
    // two minutes apart but still differ by exactly one day.
    return LocalNow(clock).Date() - targetTime.Date() == TimeSpan(DateTime::TicksPerDay);
}

std::int64_t Helper::GetCurrentTimeSecond(const WallClock& clock) {
    return clock.UtcTicks() / DateTime::TicksPerSecond;
}

namespace GameExtensions {

std::int64_t CurrentTimeMillis(const WallClock& clock) {
    // The fraction is cut here but rounded in GetTimeStamp, so one reading can give two values:
    // 15000 ticks after the epoch are 1 here and "2" there.
    return (clock.LocalTicks() - Jan1st1970Ms) / DateTime::TicksPerMillisecond;
}

std::string GetTimeStamp(const WallClock& clock) {
    // The cast comes before the division, which keeps the fraction that the rounding below needs.
    double milliseconds = static_cast<double>(clock.LocalTicks() - Jan1st1970Ms) / DateTime::TicksPerMillisecond;
    // Halves go to the even neighbour.
    return std::to_string(static_cast<std::int64_t>(std::nearbyint(milliseconds)));
}

DateTime GetTimeFromTimestamp(std::string_view timestamp) {
    return DateTime(Jan1st1970Ms + ReadMilliseconds(timestamp) * DateTime::TicksPerMillisecond);
}

std::int64_t GetSecFromTimestamps(std::string_view timestamp, const WallClock& clock) {
    // Both sides are on the local clock, so no offset has to be applied. A stamp in the future
    // gives negative seconds.
    TimeSpan passed = DateTime(clock.LocalTicks()) - GetTimeFromTimestamp(timestamp);
    return passed.count() / DateTime::TicksPerSecond;
}

std::string GetTimeStampAfterSec(std::string_view timestamp, std::int64_t sec) {
    return std::to_string(ReadMilliseconds(timestamp) + sec * 1000);
}

std::string Second2NormalTime(std::int64_t time) {
    if (time >= 43200) return "12 hours";
    // The operators run left to right: 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds. Only
    // the largest unit above zero is returned, here "1hours".
    std::int64_t hours = time / 3600, minutes = time % 3600 / 60, seconds = time % 60;
    if (hours > 0) return std::to_string(hours) + "hours";
    if (minutes > 0) return std::to_string(minutes) + "minutes";
    return std::to_string(seconds) + "seconds";
}

std::string Second2NormalTimeDetial(std::int64_t time) {
    std::int64_t hours = time / 3600, minutes = time % 3600 / 60, seconds = time % 60;
    std::string h = Format("{0:00}", hours), m = Format("{0:00}", minutes), s = Format("{0:00}", seconds);
    // Leading units that are zero are dropped, while later ones stay: 3725 gives "01:02:05" and
    // 3600 gives "01:00:00".
    if (hours > 0) return Format("{0}:{1}:{2}", h, m, s);
    if (minutes > 0) return Format("{0}:{1}", m, s);
    if (seconds > 0) return Format("{0}s", s);
    return "";
}

bool CheckIsNewDay(IPreferences& preferences, const WallClock& clock) {
    DateTime today = DateTime(clock.LocalTicks()).Date();
    // With no day stored yet, the first call counts as a new day and stores it.
    if (!preferences.HasKey(kNewDayKey)) {
        preferences.SetString(kNewDayKey, today.ToShortDateText());
        return true;
    }
    std::optional<DateTime> stored = DateTime::ParseShortDate(preferences.GetString(kNewDayKey, ""));
    if (!stored) return false;
    // At least one full day must have passed since the stored date. If the clock was set back, the
    // difference is negative, the answer is false and the stored day stays.
    if ((today - *stored).count() < DateTime::TicksPerDay) return false;
    preferences.SetString(kNewDayKey, today.ToShortDateText());
    return true;
}

} // namespace GameExtensions

} // namespace QX
