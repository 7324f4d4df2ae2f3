/*
 * Checks how the platform layer turns its surroundings into engine values: locale names into
 * languages, window sizes into a view rectangle, and process figures into memory counts. The
 * language and screen tests first start a bare engine, then change the environment or window size
 * and read the result back through static calls. The rest call plain functions and need no engine.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Language.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Screen.h"
#include "tests/support/BareEngine.h"

namespace engine {
namespace {

TEST(Language, FromLocaleCodes) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Case, the separator and any suffix after the region do not matter, but the region can: zh_TW
    // and zh_CN give different results, and bare zh a third. An unlisted code gives Unknown, while
    // C and POSIX mean English.
    const Case cases[] = {
        {"de_DE.UTF-8", SystemLanguage::German},
        {"pt-BR", SystemLanguage::Portuguese},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"nb_NO", SystemLanguage::Norwegian},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"xx_YY", SystemLanguage::Unknown},
        {"JA_jp", SystemLanguage::Japanese},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
    EXPECT_EQ(EnumName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

TEST(Language, EnvironmentOrderAndOverride) {
    testsupport::BareEngine running;
    setenv("LANG", "fr_FR.UTF-8", 1);
    // LC_MESSAGES beats LANG, and LC_ALL, set further down, beats both.
    setenv("LC_MESSAGES", "it_IT.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_EQ(Language::systemLanguage(), SystemLanguage::Italian);
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    EXPECT_EQ(Language::systemLanguage(), SystemLanguage::Spanish);
    Language::Override("ko");
    EXPECT_EQ(Language::systemLanguage(), SystemLanguage::Korean);
    // An empty override lifts the earlier one, so the environment decides again.
    Language::Override("");
    EXPECT_EQ(Language::systemLanguage(), SystemLanguage::Spanish);
}

TEST(Screen, LetterboxesTheViewToNineBySixteen) {
    testsupport::BareEngine running;
    struct Case {
        int windowWidth, windowHeight;
        Rect view;
    };
    // The view keeps 9:16 and is centred. At 1000 x 960 it is 540 wide, leaving (1000 - 540) / 2 =
    // 230 on each side.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1000, 960, {230, 0, 540, 960}}, // wide window: bars left and right
        {540, 1200, {0, 120, 540, 960}}, // tall window: bars top and bottom
    };
    for (const Case& c : cases) {
        Screen::SetWindowSize(c.windowWidth, c.windowHeight);
        EXPECT_EQ(Screen::viewRect(), c.view) << c.windowWidth << "x" << c.windowHeight;
    }
    Screen::SetWindowSize(1000, 960);
    // The window's top-left corner of the view is the screen's top-left (0, 960).
    EXPECT_EQ(Screen::FromWindow(230, 0), Vector2(0, 960));
    // Window y grows downwards and screen y upwards. Here x is 500 - 230 = 270, and the window's
    // bottom edge becomes 0.
    EXPECT_EQ(Screen::FromWindow(500, 960), Vector2(270, 0));
}

TEST(Memory, FiguresAreFilledAndGrowWithTheHeap) {
    ProcessMemory before = ReadProcessMemory();
    EXPECT_GT(before.virtualBytes, before.residentBytes);
    EXPECT_GT(before.residentBytes, 0u);
    // Filling the 32 MiB writes to its pages, which makes them resident and not merely reserved.
    // Half is asked for below, as some may be out of memory again when the figure is read.
    std::string big(32 << 20, 'x');
    ProcessMemory after = ReadProcessMemory();
    EXPECT_GE(after.residentBytes, before.residentBytes + big.size() / 2);
#ifndef __SANITIZE_ADDRESS__ // the sanitizer's allocator keeps its own books
    EXPECT_GE(after.heapUsedBytes, before.heapUsedBytes + big.size());
#endif
}

} // namespace
} // namespace engine
