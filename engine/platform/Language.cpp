/*
 * Turns locale text into a language value and answers which language the system uses. A query
 * first looks for an override stored in the running engine, then for the first non-empty locale
 * variable, and sends whichever it finds through the same parser. The parser cuts the text down to
 * lower-case language and region parts and looks the language up in a table, with Chinese decided
 * by region instead. Nothing is cached, so a changed override shows at the next query.
 */
#include "engine/platform/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Code {
    // Kept in lower case, because the lookup compares it with text that has already been lowered.
    std::string_view iso;
    SystemLanguage language;
};

// ISO 639-1 codes of the languages the enumeration names.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
    // above 0x7f would be as signed char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Read by table workers as well as the main thread.
class State : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Language;
    std::mutex mutex;
    std::string override;
};

const SubsystemRegistration registration(SubsystemSlot::Language, [](Engine&) -> std::unique_ptr<Subsystem> {
    return std::make_unique<State>();
});

} // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Encoding and modifier go first: "de_DE.UTF-8" becomes "de_de", which splits into "de" and
    // "de". With neither present, find_first_of gives npos and the whole text stays.
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    // "C.UTF-8" has become "c" by now, so it counts as English too.
    if (text.empty() || text == "c" || text == "posix") return SystemLanguage::English;
    std::string language = text.substr(0, text.find_first_of("_-"));
    // The + 1 skips the separator; without one, language is the whole text and region stays empty.
    std::string region = language.size() < text.size() ? text.substr(language.size() + 1) : "";
    if (language == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant")
            return SystemLanguage::ChineseTraditional;
        // Plain "zh" names no script; "zh_TW" was caught above, and "zh_CN" goes on to simplified.
        if (region.empty()) return SystemLanguage::Chinese;
        return SystemLanguage::ChineseSimplified;
    }
    for (const Code& code : kCodes)
        if (code.iso == language) return code.language;
    return SystemLanguage::Unknown;
}

SystemLanguage Language::systemLanguage() {
    Engine* engine = Engine::TryCurrent();
    if (State* s = engine ? engine->findSubsystem<State>() : nullptr) {
        // Held through the parse, since the parser reads the override through a view that a
        // concurrent Override would invalidate.
        std::lock_guard lock(s->mutex);
        if (!s->override.empty()) return LanguageFromLocale(s->override);
    }
    // The first non-empty variable decides, even when it parses to Unknown; later ones are not
    // tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

void Language::Override(std::string code) {
    State& s = Engine::Current().subsystem<State>();
    std::lock_guard lock(s.mutex);
    // Stored unparsed, so an unrecognised code makes later queries return Unknown rather than fall
    // back to the environment.
    s.override = std::move(code);
}

} // namespace engine
