#pragma once
// Language numbers (the device's system-language enumeration, also what "lan_key" stores)
// and their codes, and the choice of language from the stored preference and the device.
#include <optional>
#include <string>
#include <string_view>

namespace QX {

class LanguageCodeTable {
public:
    static constexpr int kEnglish = 10;
    static constexpr int kUnknown = 42;

    // The code of a language number 0 to 42 ("en" for unknown), none above or below.
    static std::optional<std::string_view> Code(int language);
    // The code up to its first underscore (at a position above 0), in lower case.
    static std::string Prefix(std::string_view code);
};

// The outcome of choosing a language: the number and, when one was chosen, the prefix.
struct LanguageChoice {
    int language = LanguageCodeTable::kUnknown;
    std::optional<std::string> prefix;

    // A stored preference below 0 (or none) follows the device; unknown becomes English;
    // a number past the table keeps `previousPrefix`.
    static LanguageChoice Choose(int storedPreference, int deviceLanguage, std::optional<std::string> previousPrefix);
};

} // namespace QX
