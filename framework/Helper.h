#pragma once
// Forgiving text conversions for table cells and arguments: a text that does not parse gives
// 0, false or a fixed default instead of an error. Numbers are read in the C locale.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "framework/Format.h"
#include "framework/ObjectArray.h"

namespace QX::Helper {

std::int32_t String2Int(std::string_view value);
std::int64_t String2Int64(std::string_view value);
float String2Float(std::string_view value);
double String2Double(std::string_view value);
// True for an integer above 0 or the word true in any letter case.
bool String2Bool(std::string_view value);

// Parts split at `split`, read as floats; a missing or unreadable part is 0.
engine::Vector2 String2Vector2(std::string_view pos, char split = ',');
engine::Vector3 String2Vector3(std::string_view pos, char split = ',');

// False for an empty text and for "-1", "null", "Null" and "NULL".
bool IsConfigStringValid(std::string_view value);

// Parts split at the first character of `splitter`, empty parts kept; an empty list for an
// empty value or splitter.
std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter);
std::vector<std::int32_t> String2ListInt(std::string_view value, std::string_view splitter);
std::vector<float> String2ListFloat(std::string_view value, std::string_view splitter);
std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter);
// The parts as texts.
ObjectArray String2ObjectArray(std::string_view value, std::string_view splitter);
// The parts as integers; an empty text gives one 0.
std::vector<std::int32_t> String2IntArray(std::string_view data, std::string_view split);
std::string ListInt2String(const std::vector<std::int32_t>& list, char split);

// White for an empty text; else up to four integer parts / 255 (red, green, blue 0 and
// alpha 1 when missing).
engine::Color String2Color(std::string_view value, char split);
// White for an empty text; else pairs of hexadecimal digits from the left / 255. A pair that
// is not hexadecimal logs an error and gives white.
engine::Color String2ColorHex(std::string_view value);

std::string StringClone(std::string_view value);

// The formatted text, or `format` itself (with an error line) when formatting fails.
std::string SafeFormat(std::string_view format, const FormatArgs& args);
// The same with the arguments taken from `paramList` split at ';'.
std::string SafeFormat(std::string_view format, std::string_view paramList);

bool StringStartWith(std::string_view str, std::string_view value);

// The plain number below 10000, else the thousands followed by "K" (10000 gives "10K").
std::string FormatAmount(std::int64_t count);

// Outside text (a server's reply, say) as a log line shows it: at most about maxBytes,
// cut between characters and then saying how long the whole was, with control characters
// escaped ("\n", "\t", "\r", "\xHH", and "\\" for a backslash) so the text cannot forge or
// garble log lines.
std::string LogExcerpt(std::string_view text, std::size_t maxBytes = 200);

// "a=1&b=2" as a map; parts without exactly one '=' are skipped, a repeated key keeps its
// first value with a warning.
std::map<std::string, std::string> GetUrlParmDict(std::string_view parmStr);

// Either slash separates folders.
std::string GetFileNameFromPath(std::string_view url);
std::string GetDirFromPath(std::string_view url);
// Cuts the last "/name" off `floor` times, stopping when no '/' is left.
std::string BackDir(std::string_view dir, std::int32_t floor);

// All bytes of the file; empty, with an error line, when it cannot be read.
std::vector<std::uint8_t> LoadDataFromFile(const std::string& path);

// The elements from index `start` on; empty for a negative start or nothing left.
std::vector<std::string> NewStringList(const std::vector<std::string>& args, std::int32_t start);
ObjectArray NewArgList(const ObjectArray& args, std::int32_t start);

// An int element, or the integer of a text element; 0 otherwise and out of range.
std::int32_t QueryIntArgs(const ObjectArray& args, std::int32_t index);
bool QueryBoolArgs(const ObjectArray& args, std::int32_t index);
float QueryFloatArgs(const ObjectArray& args, std::int32_t index);

// "Name(a, b)": the name without blanks, and the trimmed parameters.
std::string GetFuncName(std::string_view func);
std::vector<std::string> GetFuncParams(std::string_view func);

// Display width: 1 per UTF-16 unit up to code 127, 2 per other unit.
std::int32_t GetCharacterCount(std::string_view str);

// "Name_#1.Suffix" gives "Name.Suffix", "Name_#1" gives "Name"; empty without "_#".
std::string GetClassName(std::string_view name);

// The chain of calling methods, outermost first: "Game::Start()->Panel::Open()". Frames
// whose names the executable does not export are left out, as are the methods
// ResponseWrite and ResponseWriteError.
std::string GetStackTraceModelName();
// The same text from demangled frame names ("QX::Panel::Open(int)"), innermost first.
std::string StackTraceModelName(const std::vector<std::string>& frames);

} // namespace QX::Helper

namespace QX::PathHelper {

// The text before the last '.', or the whole name when that '.' is first or absent.
std::string FileNameWithoutSuffix(std::string_view name);
// The file name without folders and extension ("UI/Panels/Home.json" gives "Home").
std::string FullAssetPath2Name(std::string_view fullPath);
// The absolute path of the file's folder, followed by "/".
std::string GetFolderPath(std::string_view filePath);

} // namespace QX::PathHelper
