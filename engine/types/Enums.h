#pragma once
// Name tables for enumerations: value <-> member name, for logs, saved text and templates.
//   ENGINE_ENUM(QX::EventID, ENGINE_ENUM_VALUE(QX::EventID, RefreshGold), ...);
// at namespace scope (outside any namespace) in a header next to the enum.
#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class E>
struct EnumTable {
    static constexpr bool defined = false;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && EnumTable<E>::defined;

// The member name, or the number as text when the value has no name.
template <NamedEnum E>
std::string EnumName(E value) {
    for (auto& [v, name] : EnumTable<E>::entries())
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
    auto same = [ignoreCase](std::string_view a, std::string_view b) {
        if (!ignoreCase) return a == b;
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (auto& [v, name] : EnumTable<E>::entries())
        if (same(name, text)) return v;
    return std::nullopt;
}

} // namespace engine

#define ENGINE_ENUM_VALUE(Type, Member) \
    std::pair<Type, std::string_view> { Type::Member, #Member }
#define ENGINE_ENUM(Type, ...)                                                      \
    template <>                                                                     \
    struct engine::EnumTable<Type> {                                                \
        static constexpr bool defined = true;                                       \
        static std::span<const std::pair<Type, std::string_view>> entries() {       \
            static const std::pair<Type, std::string_view> table[] = {__VA_ARGS__}; \
            return table;                                                           \
        }                                                                           \
    }
