/*
 * Forwards each call to the engine's static preference functions and holds no state of its own.
 * Keys and text are copied into std::string on the way, so the caller's views need to last only
 * for the call.
 */
#include "resources/PlatformPreferences.h"

#include "engine/platform/Preferences.h"

namespace QX {

bool PlatformPreferences::HasKey(std::string_view key) const { return engine::Preferences::HasKey(std::string(key)); }

std::int32_t PlatformPreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return engine::Preferences::GetInt(std::string(key), defaultValue);
}

void PlatformPreferences::SetInt(std::string_view key, std::int32_t value) {
    engine::Preferences::SetInt(std::string(key), value);
}

std::string PlatformPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return engine::Preferences::GetString(std::string(key), std::string(defaultValue));
}

void PlatformPreferences::SetString(std::string_view key, std::string_view value) {
    engine::Preferences::SetString(std::string(key), std::string(value));
}

// The setters here do not call this themselves; a caller that wants the store saved asks for it.
void PlatformPreferences::Save() { engine::Preferences::Save(); }

} // namespace QX
