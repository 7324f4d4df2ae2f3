/*
 * Converts configuration text into numbers, vectors, colours and lists, and adds helpers for
 * formatting, paths, argument arrays and call chains. The list converters cut text with Split and
 * pass each part to a single-value converter such as String2Int, which falls back to 0 on text it
 * cannot read. The Query functions reach into an ObjectArray through ArgAt and return a default
 * for a missing or differently typed argument. Nothing is kept between calls.
 */
#include "framework/Helper.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "framework/Log.h"
#include "framework/NumberParse.h"

namespace QX::Helper {
namespace {

// At least one part comes back: "" gives one empty part, "a,,b" gives "a", "" and "b". The parts
// are views and last only as long as value's text.
std::vector<std::string_view> Split(std::string_view value, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = value.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(value.substr(start));
            return parts;
        }
        parts.push_back(value.substr(start, end - start));
        start = end + 1;
    }
}

// Only the first character of splitter separates, so "1||2" cut at "||" has an empty part in the
// middle. An empty value gives an empty list, unlike Split.
template <typename Convert>
auto ConvertParts(std::string_view value, std::string_view splitter, Convert convert) {
    std::vector<decltype(convert(std::string_view()))> result;
    if (value.empty() || splitter.empty()) return result;
    for (std::string_view part : Split(value, splitter[0])) result.push_back(convert(part));
    return result;
}

std::string Unslashed(std::string_view url) {
    std::string path(url);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

template <typename T>
const T* ArgAt(const ObjectArray& args, std::int32_t index) {
    // The sign is tested first, since a negative index would become huge as size_t. any_cast then
    // gives null unless the stored type is exactly T.
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return nullptr;
    return std::any_cast<T>(&args[static_cast<std::size_t>(index)]);
}

// Reads as many digits as it is given, high first: "1F" is 1 * 16 + 15 = 31, and a lone "F" is 15.
std::optional<std::int32_t> HexPair(std::string_view pair) {
    std::int32_t value = 0;
    for (char c : pair) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

std::int32_t String2Int(std::string_view value) { return TryParseInt32(value).value_or(0); }
std::int64_t String2Int64(std::string_view value) { return TryParseInt64(value).value_or(0); }
float String2Float(std::string_view value) { return TryParseFloat(value).value_or(0.0f); }
double String2Double(std::string_view value) { return TryParseDouble(value).value_or(0.0); }

bool String2Bool(std::string_view value) {
    // A number decides alone: "2" is true, "0" and "-1" are false. Only text that is no integer is
    // tried as a boolean word.
    if (std::optional<std::int32_t> number = TryParseInt32(value)) return *number > 0;
    return TryParseBool(value).value_or(false);
}

engine::Vector2 String2Vector2(std::string_view pos, char split) {
    engine::Vector3 v = String2Vector3(pos, split);
    return {v.x, v.y};
}

engine::Vector3 String2Vector3(std::string_view pos, char split) {
    if (pos.empty()) return {};
    std::vector<std::string_view> parts = Split(pos, split);
    // Missing components stay 0 and extra ones are ignored: "1,2" cut at ',' gives (1, 2, 0).
    float xyz[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) xyz[i] = String2Float(parts[i]);
    return {xyz[0], xyz[1], xyz[2]};
}

bool IsConfigStringValid(std::string_view value) {
    return !(value.empty() || value == "-1" || value == "null" || value == "Null" || value == "NULL");
}

std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter) {
    return ConvertParts(value, splitter, [](std::string_view part) { return std::string(part); });
}

std::vector<std::int32_t> String2ListInt(std::string_view value, std::string_view splitter) {
    return ConvertParts(value, splitter, String2Int);
}

std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter) {
    return ConvertParts(value, splitter, String2Float);
}

std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter) {
    return ConvertParts(value, splitter, String2Bool);
}

// The elements hold std::string, which QueryIntArgs can parse; QueryBoolArgs and QueryFloatArgs
// look for a stored bool or float instead.
ObjectArray String2ObjectArray(std::string_view value, std::string_view splitter) {
    ObjectArray array;
    for (std::string& part : String2ListString(value, splitter)) array.emplace_back(std::move(part));
    return array;
}

