/*
 * Maps language numbers to codes, codes to lower-case prefixes, and a stored or device number to
 * the final choice. Choose ties the steps together and keeps no state, so the caller passes in the
 * prefix to fall back on.
 */
#include "tables/LanguageCodeTable.h"

#include <array>

namespace QX {

namespace {

// The position is the language number, so the order must not change: index 10 is "en", the value
// of kEnglish.
constexpr std::array<std::string_view, 42> kCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo",      "fu",
    "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "nn",      "pl",
    "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant",
};

} // namespace

std::optional<std::string_view> LanguageCodeTable::Code(int language) {
    if (language == kUnknown) return std::string_view("en");
    if (language < 0 || language >= static_cast<int>(kCodes.size())) return std::nullopt;
    return kCodes[static_cast<std::size_t>(language)];
}

std::string LanguageCodeTable::Prefix(std::string_view code) {
    std::size_t underscore = code.find('_');
    // "zh_Hans" becomes "zh" and "tw_Hant" becomes "tw"; a code without an underscore stays whole.
    if (underscore != std::string_view::npos && underscore > 0) code = code.substr(0, underscore);
    std::string prefix(code);
    for (char& c : prefix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return prefix;
}

LanguageChoice LanguageChoice::Choose(int storedPreference, int deviceLanguage,
                                      std::optional<std::string> previousPrefix) {
    LanguageChoice choice;
    choice.language = storedPreference < 0 ? deviceLanguage : storedPreference;
    choice.prefix = std::move(previousPrefix);
    // Without a code, as for 50, the number is kept as it is and only the prefix falls back.
    if (auto code = LanguageCodeTable::Code(choice.language)) {
        if (choice.language == LanguageCodeTable::kUnknown) choice.language = LanguageCodeTable::kEnglish;
        choice.prefix = LanguageCodeTable::Prefix(*code);
    }
    return choice;
}

} // namespace QX
