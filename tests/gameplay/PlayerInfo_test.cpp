/*
 * Checks how a player record is built from the data tables, written to its save file and read
 * back, including saves that are damaged or do not match the tables. Most load tests write a valid
 * save, edit its JSON, put it back and then construct a PlayerInfoMgr, whose Player() shows the
 * loaded and repaired result. The edit has to be written before the owner is built, since that is
 * when the file is read. Repairs are judged by the record's fields, by the warnings logged, and by
 * whether the file was set aside with a ".bad" suffix.
 */
#include "gameplay/PlayerInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "framework/TimeHelper.h"
#include "tests/support/PlayerRecordFixture.h"

namespace QX {
namespace {

using test::Json;
using test::PlayerRecordTest;

// Keys come back in iteration order, so comparing the result checks their order as well as their
// presence. The expected lists are not alphabetical, which means Json has to keep the order of
// insertion.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The top-level keys in the order they are saved. A new saved field needs its key here at the
// right place, and the count asserted in the test below goes up with it.
const std::vector<std::string> kPlayerKeys = {"m_LeaveTime",
                                              "m_OfflineTime",
                                              "m_UseWeaponId",
                                              "m_CurrentScore",
                                              "m_isTouchPillow",
                                              "m_StayCurTime",
                                              "m_CurrentLevel",
                                              "m_UnlockFruitCount",
                                              "m_GoldCount",
                                              "m_TaskIndex",
                                              "m_FinishTask",
                                              "m_CurrentTaskList",
                                              "m_TaskCount",
                                              "m_TaskObj",
                                              "m_isCutStone",
                                              "m_isCreatePillow",
                                              "m_isStartGame",
                                              "m_isCutSpecial",
                                              "m_TaskShowNum",
                                              "m_FinishTaskId",
                                              "m_BestScore",
                                              "m_ModeType",
                                              "m_TimeSum",
                                              "m_TimeShow",
                                              "m_Day",
                                              "m_SigninDay",
                                              "m_StarCount",
                                              "m_DrawCount",
                                              "m_IsGetSigninReward",
                                              "m_IsCreatGift",
                                              "m_IsCutGift",
                                              "m_IsGetTaskReward",
                                              "m_IsTan",
                                              "m_LogLevel",
                                              "m_IsWatchAd",
                                              "m_UnlockWeaponCount",
                                              "m_CurrentType",
                                              "m_DrawButtonList",
                                              "m_DrawButtonAnimList",
                                              "m_DrawButtonInfoList",
                                              "m_TimeReward",
                                              "m_DrawShowInfoList",
                                              "m_LevelInfoList",
                                              "m_FruitInfoList",
                                              "m_FruitsInfoList",
                                              "m_VegetableList",
                                              "m_PizzaList",
                                              "m_SweetList",
                                              "m_UsedFruitInfoList",
                                              "m_UsedFruitsInfoList",
                                              "m_UsedVegetableInfoList",
                                              "m_UsedSweetInfoList",
                                              "m_UsedPizzaInfoList",
                                              "m_WeaponInfoList",
                                              "m_CommonInfoList",
                                              "m_SurvivalInfoList",
                                              "m_EpicInfoList",
                                              "m_LegendaryInfoList",
                                              "m_TaskInfoList",
                                              "m_DrawInfoList"};

TEST_F(PlayerRecordTest, SavedFormHasTheSixtyKeysInOrderWithTheNestedRecordKeys) {
    PlayerInfoMgr owner;
    const Json json = engine::JsonRecord::ToJson(Player());
    // Checks the expected list itself first, so an entry lost from it is not mistaken for a change
    // in the saved form.
    ASSERT_EQ(kPlayerKeys.size(), 60u);
    EXPECT_EQ(Keys(json), kPlayerKeys);

    // Pairs the key of a saved list with the keys its records must have, in order; the loop below
    // looks at the first record of each list.
    struct Nested {
        const char* list;
        std::vector<std::string> keys;
    };
    // The used items take their expected keys from the first item record, because both lists must
    // save the same form of record.
    const Nested nested[] = {
        {"m_LevelInfoList", {"m_Id", "m_Level", "m_Score", "m_Type", "m_Gold"}},
        {"m_FruitInfoList",
         {"m_Id", "m_Index", "m_IsUnlock", "m_NeedGold", "m_GoldCost", "m_WatchADCount", "m_Type", "m_FruitName",
          "m_JuiceEffect", "m_SpargingEffect", "m_ClasticEffect", "m_UiName", "m_GetUiName", "m_Times",
          "m_UnlockAdCost", "m_Name"}},
        {"m_UsedFruitInfoList", Keys(json["m_FruitInfoList"][0])},
        {"m_WeaponInfoList",
         {"m_Id", "m_Index", "m_IsUnlock", "m_IsNeedGold", "m_UnlockGoldCost", "m_UnlockAdCost", "m_WatchAdCount",
          "m_WeaponName", "m_Type", "m_UIname"}},
        {"m_TaskInfoList",
         {"m_Index", "m_Id", "m_Description", "m_Collect", "m_Count", "m_Type", "m_Reward", "m_UiName", "m_WeaponId"}},
        {"m_DrawInfoList", {"m_Index", "m_Reward", "m_Num", "m_Level"}},
    };
    for (const Nested& n : nested) {
        // The next line reads element 0, so an absent or empty list has to end the test here.
        ASSERT_TRUE(json[n.list].is_array() && !json[n.list].empty()) << n.list;
        EXPECT_EQ(Keys(json[n.list][0]), n.keys) << n.list;
    }

    // The text is searched because the parsed values would hide the difference: as JSON numbers 0
    // and 0.0 compare equal, but the saved form must spell the float with its decimal part and the
    // mode as a plain number.
    const std::string text = json.dump();
    EXPECT_NE(text.find(R"("m_LeaveTime":null)"), std::string::npos);
    EXPECT_NE(text.find(R"("m_StayCurTime":0.0)"), std::string::npos);
    EXPECT_NE(text.find(R"("m_TaskObj":[null,null,null])"), std::string::npos);
    EXPECT_NE(text.find(R"("m_ModeType":0)"), std::string::npos);
}

TEST_F(PlayerRecordTest, ANewRecordStartsFromTheTables) {
    PlayerInfoMgr owner;
    PlayerInfo& player = Player();
    const auto weaponRows = TDWeaponFuritTable::GetWeaponDataList();
    const auto fruitRows = TDWeaponFuritTable::GetFruitDataList();

    EXPECT_EQ(player.GetGoldCount(), 0);
    EXPECT_EQ(player.GetCurrentLevel(), 1);
    // Each of the three task slots starts at -1, the same value a slot gets when a load finds a
    // task in it that is out of range.
    EXPECT_EQ(player.m_CurrentTaskList, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(player.m_TaskShowNum, 3);
    // One counter per row of the task table, so the length follows the table and is not fixed
    // here.
    EXPECT_EQ(player.m_TaskCount, std::vector<int>(TDTaskTable::GetTaskDataList().size(), 0));
    EXPECT_EQ(*player.m_TimeReward, std::vector<bool>(7, true));
    EXPECT_EQ(player.GetAllWeaponCount(), static_cast<int>(weaponRows.size()));
    EXPECT_EQ(player.GetAllFruitCount(), static_cast<int>(fruitRows.size()));
    EXPECT_EQ(player.m_LevelInfoList->size(), TDLevelTable::GetLevelDataList().size());
    EXPECT_EQ(player.m_DrawInfoList->size(), TDDrawTable::GetDrawDataList().size());

    EXPECT_EQ(player.GetUseWeaponId(), weaponRows.front()->index()) << "the first weapon is equipped";
    EXPECT_TRUE(player.m_WeaponInfoList->front()->GetIsUnlock());
    EXPECT_EQ(player.m_UnlockWeaponCount, 1);
    EXPECT_EQ(player.GetCommonCount(), 1);
    // Four kinds of nine weapons make up the 36 records; the items below are split the same way.
    // Tests further down rely on these blocks when they pick a position such as 18 or 35.
    for (const auto* kind :
         {&player.m_CommonInfoList, &player.m_SurvivalInfoList, &player.m_EpicInfoList, &player.m_LegendaryInfoList})
        EXPECT_EQ(kind->size(), 9u);
    for (const auto* kind :
         {&player.m_FruitsInfoList, &player.m_VegetableList, &player.m_PizzaList, &player.m_SweetList})
        EXPECT_EQ(kind->size(), 9u);
    // This compares pointers, not contents: a change made through the kind list is seen in the
    // main list as well.
    EXPECT_EQ(player.m_FruitsInfoList.front(), player.m_FruitInfoList->front())
        << "kind lists hold the records themselves";

    ASSERT_TRUE(player.m_UsedFruitInfoList);
    ASSERT_EQ(player.m_UsedFruitInfoList->size(), 3u) << "the first three (gold) items, each once";
    // In a new record the used entries are the item records themselves; after a load they are
    // separate copies, as the round trip test shows.
    for (int p = 0; p < 3; ++p) EXPECT_EQ((*player.m_UsedFruitInfoList)[p], (*player.m_FruitInfoList)[p]);
    // Positions 0 to 2 all lie in the first block of nine, so the same three items are in this
    // kind's used list.
    EXPECT_EQ(player.m_UsedFruitsInfoList->size(), 3u);

    // Levels are looked up from 1; index 0 gives a null handler, so callers have to start at the
    // first level and not at zero.
    ASSERT_NE(player.GetLevelInfoHelper()->GetLevelHandlerByIndex(1), nullptr);
    EXPECT_EQ(player.GetLevelInfoHelper()->GetLevelHandlerByIndex(0), nullptr);
    // The helper of a kind takes the index within the whole table, not within the kind: the third
    // block of nine starts at 2 * 9 = 18, and the second block of weapons at 9.
    EXPECT_EQ(player.GetPizzaInfoHelper()->GetFruitHandlerByIndex(18)->info()->GetType(), "Pizza");
    EXPECT_EQ(player.GetSurvivalInfoHelper()->GetWeaponHandlerByIndex(9)->info()->GetType(), "Survival");
    // A new record has not been written yet, so it has to start dirty for a save to pick it up.
    EXPECT_TRUE(player.GetIsDataDirty());
}

TEST_F(PlayerRecordTest, RoundTripThroughTheEncipheredFile) {
    // The changes and the save happen inside RunChild under an owner of their own. The owner built
    // further down has to get the same values from the file.
    ASSERT_EQ(testsupport::HeadlessApp::RunChild([] {
                  PlayerInfoMgr owner;
                  PlayerInfo& player = Player();
                  player.AddGoldCount(1234);
                  player.SetCurrentLevel(17);
                  // Neither this unlock nor the item's below takes gold: the amount read back is
                  // still the full 1234. The weapon is also equipped and counted, which the loaded
                  // record must show.
                  player.m_WeaponInfoList->at(5)->Unlock(false);
                  player.GetFruitInfoHelper()->UnlockNewFruit(player.m_FruitInfoList->at(20)->GetId(), false);
                  player.SetCurrentTaskId(1, 4);
                  // On a fresh counter of 0 a call with 3 gives 3, the value expected after the
                  // load.
                  player.SetTaskCount(4, 3);
                  player.SetTimeReward(2, false);
                  player.SetModeType(ModeType::Aggresive);
                  PlayerInfoMgr::Save(false);
              }),
              0);
    EXPECT_EQ(ReadSaved()["m_GoldCount"], 1234) << "the file holds the enciphered JSON";

    PlayerInfoMgr owner;
    PlayerInfo& player = Player();
    EXPECT_EQ(player.GetGoldCount(), 1234);
    EXPECT_EQ(player.GetCurrentLevel(), 17);
    EXPECT_TRUE(player.m_WeaponInfoList->at(5)->GetIsUnlock());
    EXPECT_EQ(player.GetUseWeaponId(), player.m_WeaponInfoList->at(5)->GetIndex());
    EXPECT_EQ(player.m_UnlockWeaponCount, 2);
    EXPECT_EQ(player.GetCurrentTaskId(1), 4);
    EXPECT_EQ(player.GetTaskCount(4), 3);
    EXPECT_FALSE(player.GetTimeReward(2));
    EXPECT_EQ(player.GetModeType(), ModeType::Aggresive);
    // The three starting items plus the one unlocked at position 20, which was added last and is
    // therefore at the back.
    ASSERT_EQ(player.m_UsedFruitInfoList->size(), 4u);
    const auto& used = player.m_UsedFruitInfoList->back();
    const auto& record = player.m_FruitInfoList->at(20);
    EXPECT_NE(used, record) << "a used item is read as a copy of its own";
    // The pointers differ after a load, so equality is checked on the saved form, which compares
    // every saved field at once.
    EXPECT_EQ(engine::JsonRecord::ToJson(*used), engine::JsonRecord::ToJson(*record));
    EXPECT_EQ(player.m_PizzaList.front(), player.m_FruitInfoList->at(18)) << "kind lists are rebuilt from the records";
    EXPECT_TRUE(player.m_DrawShowInfoList.empty());
}

TEST_F(PlayerRecordTest, MissingKeysKeepConstructorValuesAndUnknownKeysAreDropped) {
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    // Without its key a field keeps what the constructor gave it: 1 unlocked weapon here, and 3
    // shown tasks for the next one.
    json.erase("m_UnlockWeaponCount");
    json.erase("m_TaskShowNum");
    json["m_NoSuchField"] = 5;
    json["m_GoldCount"] = 300;
    json["m_TimeReward"] = Json::array();
    // Twice the usual seven flags, all false, so a list that was cut to seven or filled with the
    // default true would be noticed by its length.
    for (int i = 0; i < 14; ++i) json["m_TimeReward"].push_back(false);
    WriteSaved(json);

    PlayerInfoMgr owner;
    EXPECT_EQ(Player().GetGoldCount(), 300);
    EXPECT_EQ(Player().m_UnlockWeaponCount, 1);
    EXPECT_EQ(Player().m_TaskShowNum, 3);
    EXPECT_EQ(Player().m_TimeReward->size(), 14u) << "a longer list keeps its flags";
    // Saving writes the record's own fields, so a key that no field took up is gone from the new
    // file.
    PlayerInfoMgr::Save(true);
    EXPECT_FALSE(ReadSaved().contains("m_NoSuchField"));
}

TEST_F(PlayerRecordTest, AnEmptyTimeRewardListGetsSevenTakenFlags) {
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    // An empty list is valid JSON for this field, so it is not a read failure; the seven true
    // flags have to come from a check of the length after reading.
    json["m_TimeReward"] = Json::array();
    WriteSaved(json);
    PlayerInfoMgr owner;
    EXPECT_EQ(*Player().m_TimeReward, std::vector<bool>(7, true));
}

TEST_F(PlayerRecordTest, TablesWithMoreLevelsAndTasksThanTheSaveStillLoad) {
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    json["m_GoldCount"] = 42;
    // Removing the last record from the save stands for a table that has grown by a row, since the
    // tables themselves stay as they are. The task counters are shortened together with the task
    // records to keep the save consistent.
    json["m_LevelInfoList"].erase(json["m_LevelInfoList"].size() - 1);
    json["m_TaskInfoList"].erase(json["m_TaskInfoList"].size() - 1);
    json["m_TaskCount"].erase(json["m_TaskCount"].size() - 1);
    WriteSaved(json);

    PlayerInfoMgr owner;
    PlayerInfo& player = Player();
    // Shows that the old progress was loaded and that the gaps were not filled by starting a new
    // record.
    EXPECT_EQ(player.GetGoldCount(), 42);
    const int lastLevel = TDLevelTable::GetLevelDataList().back()->level();
    EXPECT_NE(player.GetLevelInfoHelper()->GetLevelHandlerByIndex(lastLevel), nullptr)
        << "a fresh record for the new row";
    EXPECT_EQ(player.m_LevelInfoList->size(), TDLevelTable::GetLevelDataList().size());
    EXPECT_EQ(player.m_TaskInfoList->size(), TDTaskTable::GetTaskDataList().size());
    // The added record takes its index from the new row, so looking it up by index works like it
    // does for a saved one.
    EXPECT_EQ(player.m_TaskInfoList->back()->GetIndex(), TDTaskTable::GetTaskDataList().back()->index());
    EXPECT_EQ(player.m_TaskCount.size(), TDTaskTable::GetTaskDataList().size()) << "one counter per task row again";
    EXPECT_FALSE(m_Log.Has(engine::LogChannel::Warning, "m_TaskCount")) << "a grown table is no fault";
}

TEST_F(PlayerRecordTest, SavedIndexesAndNamesOutOfRangeAreRepairedAndTheLevelIsKept) {
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    // The level is far above the others but is kept as it is; unlike the indexes below it is not
    // pulled back into a range.
    json["m_CurrentLevel"] = 9999;
    json["m_UseWeaponId"] = 99;
    // Slots are repaired one by one: 5 is a valid task and stays, while 999 and -7 are out of
    // range and each become -1.
    json["m_CurrentTaskList"] = {5, 999, -7};
    json["m_TaskIndex"] = 500;
    json["m_SigninDay"] = 12;
    json["m_ModeType"] = 7;
    Json& used = json["m_UsedFruitInfoList"];
    // The id of this copy is left intact, so it can still be matched with its item. Its name and
    // index are then taken from the item's record and not from the save.
    used[0]["m_FruitName"] = "../../escape";
    used[0]["m_Index"] = 77;
    // No item has this id, so the copy cannot be matched and is dropped: three used items become
    // two.
    used[1]["m_Id"] = 4242;
    json["m_UsedVegetableInfoList"] = {json["m_FruitInfoList"][0]};
    WriteSaved(json);

    PlayerInfoMgr owner;
    PlayerInfo& player = Player();
    EXPECT_EQ(player.GetCurrentLevel(), 9999);
    EXPECT_EQ(player.GetUseWeaponId(), player.m_WeaponInfoList->front()->GetIndex());
    EXPECT_EQ(player.m_CurrentTaskList, (std::vector<int>{5, -1, -1}));
    EXPECT_EQ(player.m_TaskIndex, 0);
    EXPECT_EQ(player.m_SigninDay, 0);
    EXPECT_EQ(player.GetModeType(), ModeType::Normal);
    ASSERT_EQ(player.m_UsedFruitInfoList->size(), 2u) << "the copy of an unknown item is dropped";
    EXPECT_EQ(player.m_UsedFruitInfoList->front()->GetFruitName(), player.m_FruitInfoList->front()->GetFruitName());
    EXPECT_EQ(player.m_UsedFruitInfoList->front()->GetIndex(), 0);
    EXPECT_TRUE(player.m_UsedVegetableInfoList->empty()) << "a fruit is no used vegetable";
    for (const char* name : {"m_UseWeaponId", "m_CurrentTaskList", "m_TaskIndex", "m_SigninDay", "m_ModeType",
                             "m_UsedFruitInfoList", "m_UsedVegetableInfoList"})
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, name)) << name;
    // Repairing single fields is not a reason to set the file aside; that is kept for text that
    // cannot be read as a record at all.
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bad"));
}

TEST_F(PlayerRecordTest, TheRecordMarksItselfDirtyEveryMinuteSoTheAutosaveWrites) {
    PlayerInfoMgr owner;
    // A new record starts dirty, so it has to be saved first or the check after 59 seconds would
    // say nothing about the timer.
    PlayerInfoMgr::Save(false);
    ASSERT_FALSE(Player().GetIsDataDirty());
    m_App.RunFor(59);
    EXPECT_FALSE(Player().GetIsDataDirty());
    // 59 + 2 = 61 seconds, just past the one-minute mark that sets the flag.
    m_App.RunFor(2);
    EXPECT_TRUE(Player().GetIsDataDirty());
    ASSERT_TRUE(Player().m_LeaveTime);
    // The leave time is held as text and is empty in a new record, so the minute mark must have
    // set it. The margin of 5 seconds allows for time passing between the mark and this line.
    EXPECT_NEAR(static_cast<double>(std::stoll(*Player().m_LeaveTime)),
                static_cast<double>(Helper::GetCurrentTimeSecond()), 5);
    // The earlier save left a file here; with it removed, a file found later must come from the
    // autosave. 61 + 120 = 181 seconds takes the clock just past 180.
    std::filesystem::remove(SavePath());
    m_App.RunFor(120);
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << "the 180 s autosave finds the record dirty";
}

// A save that does not match the tables, or holds odd values, keeps all the progress it has:
// lists are joined to the tables, and a field that cannot be read costs only itself.
struct OddSave {
    const char* name;
    // Runs after the common gold of 777 and level 12 are set, so a case may overwrite the gold and
    // then has to give its own expected amount. As a plain function pointer it takes only lambdas
    // without captures.
    void (*edit)(Json&);
    // Case-specific checks on the loaded record. A failed ASSERT inside leaves just this function,
    // and the common checks after it still run.
    void (*check)(const PlayerInfo&);
    const char* warning; // a word of the warning the load logs, or none
    int gold = 777;      // the gold the load keeps
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in place of
// the raw bytes of the struct.
void PrintTo(const OddSave& save, std::ostream* out) { *out << save.name; }

// Joins the record fixture with the parameter interface, so each case gets a fresh fixture as well
// as its OddSave through GetParam().
class OddSaveTest : public PlayerRecordTest, public ::testing::WithParamInterface<OddSave> {};

TEST_P(OddSaveTest, LoadsWithItsProgress) {
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    // Values that differ from those of a new record, 0 gold and level 1, so a load that fell back
    // to a new record cannot pass.
    json["m_GoldCount"] = 777;
    json["m_CurrentLevel"] = 12;
    GetParam().edit(json);
    WriteSaved(json);

    PlayerInfoMgr owner;
    const PlayerInfo& player = Player();
    EXPECT_EQ(player.GetGoldCount(), GetParam().gold);
    EXPECT_EQ(player.m_CurrentLevel, 12);
    // Both counts follow the tables and not the length of the lists: with one extra saved weapon
    // the list has 37 records while the count must still be 36.
    EXPECT_EQ(player.GetAllFruitCount(), static_cast<int>(TDWeaponFuritTable::GetFruitDataList().size()));
    EXPECT_EQ(player.GetAllWeaponCount(), static_cast<int>(TDWeaponFuritTable::GetWeaponDataList().size()));
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bad"));
    GetParam().check(player);
    // A null word means only that the case does not look at the log; it does not demand that
    // nothing was logged.
    if (GetParam().warning) {
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, GetParam().warning)) << GetParam().warning;
    }

