/*
 * Checks how panel ids, paths and short names enter UIDataTable and how lookups answer. Tests fill
 * the table through the registration steps of UIDataModule or with ids of their own from 900 up,
 * then read entries back by id or name. The table is reached through static calls, so the expected
 * nulls and the single warning hold only if nothing has registered those ids before.
 */
#include "ui/UIData.h"

#include <gtest/gtest.h>

#include "tests/support/CapturedLog.h"
#include "ui/UIDataModule.h"

namespace QX {
namespace {

using testing_support::CapturedLog;

TEST(UIDataTest, NamesReduceToShortAndAssetNames) {
    struct Case {
        const char* name;
        const char* shortName;
        const char* assetName;
    };
    // The short name is what follows the last slash. The asset name first loses everything from
    // the dot, then the folders, so "a.b/c" is cut to "a" before any slash is looked for. For the
    // asset name a dot or slash in first place does not count, which keeps ".hidden" and "/Root"
    // whole.
    const std::vector<Case> cases = {
        {"GamePanel/SuccessPanel", "SuccessPanel", "SuccessPanel"},
        {"Plain", "Plain", "Plain"},
        {"Common/FloatMessagePanel.prefab", "FloatMessagePanel.prefab", "FloatMessagePanel"},
        {".hidden", ".hidden", ".hidden"},
        {"/Root", "Root", "/Root"},
        {"a.b/c", "c", "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIData::GenerateShortName(c.name), c.shortName) << c.name;
        EXPECT_EQ(UIData::AssetName(c.name), c.assetName) << c.name;
    }
}

TEST(UIDataTest, TheGameScreensResolveBeforeTheFrameworkPanelsAreRegistered) {
    UIDataModule::RegisterStaticPanel();
    ASSERT_NE(UIDataTable::Get(UIID::LogoPanel), nullptr);
    EXPECT_EQ(UIDataTable::Get(UIID::LogoPanel)->fullPath(), "Resources/UI/Panels/LogoPanel/LogoPanel");
    for (int id = 2; id <= 19; ++id) EXPECT_NE(UIDataTable::Get(id), nullptr) << id;
    EXPECT_EQ(UIDataTable::Get(UIID::GoldTipPanel)->fullPath(), "Resources/UI/Panels/GamePanel/GoldTipPanel");
    // These two come in with the second registration step, and until then a lookup answers null.
    EXPECT_EQ(UIDataTable::Get(UIID::WorldUIPanel), nullptr);
    EXPECT_EQ(UIDataTable::Get(EngineUI::FloatMessagePanel), nullptr);
}

TEST(UIDataTest, TheRegistryAnswersByIdAndShortNameWithTheRegisteredRules) {
    UIDataModule::RegisterStaticPanel();
    UIDataModule::RegisterAllPanel();
    EXPECT_EQ(UIDataTable::PanelName2UIID("SuccessPanel"), 2);
    EXPECT_EQ(UIDataTable::PanelName2UIID("FloatMessagePanel"), 100001);
    // Names are matched by their short form; a path with its folder is not found, which is
    // answered with -1.
    EXPECT_EQ(UIDataTable::PanelName2UIID("GamePanel/SuccessPanel"), -1);
    EXPECT_EQ(UIDataTable::Get(UIID::SuccessPanel)->fullPath(), "Resources/UI/Panels/GamePanel/SuccessPanel");

    struct Case {
        std::int32_t id;
        const char* fullPath;
        int cacheCount;
        bool bundle;
    };
    // The framework panels have a bare name as path and load from bundles, while the last row
    // keeps its Resources path and does not.
    const std::vector<Case> cases = {
        {100001, "FloatMessagePanel", 1, true},  {100003, "MsgBoxPanel", 1, true},
        {100005, "HighlightMaskPanel", 0, true}, {100006, "GuideHandPanel", 0, true},
        {100008, "MaskPanel", 1, true},          {100009, "ColorFadeTransition", 1, true},
        {100011, "RatePanel", 1, true},          {1, "Resources/UI/Panels/GamePanel/WorldUIPanel", 0, false},
    };
    for (const Case& c : cases) {
        UIData* data = UIDataTable::Get(c.id);
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(data, nullptr) << c.id;
        EXPECT_EQ(data->fullPath(), c.fullPath) << c.id;
        EXPECT_EQ(data->cacheCount(), c.cacheCount) << c.id;
        EXPECT_EQ(data->isABMode(), c.bundle) << c.id;
        EXPECT_TRUE(data->isSingleton()) << c.id;
    }
    // Ids in the gaps between registered ones must stay unknown.
    for (std::int32_t id : {100000, 100002, 100004, 100007, 100010}) EXPECT_EQ(UIDataTable::Get(id), nullptr) << id;
}

TEST(UIDataTest, ASecondRegistrationKeepsTheFirstAndWarnsOnce) {
    // Captures from before the first registration, so a warning raised by that step would spoil
    // the count of one below.
    CapturedLog log;
    UIDataModule::RegisterStaticPanel();
    // The path, the one-instance flag and the cache count can all differ from the first entry, so
    // an overwrite would show in the path or in the count of 3.
    UIDataTable::AddPanelData(UIID::HomePanel, nullptr, "Other/HomePanel2", false, 3);
    EXPECT_EQ(UIDataTable::Get(UIID::HomePanel)->fullPath(), "Resources/UI/Panels/GamePanel/HomePanel");
    EXPECT_EQ(UIDataTable::Get(UIID::HomePanel)->cacheCount(), 0);
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 1u);
    EXPECT_TRUE(log.Has(engine::LogChannel::Warning, "Already Add UIData:3"));
    // The refused entry must not leave its short name behind either.
    EXPECT_EQ(UIDataTable::Get("HomePanel2"), nullptr);
}

TEST(UIDataTest, ATakenShortNameStillRegistersTheIdButKeepsTheFirstName) {
    CapturedLog log;
    UIDataTable::AddPanelData(900, nullptr, "A/Same", true, 0);
    // Both paths shorten to "Same". The name keeps leading to 900, and 901 can be reached by its
    // id alone.
    UIDataTable::AddPanelData(901, nullptr, "B/Same", true, 0);
    EXPECT_EQ(UIDataTable::PanelName2UIID("Same"), 900);
    ASSERT_NE(UIDataTable::Get(901), nullptr);
    EXPECT_TRUE(log.Has(engine::LogChannel::Warning, "UIData Name Already Used:Same"));
}

TEST(UIDataTest, TheShortCacheCountAddsToTheCacheCountAndMayGoNegative) {
    UIDataTable::AddPanelData(902, nullptr, "C/Cached", true, 1);
    UIData* data = UIDataTable::Get(902);
    data->set_shortCacheCount(2);
    EXPECT_EQ(data->cacheCount(), 3);
    // Setting replaces the earlier short count: 1 - 2 gives -1, where adding up both calls would
    // give 1 + 2 - 2 = 1.
    data->set_shortCacheCount(-2);
    EXPECT_EQ(data->cacheCount(), -1);
    // A page gets no cache count from its caller; it starts at -1 and may have several instances.
    UIDataTable::AddPageData(903, nullptr, "C/Page");
    EXPECT_FALSE(UIDataTable::Get(903)->isSingleton());
    EXPECT_EQ(UIDataTable::Get(903)->cacheCount(), -1);
}

} // namespace
} // namespace QX
