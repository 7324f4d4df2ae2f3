#pragma once
// A state of the framework's finite state machine for an owner of type T (usually a pointer
// to the owner), and the key type the machine's factory accepts.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/ClassName.h"
#include "framework/ObjectArray.h"

namespace QX {

// Keys are integers or enumerations, stored as int.
template <typename K>
concept StateKey = std::is_enum_v<K> || std::is_integral_v<K>;

// An enumeration key prints its enumerator name when its namespace offers EnumName(key)
// (found by argument-dependent lookup); otherwise keys print their number.
template <StateKey K>
std::string StateKeyText(K key) {
    if constexpr (requires {
                      { EnumName(key) } -> std::convertible_to<std::string_view>;
                  }) {
        return std::string(std::string_view(EnumName(key)));
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<long long>(key));
    } else {
        return std::to_string(key);
    }
}

template <typename T>
class FSMState {
public:
    virtual ~FSMState() = default;

    // The class name of the concrete state.
    virtual std::string stateName() const { return ClassName(typeid(*this)); }
    virtual void Enter(T) {}
    virtual void Execute(T, float) {}
    virtual void Exit(T) {}
    virtual void OnMsg(T, int, const ObjectArray&) {}
};

// A transition described by state names, for owners that keep their transitions as data.
template <typename T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string source, std::string target)
        : m_SourceStateName(std::move(source)), m_TargetStateName(std::move(target)) {}

    const std::string& sourceStateName() const { return m_SourceStateName; }
    const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

} // namespace QX