    PlayerInfoMgr::Save(true);
    const Json again = ReadSaved();
    // The level is compared and not the gold, because one of the cases loads with 0 gold.
    EXPECT_EQ(again["m_CurrentLevel"], 12) << "what loads is written back";
}

template <typename List>
std::size_t Rows(const List& rows) {
    return rows.size();
}
// The last argument turns a case's name into part of the test name, so names must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Saves, OddSaveTest,
    ::testing::Values(
        OddSave{"NullFamilyList", [](Json& j) { j["m_TaskInfoList"] = nullptr; },
                [](const PlayerInfo& p) {
                    ASSERT_EQ(p.m_TaskInfoList->size(), Rows(TDTaskTable::GetTaskDataList()));
                    // The handler exists only if the records were filled in before the handlers
                    // were made from them.
                    EXPECT_NE(p.GetTaskInfoHelper()->GetTaskHandlerByIndex(0), nullptr);
                },
                "m_TaskInfoList"},
        OddSave{"MissingFamilyList", [](Json& j) { j.erase("m_WeaponInfoList"); },
                [](const PlayerInfo& p) {
                    // With the whole list gone, the weapons are set up as in a new record, where
                    // the first one is unlocked.
                    EXPECT_TRUE(p.m_WeaponInfoList->front()->GetIsUnlock());
                    EXPECT_EQ(p.m_CommonInfoList.size(), 9u);
                    EXPECT_EQ(p.m_WeaponInfoList->at(20)->GetGoldCost(),
                              TDWeaponFuritTable::GetWeaponDataList().at(20)->goldCost())
                        << "fresh records hold their rows' values";
                },
                "m_WeaponInfoList"},
        OddSave{"MissingLevelList", [](Json& j) { j.erase("m_LevelInfoList"); },
                [](const PlayerInfo& p) { EXPECT_NE(p.GetLevelInfoHelper()->GetLevelHandlerByIndex(1), nullptr); },
                "m_LevelInfoList"},
        OddSave{"NullTimeRewards", [](Json& j) { j["m_TimeReward"] = nullptr; },
                [](const PlayerInfo& p) { EXPECT_EQ(*p.m_TimeReward, std::vector<bool>(7, true)); }, "m_TimeReward"},
        OddSave{"TableHasOneMoreItem", [](Json& j) { j["m_FruitInfoList"].erase(35); },
                [](const PlayerInfo& p) {
                    // Position 35 is the last of the 36 items, so the missing record is the one
                    // made from the last row.
                    EXPECT_EQ(p.m_FruitInfoList->at(35)->GetFruitName(),
                              TDWeaponFuritTable::GetFruitDataList().at(35)->prefabName());
                    // The fourth kind covers positions 27 to 35. It has nine entries only if the
                    // added record is there before the kind lists are built.
                    EXPECT_EQ(p.m_SweetList.size(), 9u);
                },
                nullptr},
        OddSave{"SaveHasOneMoreWeapon", [](Json& j) { j["m_WeaponInfoList"].push_back(j["m_WeaponInfoList"][3]); },
                [](const PlayerInfo& p) {
                    EXPECT_EQ(p.m_WeaponInfoList->size(), 37u) << "the extra record is kept";
                    // The copied weapon was a Common one, so walking the saved list instead of the
                    // table rows would give ten here.
                    EXPECT_EQ(p.m_CommonInfoList.size(), 9u) << "and walked by nothing";
                },
                "m_WeaponInfoList"},
        OddSave{"SaveHasOneMoreLevel", [](Json& j) { j["m_LevelInfoList"].push_back(j["m_LevelInfoList"][0]); },
                [](const PlayerInfo& p) {
                    EXPECT_EQ(p.m_LevelInfoList->size(), Rows(TDLevelTable::GetLevelDataList()) + 1);
                },
                "m_LevelInfoList"},
        OddSave{"EmptyDrawRecord", [](Json& j) { j["m_DrawInfoList"][0] = nullptr; },
                [](const PlayerInfo& p) {
                    // The null is replaced where it stands. Dropping it would shift the later
                    // records away from their rows.
                    ASSERT_TRUE(p.m_DrawInfoList->at(0));
                    EXPECT_EQ(p.m_DrawInfoList->at(0)->GetReward(), TDDrawTable::GetDrawDataList().at(0)->reward());
                    EXPECT_EQ(p.m_DrawInfoList->size(), Rows(TDDrawTable::GetDrawDataList())) << "no record moves";
                },
                "m_DrawInfoList[0]"},
        OddSave{"OtherWritersForms",
                [](Json& j) {
                    // Covers values written in another JSON form: a whole number with a decimal
                    // part, 1 and 0 for flags, and null for text. Each has to be read without a
                    // loss, and the gold must still come out as 777.
                    j["m_GoldCount"] = 777.0;
                    j["m_IsTan"] = 1;
                    j["m_IsWatchAd"] = 0;
                    j["m_CurrentType"] = nullptr;
                    j["m_LevelInfoList"][0]["m_Type"] = nullptr;
                    j["m_WeaponInfoList"][4]["m_WatchAdCount"] = 2.0;
                },
                [](const PlayerInfo& p) {
                    EXPECT_TRUE(p.m_IsTan);
                    EXPECT_FALSE(p.m_IsWatchAd);
                    EXPECT_EQ(p.m_WeaponInfoList->at(4)->GetWatchAdCost(), 2);
                    // The null type is filled from the level's own table row, not left empty.
                    EXPECT_EQ(p.m_LevelInfoList->at(0)->GetType(), TDLevelTable::GetLevelDataList().at(0)->type());
                },
                nullptr},
        OddSave{"UnreadableGold",
                [](Json& j) {
                    // Text cannot become a number, so the gold falls back to 0, which is this
                    // case's expected amount, while the fields around it still load.
                    j["m_GoldCount"] = "lots";
                    j["m_TaskIndex"] = 4;
                    // Text is not taken as a flag either, so weapon 6 stays locked; the valid flag
                    // on weapon 7 shows that the loss ends with that one field. The expected
                    // warning names the record's position and the field.
                    j["m_WeaponInfoList"][6]["m_IsUnlock"] = "yes";
                    j["m_WeaponInfoList"][7]["m_IsUnlock"] = true;
                },
                [](const PlayerInfo& p) {
                    EXPECT_EQ(p.m_TaskIndex, 4) << "the rest loads";
                    EXPECT_FALSE(p.m_WeaponInfoList->at(6)->GetIsUnlock());
                    EXPECT_TRUE(p.m_WeaponInfoList->at(7)->GetIsUnlock());
                },
                "m_WeaponInfoList[6].m_IsUnlock", 0},
        OddSave{"WeaponThatIsANumber",
                [](Json& j) {
                    // Three unlocked weapons right behind the bad entry: if entry 2 were left out,
                    // their flags would move to positions 2 to 4 and the check on weapon 5 would
                    // fail.
                    for (int p = 3; p <= 5; ++p) j["m_WeaponInfoList"][p]["m_IsUnlock"] = true;
                    j["m_WeaponInfoList"][2] = 7;
                },
                [](const PlayerInfo& p) {
                    ASSERT_EQ(p.m_WeaponInfoList->size(), Rows(TDWeaponFuritTable::GetWeaponDataList()));
                    for (int w = 3; w <= 5; ++w)
                        EXPECT_TRUE(p.m_WeaponInfoList->at(w)->GetIsUnlock()) << "weapon " << w;
                    EXPECT_EQ(p.m_WeaponInfoList->at(2)->GetGoldCost(),
                              TDWeaponFuritTable::GetWeaponDataList().at(2)->goldCost())
                        << "a fresh record in its place";
                    // A second guard against a shift: the record at position 3 must still carry
                    // the index of row 3.
                    EXPECT_EQ(p.m_WeaponInfoList->at(3)->GetIndex(),
                              TDWeaponFuritTable::GetWeaponDataList().at(3)->index());
                },
                "m_WeaponInfoList[2]"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PlayerRecordTest, ATextThatIsNoRecordIsKeptAsideAndANewRecordStarts) {
    // No save has been written in this test, so the folder may not exist yet and the stream below
    // could not open its file.
    std::filesystem::create_directories(std::filesystem::path(SavePath()).parent_path());
    // The text is enciphered properly but is an unfinished JSON array, so it is the parsing that
    // fails and not the deciphering. The temporary stream closes at the end of the statement,
    // which puts the text on disk before the owner reads it.
    std::ofstream(SavePath(), std::ios::binary) << SaveTextCipher::Encipher("[1, 2");
    PlayerInfoMgr owner;
    EXPECT_EQ(Player().GetGoldCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(SavePath() + ".bad"));
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "Unreadable Record Kept Aside"));
}

