/*
 * Converts cell text by trimming it, parsing it with from_chars and accepting the result only when
 * the whole text was used. The integer readers and the bool reader share ParseWhole, while the
 * vector readers cut the text and pass the pieces to String2Float.
 */
#include "tables/CellParse.h"

#include <charconv>
#include <cmath>

namespace QX {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Whole-text integer parse with an optional leading sign; false on overflow or junk.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    // Trimming and the plus sign are handled here because from_chars accepts neither leading
    // blanks nor a '+'.
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Reaching the end matters: "12abc" parses 12 without an error but stops early. In that case
    // `out` already holds 12, so callers must ignore it when the answer is false.
    return error == std::errc() && end == text.data() + text.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Fills at most N parts and leaves the others as the caller set them. For three parts, "1,,3"
// gives 1, 0, 3 and "4" sets only the first; for two parts, the 3 of "1,2,3" is dropped.
template <std::size_t N>
void SplitFloats(std::string_view value, char split, float (&out)[N]) {
    std::size_t part = 0;
    while (part < N) {
        std::size_t cut = value.find(split);
        out[part++] = CellParse::String2Float(value.substr(0, cut));
        if (cut == std::string_view::npos) break;
        value.remove_prefix(cut + 1);
    }
}

} // namespace

std::int32_t CellParse::String2Int(std::string_view value) {
    std::int32_t result = 0;
    return ParseWhole(value, result) ? result : 0;
}

std::int64_t CellParse::String2Int64(std::string_view value) {
    std::int64_t result = 0;
    return ParseWhole(value, result) ? result : 0;
}

float CellParse::String2Float(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    if (value.empty()) return 0.0f;
    float result = 0.0f;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // from_chars also reads "inf" and "nan", so the finite test is needed to turn them into 0.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(result)) return 0.0f;
    return result;
}

bool CellParse::String2Bool(std::string_view value) {
    std::int64_t number = 0;
    // Read as 64 bits, so "3000000000" still counts as true. "0" and "-1" fall through to the word
    // test and give false.
    if (ParseWhole(value, number) && number > 0) return true;
    return EqualsIgnoreCase(Trim(value), "true");
}

engine::Vector2 CellParse::String2Vector2(std::string_view value, char split) {
    float parts[2] = {0, 0};
    if (!value.empty()) SplitFloats(value, split, parts);
    return {parts[0], parts[1]};
}

engine::Vector3 CellParse::String2Vector3(std::string_view value, char split) {
    float parts[3] = {0, 0, 0};
    if (!value.empty()) SplitFloats(value, split, parts);
    return {parts[0], parts[1], parts[2]};
}

// Compares the text exactly, without trimming, so " -1" with a leading blank counts as valid.
bool CellParse::IsConfigStringValid(std::string_view value) {
    return !(value.empty() || value == "-1" || value == "null" || value == "Null" || value == "NULL");
}

} // namespace QX