// Differs from String2ListInt on empty input: an empty split reads data as one number, and empty
// data still gives one element.
std::vector<std::int32_t> String2IntArray(std::string_view data, std::string_view split) {
    std::vector<std::int32_t> numbers;
    if (split.empty()) return {String2Int(data)};
    for (std::string_view part : Split(data, split[0])) numbers.push_back(String2Int(part));
    return numbers;
}

std::string ListInt2String(const std::vector<std::int32_t>& list, char split) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += split;
        text += std::to_string(list[i]);
    }
    return text;
}

engine::Color String2Color(std::string_view value, char split) {
    if (value.empty()) return engine::Color::white();
    std::vector<std::string_view> parts = Split(value, split);
    float rgba[4] = {0, 0, 0, 1};
    // Channels are integers over 255, not clamped. "255,128" cut at ',' gives (1, 0.502, 0, 1):
    // missing colours are 0 and a missing alpha is opaque.
    for (std::size_t i = 0; i < 4 && i < parts.size(); ++i) rgba[i] = String2Int(parts[i]) / 255.0f;
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

engine::Color String2ColorHex(std::string_view value) {
    if (value.empty()) return engine::Color::white();
    float rgba[4] = {0, 0, 0, 1};
    // The bound lets a final lone digit through as its own channel: "FF8" sets red to 1 and green
    // to 8 / 255. One unreadable pair discards the whole colour for white.
    for (std::size_t i = 0; i < 4 && i * 2 < value.size(); ++i) {
        std::optional<std::int32_t> channel = HexPair(value.substr(i * 2, 2));
        if (!channel) {
            Log::e("Not A Hex Colour:{0}", value);
            return engine::Color::white();
        }
        rgba[i] = *channel / 255.0f;
    }
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::string StringClone(std::string_view value) { return std::string(value); }

std::string SafeFormat(std::string_view format, const FormatArgs& args) {
    try {
        return Format(format, args);
    } catch (const FormatError& error) {
        Log::e(error);
        return std::string(format);
    }
}

std::string SafeFormat(std::string_view format, std::string_view paramList) {
    FormatArgs args;
    // Each argument is text, not a number. An empty paramList still supplies one empty argument,
    // so "{0}" has something to name.
    for (std::string_view part : Split(paramList, ';')) args.emplace_back(part);
    return SafeFormat(format, args);
}

bool StringStartWith(std::string_view str, std::string_view value) { return str.starts_with(value); }

std::string FormatAmount(std::int64_t count) {
    if (count < 10000) return std::to_string(count);
    // Division drops the remainder: 9999 stays "9999", 10000 is "10K" and 12999 is "12K".
    return Format("{0}K", count / 1000);
}

std::string LogExcerpt(std::string_view text, std::size_t maxBytes) {
    std::string excerpt;
    std::size_t taken = 0;
    for (; taken < text.size(); ++taken) {
        const auto byte = static_cast<unsigned char>(text[taken]);
        const bool continuation = (byte & 0xC0) == 0x80;
        // The limit counts escaped output and is checked only where a UTF-8 character starts, so
        // no character is cut and the excerpt may pass maxBytes. With maxBytes 3, an "ab" and a
        // line feed take four characters before the stop.
        if (excerpt.size() >= maxBytes && !continuation) break;
        if (byte == '\\') excerpt += "\\\\";
        else if (byte == '\n') excerpt += "\\n";
        else if (byte == '\t') excerpt += "\\t";
        else if (byte == '\r') excerpt += "\\r";
        else if (byte < 0x20 || byte == 0x7F) excerpt += Format("\\x{0:X2}", static_cast<int>(byte));
        else excerpt += static_cast<char>(byte);
    }
    if (taken < text.size()) excerpt += Format("... ({0} bytes in all)", text.size());
    return excerpt;
}

std::map<std::string, std::string> GetUrlParmDict(std::string_view parmStr) {
    std::map<std::string, std::string> parameters;
    for (std::string_view part : Split(parmStr, '&')) {
        std::vector<std::string_view> pieces = Split(part, '=');
        // Exactly one '=' is required: "a" and "a=1=2" are dropped, "a=" is kept with an empty
        // value.
        if (pieces.size() != 2) continue;
        if (!parameters.emplace(pieces[0], pieces[1]).second) Log::w("Repeated Url Parameter:{0}", pieces[0]);
    }
    return parameters;
}

std::string GetFileNameFromPath(std::string_view url) {
    std::string path = Unslashed(url);
    std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Searched in the name alone, so dots in folders do not count. "ui\icon.v2.png" gives
    // "icon.v2"; a name without a dot gives an empty string.
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(0, dot);
}

std::string GetDirFromPath(std::string_view url) {
    std::string path = Unslashed(url);
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        Log::w("No Folder In Path:{0}", url);
        return "";
    }
    return path.substr(0, slash);
}

std::string BackDir(std::string_view dir, std::int32_t floor) {
    std::string_view rest = dir;
    for (std::int32_t i = 0; i < floor; ++i) {
        std::size_t slash = rest.rfind('/');
        // Stops early when no slash is left: "a/b/c" gives "a" for 2 and also for 5.
        if (slash == std::string_view::npos) break;
        rest = rest.substr(0, slash);
    }
    return std::string(rest);
}

std::vector<std::uint8_t> LoadDataFromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::e("Load File Failed:{0}", path);
        return {};
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty list as well.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        Log::e("Load File Failed:{0}", path);
        return {};
    }
    return bytes;
}

