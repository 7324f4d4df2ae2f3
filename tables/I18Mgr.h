#pragma once
// The language the game shows its texts in, chosen once at start from the stored choice
// ("lan_key") or, without one, from the device's language.
#include <optional>
#include <string>

#include "framework/TSingleton.h"

namespace QX {

// What the language choice reads and writes on the platform.
class ILanguageSettings {
public:
    virtual ~ILanguageSettings() = default;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The device language as a number of the system-language enumeration.
    virtual int SystemLanguage() = 0;
};

class I18Mgr : public TSingleton<I18Mgr> {
public:
    static constexpr const char* LAN_KEY = "lan_key";

    void Init();
    // Stores a different language, re-derives the prefix and announces the change.
    void SwitchLanguage(int language);

    int language() const { return m_Language; }
    // None until a language code has been chosen.
    const std::optional<std::string>& langugePrefix() const { return m_LanguagePrefix; }

    // None puts the platform's settings back.
    static void SetSettings(ILanguageSettings* settings);

private:
    void CheckLanguageEnvironment();
    static ILanguageSettings& Settings();

    int m_Language = 42;
    std::optional<std::string> m_LanguagePrefix;
};

} // namespace QX
