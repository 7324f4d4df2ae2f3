#pragma once
// The key-value preference store as the helpers that keep a little state in it see it.
#include <cstdint>
#include <string>
#include <string_view>

namespace QX {

class IPreferences {
public:
    virtual ~IPreferences() = default;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

} // namespace QX
