#pragma once
// Short texts of durations and day numbers: clock forms such as 03:25, numbers with the
// language table's unit words, colour-marked variants, and day words.
#include <cstdint>
#include <string>

namespace QX {

class DateFormatHelper {
public:
    static std::string FormatMaxUnitTimeOutTwo(std::int64_t timestamp);
    static std::string FormatMaxUnitDayOutOne(std::int64_t timestamp);
    static std::string FormatMaxUnitDayOutTwo(std::int64_t timestamp);
    static std::string FormatColorMaxUnitDayOutTwo(std::int64_t timestamp);
    static std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp);
    static std::string FormatRemainTime(std::int64_t timestamp);
    // Hours, minutes and seconds, each with at least two digits.
    static std::string FormatTime(std::int32_t seconds);
    // Today for 1, tomorrow for 2, otherwise the later-day text with the number in words.
    static std::string FormatDateDayNum(std::int32_t dayNum);
    // A number in number words ("Ten" "Two" for 12); empty below 1.
    static std::string FormatCaseDayNum(std::int32_t dayNum);

private:
    static std::string FormatCaseOneToTen(std::int32_t dayNum);
};

} // namespace QX