TEST_F(PlayerRecordTest, NegativeGoldAndRepeatedIndexesAreRepairedAfterALoad) {
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    json["m_GoldCount"] = -50;
    // Two weapons now claim index 7, and with the item edit below two items claim index 4. The
    // row's own index decides which record has to give way.
    json["m_WeaponInfoList"][2]["m_Index"] = 7;
    json["m_WeaponInfoList"][2]["m_IsUnlock"] = true;
    json["m_FruitInfoList"][5]["m_Index"] = 4;
    Json& used = json["m_UsedFruitInfoList"];
    // Repeats an entry that is already in the list, giving four where three are expected after the
    // load.
    used.push_back(used[1]);
    json["m_UsedFruitsInfoList"].push_back(used[1]);
    WriteSaved(json);

    PlayerInfoMgr owner;
    PlayerInfo& player = Player();
    EXPECT_EQ(player.GetGoldCount(), 0);
    EXPECT_EQ(player.m_WeaponInfoList->at(2)->GetIndex(), 2)
        << "the record whose index is not its row's takes the row's";
    EXPECT_TRUE(player.m_WeaponInfoList->at(2)->GetIsUnlock()) << "and keeps its progress";
    EXPECT_EQ(player.m_WeaponInfoList->at(7)->GetIndex(), 7);
    // Looking up both indexes shows that each finds its own record; with the repeated index, 2
    // would have had no record and 7 would have had two.
    EXPECT_EQ(player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(2)->info(), player.m_WeaponInfoList->at(2));
    EXPECT_EQ(player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(7)->info(), player.m_WeaponInfoList->at(7));
    EXPECT_EQ(player.GetFruitInfoHelper()->GetFruitHandlerByIndex(5)->info(), player.m_FruitInfoList->at(5));
    EXPECT_EQ(player.m_UsedFruitInfoList->size(), 3u) << "each item once";
    EXPECT_EQ(player.m_UsedFruitsInfoList->size(), 3u);
    for (const char* name : {"m_GoldCount", "m_WeaponInfoList", "m_UsedFruitInfoList", "m_UsedFruitsInfoList"})
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, name)) << name;
    PlayerInfoMgr::Save(true);
    EXPECT_EQ(ReadSaved()["m_GoldCount"], 0) << "the repaired value is written back";
}

