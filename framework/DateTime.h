#pragma once
// A calendar date and time of day as ticks of 100 ns since midnight of 1 January of year 1,
// without a time zone; durations are TimeSpan values in the same ticks.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QX {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01

    constexpr DateTime() = default;
    // Ticks outside 0 to MaxTicks are clamped into it.
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    static DateTime FromDate(int year, unsigned month, unsigned day);
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    unsigned Month() const;
    unsigned Day() const;
    unsigned DayOfYear() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TicksPerDay); }

    // The one culture-free date text stored in preferences: "yyyy-MM-dd".
    std::string ToShortDateText() const;
    static std::optional<DateTime> ParseShortDate(std::string_view text);

    friend constexpr TimeSpan operator-(DateTime left, DateTime right) {
        return TimeSpan(left.m_Ticks - right.m_Ticks);
    }
    friend constexpr DateTime operator+(DateTime time, TimeSpan span) { return DateTime(time.m_Ticks + span.count()); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    std::chrono::year_month_day Civil() const;

    std::int64_t m_Ticks = 0;
};

} // namespace QX
