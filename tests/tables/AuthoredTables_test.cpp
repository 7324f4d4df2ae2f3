// The game's own table files must satisfy what the game's code assumes of them; an edit
// that breaks one of these rules would break play, the shops, the lottery or the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "tables/TDConstTable.h"
#include "tables/TDLanguageTable.h"
#include "tables/TDStartTables.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TableTestSupport.h"

namespace QX {
namespace {

// Checks the config folder's table texts in two forms: as raw rows through a TxtReader, and as
// records after the tables' own parse callbacks have run. FileText supplies the text for both, and
// ParseFile passes it to a callback that fills a table read afterwards through static accessors.
// The content tests share a fixture that parses five of the tables before the test body, so a body
// only reads. Lists are checked for size with an ASSERT where the loop after it runs to a fixed
// count, since a shorter list would be indexed past its end.
const std::filesystem::path kConfig = std::filesystem::path(CHOPROAD_SOURCE_DIR) / "config";

// A file that cannot be opened gives an empty string, not an error, so a caller has to test for
// that. Binary mode leaves carriage returns in the text for the line ending check to find.
std::string FileText(const std::string& name) {
    std::ifstream in(kConfig / (name + ".txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Fills a table directly from its file, without the table loader. The buffer is a local, so the
// callback must be done with it when it returns. A missing file reaches the callback as zero
// bytes.
void ParseFile(const TDTableMetaData& meta) {
    const TableBytes bytes = test::Bytes(FileText(meta.tableName));
    meta.onParse()(&bytes);
}

// File names without ".txt", in the exact case they have on disk: on a case-sensitive file system
// "level" would read as empty. EveryStartTableParses does not use this list, so a new table needs
// its own parse call and expected line there.
const std::vector<std::string> kStartTables = {"const",        "language", "guide", "guide_step", "upgrade_item",
                                               "weapon_furit", "reborn",   "Level", "Task",       "Draw"};

// The expected layout is captions in row 0, types in row 1, names in row 2 and data from row 3 on.
// A table with exactly three rows is valid and simply skips the data loop.
TEST(AuthoredTablesTest, FilesAreWellFormed) {
    const std::set<std::string> types = {"int", "float", "string", "bool"};
    for (const std::string& name : kStartTables) {
        const std::string text = FileText(name);
        // Must be an ASSERT: back() on an empty string is undefined. It ends the whole test, so
        // the tables after a missing one are not checked in that run.
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.back(), '\n') << name << ": the last row must end in a line feed";
        EXPECT_FALSE(text.ends_with("\n\n")) << name << ": an empty last line fails the parse";
        EXPECT_EQ(text.find('\r'), std::string::npos) << name;
        TxtReader reader;
        reader.ParseData(text, 0, 2);
        // Rows 0 to 2 are read right below, so a shorter table has to stop the test here.
        ASSERT_GE(reader.GetRows(), 3) << name;
        EXPECT_EQ(reader.GetARow(0), reader.GetARow(2)) << name << ": caption and name lines differ";
        // The set holds std::string and has no transparent comparison, so the view is copied into
        // a string for the lookup. The match is case-sensitive: "Int" fails.
        for (std::string_view type : reader.GetARow(1)) EXPECT_TRUE(types.contains(std::string(type))) << name;
        for (int row = 3; row < reader.GetRows(); ++row)
            EXPECT_EQ(reader.GetARow(row).size(), reader.GetARow(0).size()) << name << " line " << row;
    }
}

TEST(AuthoredTablesTest, EveryStartTableParses) {
    // Has to exist before the first parse, or that parse's line would be missing from the
    // comparison.
    testing_support::CapturedLog log;
    // The order of these calls is the order of the expected lines below; moving one means moving
    // its line too.
    ParseFile(TDConstTable::metaData());
    ParseFile(TDLanguageTable::metaData());
    ParseFile(TDGuideTable::metaData());
    ParseFile(TDGuideStepTable::metaData());
    ParseFile(TDUpgradeItemTable::metaData());
    ParseFile(TDWeaponFuritTable::metaData());
    ParseFile(TDRebornTable::metaData());
    ParseFile(TDLevelTable::metaData());
    ParseFile(TDTaskTable::metaData());
    ParseFile(TDDrawTable::metaData());
    const std::vector<std::string> expected = {"Parse Success TDConst",       "Parse Success TDLanguage",
                                               "Parse Success TDGuide",       "Parse Success TDGuideStep",
                                               "Parse Success TDUpgradeItem", "Parse Success TDWeaponFurit",
                                               "Parse Success TDReborn",      "Parse Success TDLevel",
                                               "Parse Success TDTask",        "Parse Success TDDraw"};
    // The whole list is compared, so one extra warning, a missing line or a changed order fails.
    EXPECT_EQ(log.Lines(), expected) << "no repeated key and no other message";
    // Tables the game never fills stay header-only.
    EXPECT_EQ(TDConstTable::Count() + TDGuideTable::count() + TDGuideStepTable::count() + TDUpgradeItemTable::count() +
                  TDRebornTable::count(),
              0);
}

class AuthoredContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the parses, because a successful parse logs a line of its own.
        engine::EngineLog::SetEcho(false);
        ParseFile(TDWeaponFuritTable::metaData());
        ParseFile(TDLevelTable::metaData());
        ParseFile(TDTaskTable::metaData());
        ParseFile(TDDrawTable::metaData());
        ParseFile(TDLanguageTable::metaData());
    }
    // Dividing a position by this gives its kind: 0 to 8 give 0, 9 to 17 give 1, 27 to 35 give 3.
    static constexpr int kPerKind = 9;
    // The highest price allowed for each kind, indexed by the same quotient, so its order must
    // follow the order of the kinds.
    static constexpr int kTabPrices[4] = {500, 1000, 1500, 2000};
};

TEST_F(AuthoredContentTest, WeaponsAreFourKindsOfNineWithRisingGoldPrices) {
    const std::vector<std::string> kinds = {"Common", "Survival", "epic", "legendary"};
    const auto weapons = TDWeaponFuritTable::GetWeaponDataList();
    ASSERT_EQ(weapons.size(), 36u);
    for (int i = 0; i < 36; ++i) {
        const TDWeaponFurit& w = *weapons[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.iD(), i + 1);
        EXPECT_EQ(w.index(), i) << "Index is the position within the group";
        EXPECT_EQ(w.type(), kinds[static_cast<std::size_t>(i / kPerKind)]) << w.iD();
        EXPECT_EQ(w.prefabName(), "Knife" + std::to_string(i)) << "the knife pools are named Knife<index>";
        EXPECT_EQ(w.uiName(), "Knife" + std::to_string(i));
        // A shop draw pays the weapon's own price after testing the tab price, and cannot
        // grant an advertisement weapon: every weapon is bought with gold within its tab price.
        EXPECT_TRUE(w.needGold()) << w.iD();
        // Weapon 17 is of kind 17 / 9 = 1 and may cost up to 1000; weapon 18 is of kind 2 and may
        // cost up to 1500.
        EXPECT_LE(w.goldCost(), kTabPrices[i / kPerKind]) << w.iD();
        // Starts at 2, so weapons 0 and 1 are not compared with each other. From there the price
        // must rise strictly, also across kinds: weapon 9 must cost more than weapon 8.
        if (i >= 2) {
            EXPECT_GT(w.goldCost(), weapons[static_cast<std::size_t>(i - 1)]->goldCost()) << w.iD();
        }
    }
}

TEST_F(AuthoredContentTest, ItemsAreFourKindsOfNineWithKnownEffects) {
    const std::vector<std::string> kinds = {"Fruit", "Vegetable", "Pizza", "Sweet"};
    // Pools the road and the effects already use for names of their own.
    const std::set<std::string> reserved = {"Chocolate1", "Chocolate2", "Chocolate3", "Shousi1", "Shousi2",
                                            "Shousi3",    "Stone0",     "Stone1",     "Stone2",  "Special",
                                            "Gift",       "Pillow",     "Road"};
    const auto items = TDWeaponFuritTable::GetFruitDataList();
    ASSERT_EQ(items.size(), 36u);
    // 36 weapons and 36 items make up the whole table, so a row that lands in neither list shows
    // up here.
    EXPECT_EQ(TDWeaponFuritTable::dataList().size(), 72u);
    std::set<std::string> prefabs, juices;
    for (int i = 0; i < 36; ++i) {
        const TDWeaponFurit& item = *items[static_cast<std::size_t>(i)];
        // Items share the table with the weapons: their IDs go on from 37 to 72 while their index
        // starts again at 0.
        EXPECT_EQ(item.iD(), 37 + i);
        EXPECT_EQ(item.index(), i) << "the displays compute mesh slots from it";
        EXPECT_EQ(item.type(), kinds[static_cast<std::size_t>(i / kPerKind)]) << item.iD();
        EXPECT_TRUE(item.needGold()) << item.iD() << ": the first three must unlock at start, the rest be grantable";
        // Only the upper limit is checked; unlike weapon prices, item prices need not rise.
        EXPECT_LE(item.goldCost(), kTabPrices[i / kPerKind]) << item.iD();
        EXPECT_EQ(item.uiName(), "Fruit" + std::to_string(i));
        EXPECT_FALSE(item.getUiName().empty());
        EXPECT_FALSE(item.name().empty());
        EXPECT_FALSE(reserved.contains(item.prefabName())) << item.prefabName();
        EXPECT_TRUE(prefabs.insert(item.prefabName()).second) << "item templates are pools: " << item.prefabName();
        EXPECT_GE(item.times(), 2) << item.iD() << ": 1 would never play the cut effects";
        // Only the first eight fragment effects get pools.
        const std::string& clastic = item.clasticEffect();
        // The length is tested first so that reading character 9 stays in range. "Clastic_0" is
        // nine characters long, which leaves the digit at position 9: "Clastic_08" passes and
        // "Clastic_09" fails.
        EXPECT_TRUE(clastic.size() == 10 && clastic.starts_with("Clastic_0") && clastic[9] >= '1' && clastic[9] <= '8')
            << clastic;
        EXPECT_FALSE(item.juiceEffect().empty());
        EXPECT_FALSE(item.spargingEffect().empty());
        // Items may share a juice effect; the set only serves the two lookups after the loop.
        juices.insert(item.juiceEffect());
    }
    // The special item's juice and the world-UI click effect are pooled only through the items.
    EXPECT_TRUE(juices.contains("Juice_08"));
    EXPECT_TRUE(juices.contains("Eff_Click"));
}

TEST_F(AuthoredContentTest, LevelsRunInOrderWithRisingAims) {
    const auto levels = TDLevelTable::GetLevelDataList();
    ASSERT_GE(levels.size(), 200u);
    const auto items = TDWeaponFuritTable::GetFruitDataList();
    // Kinds owned before each level: the first three items (fruit), then the free items of
    // levels 1 to 3, at positions 29, 21 and 12.
    std::set<std::string> owned = {items[0]->type(), items[1]->type(), items[2]->type()};
    // With nine items to a kind, 29 is a Sweet, 21 a Pizza and 12 a Vegetable. Level 1 can
    // therefore only ask for Fruit, level 2 also for Sweet and level 3 also for Pizza.
    const int freeItems[3] = {29, 21, 12};
    const std::set<std::string> kinds = {"Fruit", "Vegetable", "Pizza", "Sweet"};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const TDLevel& level = *levels[i];
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(level.iD(), number);
        EXPECT_EQ(level.level(), number) << "the flow finds a level's row by its position";
        EXPECT_GT(level.gold(), 0) << number;
        if (i > 0) {
            // Scores must rise strictly from level to level, gold levels included, while the gold
            // paid may stay the same.
            EXPECT_GT(level.score(), levels[i - 1]->score()) << number;
            EXPECT_GE(level.gold(), levels[i - 1]->gold()) << number;
        }
        // Music, gold item names, task words and the gift box assume gold levels are the
        // multiples of 4.
        if (number % 4 == 0) {
            EXPECT_EQ(level.type(), "Gold") << number;
        } else {
            // A misspelt kind fails both checks; a real kind that comes too early fails only the
            // second.
            EXPECT_TRUE(kinds.contains(level.type())) << number << " " << level.type();
            EXPECT_TRUE(owned.contains(level.type())) << number << ": no " << level.type() << " owned yet";
        }
        // Comes after the checks because a level's free item counts only from the next level on.
        if (number <= 3) owned.insert(items[static_cast<std::size_t>(freeItems[number - 1])]->type());
    }
}

TEST_F(AuthoredContentTest, TasksCountWordsTheGameCounts) {
    std::set<std::string> words = {"Shousi",         "Chocolate",   "Item",     "Fruit",   "WeaponItem",
                                   "ChocolateLevel", "ShousiLevel", "MaxSpeed", "Special", "Gold"};
    // A task may also count one particular item, named by its prefab, so renaming a prefab can
    // break a task.
    for (const auto& item : TDWeaponFuritTable::GetFruitDataList()) words.insert(item->prefabName());
    const auto tasks = TDTaskTable::GetTaskDataList();
    ASSERT_GE(tasks.size(), 10u);
    std::set<int> ids;
    // Carried past tasks of other types: gold 100, a weapon, then gold 90 still fails. Equal
    // rewards pass.
    int lastGold = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const TDTask& task = *tasks[i];
        EXPECT_EQ(task.index(), static_cast<int>(i)) << "slots and counters address tasks by position";
        EXPECT_TRUE(ids.insert(task.iD()).second) << task.iD();
        EXPECT_TRUE(words.contains(task.collect())) << task.collect();
        EXPECT_GT(task.count(), 0) << task.index();
        EXPECT_FALSE(task.description().empty());
        EXPECT_FALSE(task.uiName().empty());
        EXPECT_GE(task.weaponId(), 0);
        EXPECT_LT(task.weaponId(), 36);
        if (task.type() == "Gold") {
            EXPECT_GE(task.reward(), lastGold) << task.index() << ": gold rewards rise along the ladder";
            lastGold = task.reward();
        } else if (task.type() == "Weapon") {
            // The reward is an amount in a gold task, but a position from 0 to 35 in the weapon or
            // item list here and below.
            EXPECT_GE(task.reward(), 1) << "weapon 0 is owned from the start";
            EXPECT_LT(task.reward(), 36);
        } else {
            // Also catches an unknown type, as every type other than Gold and Weapon ends up here.
            EXPECT_EQ(task.type(), "Fruit") << task.index();
            EXPECT_GE(task.reward(), 3) << "items 0 to 2 are owned from the start";
            EXPECT_LT(task.reward(), 36);
        }
    }
}

