#include "framework/DateTime.h"

#include <charconv>
#include <cstdio>

namespace QX {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = sys_days(year(1) / January / 1);

} // namespace

DateTime DateTime::FromDate(int y, unsigned m, unsigned d) {
    sys_days day = sys_days(year(y) / month(m) / std::chrono::day(d));
    return DateTime((day - kFirstDay).count() * TicksPerDay);
}

year_month_day DateTime::Civil() const { return year_month_day(kFirstDay + days(m_Ticks / TicksPerDay)); }

int DateTime::Year() const { return static_cast<int>(Civil().year()); }
unsigned DateTime::Month() const { return static_cast<unsigned>(Civil().month()); }
unsigned DateTime::Day() const { return static_cast<unsigned>(Civil().day()); }

unsigned DateTime::DayOfYear() const {
    year_month_day civil = Civil();
    return static_cast<unsigned>((sys_days(civil) - sys_days(civil.year() / January / 1)).count()) + 1;
}

std::string DateTime::ToShortDateText() const {
    year_month_day civil = Civil();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(civil.year()),
                  static_cast<unsigned>(civil.month()), static_cast<unsigned>(civil.day()));
    return text;
}

std::optional<DateTime> DateTime::ParseShortDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&text](std::size_t at, std::size_t length, int& value) {
        auto result = std::from_chars(text.data() + at, text.data() + at + length, value);
        return result.ec == std::errc() && result.ptr == text.data() + at + length;
    };
    int y = 0, m = 0, d = 0;
    if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d)) return std::nullopt;
    year_month_day civil = year(y) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(d));
    if (y < 1 || !civil.ok()) return std::nullopt;
    return FromDate(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
}

} // namespace QX