template <typename T>
std::vector<T> Tail(const std::vector<T>& args, std::int32_t start) {
    if (start < 0 || static_cast<std::size_t>(start) >= args.size()) return {};
    return std::vector<T>(args.begin() + start, args.end());
}

std::vector<std::string> NewStringList(const std::vector<std::string>& args, std::int32_t start) {
    return Tail(args, start);
}
ObjectArray NewArgList(const ObjectArray& args, std::int32_t start) { return Tail(args, start); }

std::int32_t QueryIntArgs(const ObjectArray& args, std::int32_t index) {
    if (const auto* number = ArgAt<std::int32_t>(args, index)) return *number;
    if (const auto* text = ArgAt<std::string>(args, index)) return String2Int(*text);
    return 0;
}

bool QueryBoolArgs(const ObjectArray& args, std::int32_t index) {
    const auto* flag = ArgAt<bool>(args, index);
    return flag && *flag;
}

float QueryFloatArgs(const ObjectArray& args, std::int32_t index) {
    // Only a stored float counts: an argument stored as the double 1.5 gives 0.
    const auto* number = ArgAt<float>(args, index);
    return number ? *number : 0.0f;
}

std::string GetFuncName(std::string_view func) {
    std::string name;
    // Cuts at the first parenthesis, then drops spaces: "Open Shop(1)" gives "OpenShop". Without a
    // parenthesis the whole text is used.
    for (char c : func.substr(0, func.find_first_of("()"))) {
        if (c != ' ') name += c;
    }
    return name;
}

std::vector<std::string> GetFuncParams(std::string_view func) {
    std::size_t open = func.find('(');
    if (open == std::string_view::npos) return {};
    std::string_view inside = func.substr(open + 1);
    // Ends at the first ')', or at the end of the text when there is none. "Show(a, b)" gives "a"
    // and "b"; "Show()" gives no parameters.
    inside = inside.substr(0, inside.find(')'));
    if (TrimBlanks(inside).empty()) return {};
    std::vector<std::string> parameters;
    for (std::string_view part : Split(inside, ',')) parameters.emplace_back(TrimBlanks(part));
    return parameters;
}