// The number of rows is not fixed: an empty table skips the loop and fails only at the gold row
// count, and more than nine rows are allowed.
TEST_F(AuthoredContentTest, LotteryHasNineRowsThatAlwaysStayEligible) {
    const auto draws = TDDrawTable::GetDrawDataList();
    int goldRows = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const TDDraw& draw = *draws[i];
        EXPECT_EQ(draw.index(), static_cast<int>(i)) << "the lottery expects Index to be the row position";
        if (draw.reward() == "Gold") {
            ++goldRows;
            EXPECT_GT(draw.num(), 0);
            EXPECT_EQ(draw.uiName(), "Coin");
        } else if (draw.reward() == "Weapon") {
            EXPECT_GE(draw.num(), 1);
            EXPECT_LT(draw.num(), 36);
            // The picture must belong to the prize: weapon 12 has to show "Knife12", the same
            // pattern the weapon rows follow.
            EXPECT_EQ(draw.uiName(), "Knife" + std::to_string(draw.num()));
        } else {
            EXPECT_EQ(draw.reward(), "Fruit") << i;
            EXPECT_GE(draw.num(), 0);
            EXPECT_LT(draw.num(), 36);
            EXPECT_EQ(draw.uiName(), "Fruit" + std::to_string(draw.num()));
        }
    }
    // Gold rows stay eligible when every prize is owned; the grid needs nine.
    EXPECT_GE(goldRows, 9);
}

