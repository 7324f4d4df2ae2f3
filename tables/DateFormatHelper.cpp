/*
 * Turns lengths of time in seconds, and day numbers, into short display texts. The 64-bit methods
 * split the length with Parts, choose a layout by its largest non-zero unit and fill it with
 * numbers and, apart from the clock form, unit words from TDLanguageTable. Day numbers pass from
 * FormatDateDayNum through FormatCaseDayNum to FormatCaseOneToTen, which supplies one number word
 * at a time. Nothing is kept between calls, but the language table must be parsed first, or the
 * words come out as their keys.
 */
#include "tables/DateFormatHelper.h"

#include <array>

#include "framework/Format.h"
#include "tables/TDLanguageTable.h"

namespace QX {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;

// The parts of a duration and the largest unit that is not zero.
struct Parts {
    enum class Unit { Day, Hour, Minute, Second };
    std::int64_t days, hours, minutes, seconds;
    Unit largest;

    // Each remainder drops the larger units: 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds.
    // The tests for `largest` run from the top, so 86400 is Day although its other parts are 0.
    explicit Parts(std::int64_t t)
        : days(t / kDay),
          hours((t % kDay) / kHour),
          minutes((t % kHour) / kMinute),
          seconds(t % kMinute),
          largest(t >= kDay              ? Unit::Day
                  : t % kDay >= kHour    ? Unit::Hour
                  : t % kHour >= kMinute ? Unit::Minute
                                         : Unit::Second) {}
};

std::string Word(const char* key) { return TDLanguageTable::Get(key); }

// The four values of the two largest units, as the "...OutTwo" texts show them; below a
// minute they are minutes and seconds. `hourWord` is the unit word for hours.
FormatArgs TwoUnits(const Parts& p, const char* hourWord) {
    switch (p.largest) {
    case Parts::Unit::Day: return {p.days, Word("Day"), p.hours, Word(hourWord)};
    case Parts::Unit::Hour: return {p.hours, Word(hourWord), p.minutes, Word("Minute")};
    // Seconds share this case with minutes, so 45 gives 0 minutes and 45 seconds.
    default: return {p.minutes, Word("Minute"), p.seconds, Word("Second")};
    }
}

} // namespace

// Days are not padded: 93784 gives "1:02". The text does not say which units it holds, as 5400
// (hours and minutes) and 90 (minutes and seconds) both give "01:30".
std::string DateFormatHelper::FormatMaxUnitTimeOutTwo(std::int64_t timestamp) {
    const Parts p(timestamp);
    switch (p.largest) {
    case Parts::Unit::Day: return Format("{0}:{1:D2}", p.days, p.hours);
    case Parts::Unit::Hour: return Format("{0:D2}:{1:D2}", p.hours, p.minutes);
    default: return Format("{0:D2}:{1:D2}", p.minutes, p.seconds);
    }
}

std::string DateFormatHelper::FormatMaxUnitDayOutOne(std::int64_t timestamp) {
    const Parts p(timestamp);
    switch (p.largest) {
    case Parts::Unit::Day: return Format("{0}{1}", p.days, Word("Day"));
    case Parts::Unit::Hour: return Format("{0}{1}", p.hours, Word("Hours"));
    case Parts::Unit::Minute: return Format("{0}{1}", p.minutes, Word("Minute"));
    default: return Format("{0}{1}", p.seconds, Word("Second"));
    }
}

std::string DateFormatHelper::FormatMaxUnitDayOutTwo(std::int64_t timestamp) {
    return Format("{0}{1}{2}{3}", TwoUnits(Parts(timestamp), "Hours"));
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwo(std::int64_t timestamp) {
    // Colours the two numbers separately and leaves the unit words plain; the Ex form below puts
    // numbers and words in one coloured span.
    return Format("[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", TwoUnits(Parts(timestamp), "Hours"));
}

std::string DateFormatHelper::FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp) {
    return Format("[a1ee3e]{0}{1}{2}{3}[-]", TwoUnits(Parts(timestamp), "HoursEx"));
}

// Units below the largest are shown even at zero, so 86400 lists 1 day, 0 hours, 0 minutes and 0
// seconds.
std::string DateFormatHelper::FormatRemainTime(std::int64_t timestamp) {
    const Parts p(timestamp);
    switch (p.largest) {
    case Parts::Unit::Day:
        return Format("{0}{1}{2}{3}{4}{5}{6}{7}", p.days, Word("Day"), p.hours, Word("HoursEx"), p.minutes,
                      Word("Minute"), p.seconds, Word("Second"));
    case Parts::Unit::Hour:
        return Format("{0}{1}{2}{3}{4}{5}", p.hours, Word("HoursEx"), p.minutes, Word("Minute"), p.seconds,
                      Word("Second"));
    case Parts::Unit::Minute: return Format("{0}{1}{2}{3}", p.minutes, Word("Minute"), p.seconds, Word("Second"));
    default: return Format("{0}{1}", p.seconds, Word("Second"));
    }
}

std::string DateFormatHelper::FormatTime(std::int32_t seconds) {
    // Hours are not carried into days: 90000 gives "25:00:00".
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

std::string DateFormatHelper::FormatDateDayNum(std::int32_t dayNum) {
    if (dayNum == 1) return Word("UI_Summon_Today");
    if (dayNum == 2) return Word("UI_Summon_Tomorrow");
    // Day 1 is today, so the number shown is the days still to go: 5 puts the word for four into
    // the text.
    return TDLanguageTable::GetFormat("UI_Summon_Days", {FormatCaseDayNum(dayNum - 1)});
}

std::string DateFormatHelper::FormatCaseDayNum(std::int32_t dayNum) {
    if (dayNum <= 10) return Format("{0}", FormatCaseOneToTen(dayNum));
    const std::int32_t last = dayNum % 10;
    if (dayNum < 20) return Format("{0}{1}", FormatCaseOneToTen(10), FormatCaseOneToTen(last));
    // A round number ends in the word for ten: 20 gives "Two" "Ten", while 35 gives "Three"
    // "Five".
    return Format("{0}{1}", FormatCaseOneToTen(dayNum / 10), FormatCaseOneToTen(last == 0 ? 10 : last));
}

std::string DateFormatHelper::FormatCaseOneToTen(std::int32_t dayNum) {
    static constexpr std::array<const char*, 10> kWords = {"One", "Two",   "Three", "Four", "Five",
                                                           "Six", "Seven", "Eight", "Nine", "Ten"};
    if (dayNum < 1 || dayNum > 10) return {};
    return Word(kWords[static_cast<std::size_t>(dayNum - 1)]);
}

} // namespace QX
