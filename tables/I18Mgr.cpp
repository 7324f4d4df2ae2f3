/*
 * Chooses the game's language number and code prefix, and tells listeners when the language is
 * switched. Init and SwitchLanguage both go through CheckLanguageEnvironment, which reads the
 * stored number, asks for the device language only when none is stored, and lets LanguageChoice
 * decide.
 */
#include "tables/I18Mgr.h"

#include <atomic>

#include "engine/platform/Language.h"
#include "engine/platform/Preferences.h"
#include "framework/EngineEventID.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "tables/LanguageCodeTable.h"

namespace QX {

namespace {

// The platform's preference store and locale. The engine knows one language more than the
// game's table (numbers past the table's last language read as unknown here).
class PlatformSettings final : public ILanguageSettings {
public:
    int GetInt(const std::string& key, int defaultValue) override {
        return engine::Preferences::GetInt(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { engine::Preferences::SetInt(key, value); }
    int SystemLanguage() override {
        const int language = static_cast<int>(engine::Language::systemLanguage());
        // Larger engine numbers are cut to 42, which LanguageChoice then turns into English.
        return language < LanguageCodeTable::kUnknown ? language : LanguageCodeTable::kUnknown;
    }
};

// Not owned: an object set here must live as long as it is in use. The release store and acquire
// load let a thread that sees the pointer also see the object's earlier setup.
std::atomic<ILanguageSettings*> s_Settings{nullptr};

} // namespace

ILanguageSettings& I18Mgr::Settings() {
    static PlatformSettings platform;
    ILanguageSettings* settings = s_Settings.load(std::memory_order_acquire);
    return settings ? *settings : platform;
}

void I18Mgr::SetSettings(ILanguageSettings* settings) { s_Settings.store(settings, std::memory_order_release); }

void I18Mgr::Init() {
    CheckLanguageEnvironment();
    Log::i("Init[{0}]", "I18Mgr");
}

void I18Mgr::SwitchLanguage(int language) {
    if (language == m_Language) return;
    m_Language = language;
    // Must come before the check, which reads the number back and would otherwise restore the old
    // language. The event goes last so that listeners find the new prefix.
    Settings().SetInt(LAN_KEY, language);
    CheckLanguageEnvironment();
    EventSystem::S().Send(EngineEventID::OnLanguageChange);
}

void I18Mgr::CheckLanguageEnvironment() {
    ILanguageSettings& settings = Settings();
    const int stored = settings.GetInt(LAN_KEY, -1);
    const LanguageChoice choice =
        LanguageChoice::Choose(stored, stored < 0 ? settings.SystemLanguage() : stored, m_LanguagePrefix);
    m_Language = choice.language;
    m_LanguagePrefix = choice.prefix;
}

} // namespace QX