TEST_F(AuthoredContentTest, LanguageTableHoldsTheKeysInUse) {
    const std::vector<std::string> keys = {"Day",
                                           "Hours",
                                           "HoursEx",
                                           "Minute",
                                           "Second",
                                           "One",
                                           "Two",
                                           "Three",
                                           "Four",
                                           "Five",
                                           "Six",
                                           "Seven",
                                           "Eight",
                                           "Nine",
                                           "Ten",
                                           "UI_Summon_Today",
                                           "UI_Summon_Tomorrow",
                                           "UI_Summon_Days",
                                           "UI_Toast_WatchWholeAd",
                                           "UI_RewardTips_Text",
                                           "UI_Common_OK",
                                           "UI_Common_Cancel",
                                           "UI_Logo_Loading",
                                           "UI_Home_Level"};
    std::string text;
    // Only the returned flag matters; the text is overwritten from key to key.
    for (const std::string& key : keys) EXPECT_TRUE(TDLanguageTable::TryGet(key, text)) << key;
    // Every text formats with the values its screen gives it.
    for (const auto& record : TDLanguageTable::dataList()) {
        EXPECT_FALSE(record->value().empty()) << record->id();
        // Every text gets the same two sample values, whether or not it has places for them. Only
        // an exception fails; the formatted result is not compared.
        EXPECT_NO_THROW(Format(record->value(), {1, 2})) << record->id();
    }
}

} // namespace
} // namespace QX