// Measures UTF-8 text in width units: ASCII counts 1, two- and three-byte characters 2, four-byte
// ones 4. "a" followed by a three-byte character gives 3.
std::int32_t GetCharacterCount(std::string_view str) {
    std::int32_t width = 0;
    for (std::size_t i = 0; i < str.size();) {
        auto lead = static_cast<unsigned char>(str[i]);
        if (lead < 0x80) {
            width += 1;
            i += 1;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            width += 4; // a surrogate pair
            i += 4;
        } else {
            width += 2;
            i += lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        }
    }
    return width;
}

std::string GetClassName(std::string_view name) {
    std::size_t mark = name.find("_#");
    if (mark == std::string_view::npos) return "";
    // "Shop_#12.prefab" becomes "Shop.prefab": the part from the mark to the dot is dropped.
    std::string result(name.substr(0, mark));
    std::size_t dot = name.find('.');
    if (dot != std::string_view::npos) result += name.substr(dot);
    return result;
}

std::string StackTraceModelName(const std::vector<std::string>& frames) {
    static constexpr std::string_view kLeftOut = "ResponseWrite,ResponseWriteError,";
    std::string chain;
    // Frames come innermost first; walking backwards puts the outermost caller at the front.
    // "QX::Shop::Open(int)" then "main" gives "main()->Shop::Open()".
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
        std::string_view name = *frame;
        // The name before the parameter list, without the namespaces: "Type::Method".
        name = name.substr(0, name.find('('));
        std::size_t methodStart = name.rfind("::");
        std::string_view method = methodStart == std::string_view::npos ? name : name.substr(methodStart + 2);
        std::size_t typeStart =
            methodStart == std::string_view::npos ? std::string_view::npos : name.rfind("::", methodStart - 1);
        std::string_view typed = typeStart == std::string_view::npos ? name : name.substr(typeStart + 2);
        if (method.empty() || kLeftOut.find(std::string(method) + ",") != std::string_view::npos) continue;
        chain += std::string(typed) + "()->";
    }
    while (!chain.empty() && (chain.back() == '-' || chain.back() == '>')) chain.pop_back();
    return chain;
}

std::string GetStackTraceModelName() {
    void* addresses[128];
    int count = backtrace(addresses, 128);
    char** symbols = backtrace_symbols(addresses, count);
    if (!symbols) return "";
    std::vector<std::string> frames;
    // Frame 0 is this function; the chain ends at main.
    for (int i = 1; i < count; ++i) {
        std::string_view symbol = symbols[i];
        std::size_t open = symbol.find('('), plus = symbol.find('+', open);
        // Expects the "module(name+offset)" form of glibc; entries without a name between '(' and
        // '+' are passed over.
        if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) continue;
        std::string mangled(symbol.substr(open + 1, plus - open - 1));
        int status = 0;
        char* readable = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        // A plain C name such as main does not demangle and is kept raw, which the test for "main"
        // below relies on.
        frames.push_back(status == 0 && readable ? readable : mangled);
        std::free(readable);
        if (frames.back() == "main") break;
    }
    // One block holds all the strings, so a single free releases them.
    std::free(symbols);
    return StackTraceModelName(frames);
}

} // namespace QX::Helper

namespace QX::PathHelper {

std::string FileNameWithoutSuffix(std::string_view name) {
    std::size_t dot = name.rfind('.');
    // A leading dot is part of the name: ".config" stays whole.
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    return std::string(name.substr(0, dot));
}

std::string FullAssetPath2Name(std::string_view fullPath) {
    std::string name = FileNameWithoutSuffix(fullPath);
    std::size_t slash = name.rfind('/');
    // A slash in first place is kept: "/Shop.png" gives "/Shop", while "Assets/Shop.png" gives
    // "Shop".
    if (slash == std::string::npos || slash == 0) return name;
    return name.substr(slash + 1);
}

std::string GetFolderPath(std::string_view filePath) {
    // A relative path is resolved against the current working directory; the file need not exist.
    // "/data/a.txt" gives "/data/".
    std::filesystem::path folder = std::filesystem::absolute(std::filesystem::path(filePath)).parent_path();
    return folder.generic_string() + "/";
}

} // namespace QX::PathHelper
