#pragma once
// Forgiving conversions of table cells: a cell that does not parse reads as 0, false or
// zero vectors, never as an error. Numbers are read in the C locale.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace QX {

class CellParse {
public:
    // Blanks around the number are allowed; anything else that is not a whole number in
    // range (1.5, abc, an empty cell) gives 0.
    static std::int32_t String2Int(std::string_view value);
    static std::int64_t String2Int64(std::string_view value);
    static float String2Float(std::string_view value);
    // True for an integer above 0 or the word true in any letter case.
    static bool String2Bool(std::string_view value);
    // Parts split at `split`; a missing or unparsable part is 0.
    static engine::Vector2 String2Vector2(std::string_view value, char split = ',');
    static engine::Vector3 String2Vector3(std::string_view value, char split = ',');
    // False for the empty text and the placeholders "-1", "null", "Null" and "NULL".
    static bool IsConfigStringValid(std::string_view value);
};

} // namespace QX
