#pragma once
// Composite formatting with numbered placeholders: "{0}", "{1:D2}", "{0:X}", "{0,-6}",
// "{{" and "}}" for braces. Numbers print in the C locale whatever the user's locale.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace QX {

// A placeholder that names a missing argument or is not closed.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string>;

    // clang-format 14 would run the requires clause into the declaration.
    // clang-format off
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_signed_v<T>)
    FormatArg(T value) : m_Value(static_cast<std::int64_t>(value)) {}
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_unsigned_v<T>)
    FormatArg(T value) : m_Value(static_cast<std::uint64_t>(value)) {}
    template <typename T>
        requires std::is_enum_v<T>
    FormatArg(T value) : m_Value(static_cast<std::int64_t>(value)) {}
    // clang-format on
    FormatArg(double value) : m_Value(value) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(bool value) : m_Value(value) {}
    FormatArg(const char* value) : m_Value(std::string(value ? value : "")) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(const std::string& value) : m_Value(value) {}
    FormatArg(std::string&& value) : m_Value(std::move(value)) {}

    // The argument's text under a format specifier ("" for the plain text).
    std::string ToString(std::string_view spec) const;

private:
    Value m_Value;
};

using FormatArgs = std::vector<FormatArg>;

std::string Format(std::string_view format, const FormatArgs& args);

// clang-format 14 would run the requires clause into the declaration.
// clang-format off
template <typename... Args>
    requires(sizeof...(Args) > 0 && !(std::is_same_v<std::remove_cvref_t<Args>, FormatArgs> || ...))
std::string Format(std::string_view format, Args&&... args) {
    return Format(format, FormatArgs{FormatArg(std::forward<Args>(args))...});
}
// clang-format on

// The plain texts of numbers as the formatter writes them ("0.1", "1E+20", "True").
std::string NumberText(double value);
std::string NumberText(float value);

} // namespace QX
