/*
 * Defines the languages the game can be told about, the parser that maps a locale text to one of
 * them, and the class that picks which locale text counts. The enumeration is also listed by name
 * at the end for the engine's enum support, so a new language has to be entered in the
 * enumeration, in that list and, to be recognised, in the parser's table in Language.cpp.
 */
#pragma once
// The system language as the game reads it, from the user's locale settings (LC_ALL, then
// LC_MESSAGES, then LANG) unless the command line chose one.
#include <string>
#include <string_view>

#include "engine/types/Enums.h"

namespace engine {

// Values are implicit and count up from Afrikaans = 0 to Unknown = 43. Inserting a name in the
// middle shifts each one after it, which changes the meaning of any number stored or passed
// outside the code.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    // Chinese with no region given, as from plain "zh"; the two script-specific values stand near
    // the end.
    Chinese,
    Czech,
    Danish,
    Dutch,
    // Also the answer for the "C" locale and when no locale variable is set.
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    // Reached from three codes: "nb", "nn" and "no".
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    // Serbian and Croatian share this value: "sr", "hr" and "sh" all map here.
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    // Chosen for "zh" with a region other than those treated as traditional, such as "zh_CN".
    ChineseSimplified,
    // Chosen for "zh" with region tw, hk, mo or hant.
    ChineseTraditional,
    Hindi,
    // A locale was given but its language is not in the table; a missing locale gives English
    // instead.
    Unknown,
};

// "de_DE.UTF-8", "pt-BR", "zh_TW" -> the language; "C" and "POSIX" are English.
SystemLanguage LanguageFromLocale(std::string_view locale);

class Language {
public:
    // Works without an engine too, in which case only the environment is consulted.
    static SystemLanguage systemLanguage();
    // A locale code that wins over the environment (the --lang option) while the running
    // engine lasts; empty clears it. Throws std::logic_error without an engine.
    static void Override(std::string code);
};

} // namespace engine

// Stands outside the namespace, hence the qualified names; it repeats the enumerators in their
// declared order.
ENGINE_ENUM(engine::SystemLanguage, ENGINE_ENUM_VALUE(engine::SystemLanguage, Afrikaans),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Arabic), ENGINE_ENUM_VALUE(engine::SystemLanguage, Basque),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Belarusian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Bulgarian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Catalan), ENGINE_ENUM_VALUE(engine::SystemLanguage, Chinese),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Czech), ENGINE_ENUM_VALUE(engine::SystemLanguage, Danish),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Dutch), ENGINE_ENUM_VALUE(engine::SystemLanguage, English),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Estonian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Faroese),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Finnish), ENGINE_ENUM_VALUE(engine::SystemLanguage, French),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, German), ENGINE_ENUM_VALUE(engine::SystemLanguage, Greek),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Hebrew), ENGINE_ENUM_VALUE(engine::SystemLanguage, Hungarian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Icelandic), ENGINE_ENUM_VALUE(engine::SystemLanguage, Indonesian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Italian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Japanese),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Korean), ENGINE_ENUM_VALUE(engine::SystemLanguage, Latvian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Lithuanian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Norwegian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Polish), ENGINE_ENUM_VALUE(engine::SystemLanguage, Portuguese),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Romanian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Russian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, SerboCroatian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Slovak),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Slovenian), ENGINE_ENUM_VALUE(engine::SystemLanguage, Spanish),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Swedish), ENGINE_ENUM_VALUE(engine::SystemLanguage, Thai),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Turkish), ENGINE_ENUM_VALUE(engine::SystemLanguage, Ukrainian),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Vietnamese),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, ChineseSimplified),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, ChineseTraditional),
            ENGINE_ENUM_VALUE(engine::SystemLanguage, Hindi), ENGINE_ENUM_VALUE(engine::SystemLanguage, Unknown));