TEST_F(PlayerRecordTest, TheTaskIndexIsKeptBelowTheTaskTableAndOnlyAChangeWarns) {
    const int rows = static_cast<int>(TDTaskTable::GetTaskDataList().size());
    SaveNewRecordElsewhere();
    Json json = ReadSaved();
    // The highest valid index, so a check that is off by one would reset it to 0 and log a
    // warning.
    json["m_TaskIndex"] = rows - 1;
    json["m_TaskShowNum"] = 3;
    // This list is too short for the three slots, so it is replaced as a whole and neither 1 nor 2
    // survives, unlike a full list in which single slots are repaired.
    json["m_CurrentTaskList"] = {1, 2};
    // Makes the saved list one record longer than the table, so a range taken from the list would
    // accept an index equal to rows.
    json["m_TaskInfoList"].push_back(json["m_TaskInfoList"][0]);
    WriteSaved(json);

    PlayerInfoMgr owner;
    PlayerInfo& player = Player();
    EXPECT_EQ(player.m_TaskIndex, rows - 1) << "the last task index is in range";
    EXPECT_EQ(player.m_CurrentTaskList, (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(m_Log.Has(engine::LogChannel::Warning, "m_TaskShowNum")) << "an unchanged value is not reported";
    EXPECT_FALSE(m_Log.Has(engine::LogChannel::Warning, "m_TaskIndex"));
    player.SetTaskIndex(rows);
    EXPECT_EQ(player.m_TaskIndex, 0) << "the extra saved task record does not widen the range";
    // Going to the last index again shows that the wrap to 0 starts exactly at rows and not one
    // earlier.
    player.SetTaskIndex(rows - 1);
    EXPECT_EQ(player.m_TaskIndex, rows - 1);
}

} // namespace
} // namespace QX
