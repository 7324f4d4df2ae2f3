#pragma once
// A settable wall clock and an in-memory preference store for the helpers that read them.
#include <map>
#include <string>

#include "framework/Preferences.h"
#include "framework/WallClock.h"

namespace QX::test {

class FixedClock : public WallClock {
public:
    // The offset is local minus UTC and stays fixed for the clock's life: local 100 with offset 30
    // gives UTC 70, and after Set(200) UTC reads 170.
    explicit FixedClock(std::int64_t localTicks, std::int64_t utcOffsetTicks = 0)
        : m_Local(localTicks), m_Offset(utcOffsetTicks) {}
    std::int64_t UtcTicks() const override { return m_Local - m_Offset; }
    std::int64_t LocalTicks() const override { return m_Local; }
    void Set(std::int64_t localTicks) { m_Local = localTicks; }

private:
    std::int64_t m_Local;
    std::int64_t m_Offset;
};

class MemoryPreferences : public IPreferences {
public:
    // Integers and strings live in separate maps, so one key can hold both at once; SetInt does
    // not replace a string, and GetInt on a key that has only a string returns the default.
    bool HasKey(std::string_view key) const override {
        return m_Ints.count(std::string(key)) || m_Strings.count(std::string(key));
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        auto found = m_Ints.find(std::string(key));
        return found == m_Ints.end() ? defaultValue : found->second;
    }
    void SetInt(std::string_view key, std::int32_t value) override { m_Ints[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        auto found = m_Strings.find(std::string(key));
        return found == m_Strings.end() ? std::string(defaultValue) : found->second;
    }
    void SetString(std::string_view key, std::string_view value) override { m_Strings[std::string(key)] = value; }

private:
    std::map<std::string, std::int32_t> m_Ints;
    std::map<std::string, std::string> m_Strings;
};

} // namespace QX::test
