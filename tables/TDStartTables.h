/*
 * Pairs each record class, whose private fields are exposed through const getters, with a static
 * table class derived from TDTable. A table passes itself to that base as Derived, and the base
 * takes the key, the names and the severity of the miss message from it without virtual calls.
 * Parse has to run before any lookup; until then the lists are empty and GetData reports a miss.
 * Records are handed out as shared pointers to const, so a caller can keep one across a Reload but
 * cannot change it, and it will not pick up the reloaded values.
 */
#pragma once
// The pattern tables of the start-up load: tutorial guides and steps, upgrade rows,
// weapons and items, revive rows, levels, tasks and lottery cells.
#include <string>
#include <string_view>
#include <vector>

#include "tables/TDTable.h"

namespace QX {

class TDGuide {
public:
    static constexpr std::string_view kRecordName = "TDGuide";
    // As a member, Columns() may take the addresses of the private fields. ReadRow then writes
    // through those pointers, so the record needs neither setters nor a friend declaration.
    static const std::vector<TableColumn<TDGuide>>& Columns();
    int id() const { return m_Id; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& commonParam() const { return m_CommonParam; }
    int requireGuideId() const { return m_RequireGuideId; }
    const std::string& jumpTrigger() const { return m_JumpTrigger; }

private:
    // A column that is absent from the file leaves its field at the initial value given here. A
    // missing RequireGuideId column therefore looks the same to callers as a stored 0.
    int m_Id = 0;
    std::string m_Trigger;
    std::string m_CommonParam;
    int m_RequireGuideId = 0;
    std::string m_JumpTrigger;
};

class TDGuideTable : public TDTable<TDGuideTable, TDGuide> {
public:
    // Used in the duplicate-key message, while the parse and miss messages use the record's
    // kRecordName.
    static constexpr std::string_view kTableName = "TDGuideTable";
    static constexpr std::string_view kFileName = "guide";
    // Makes GetData report an unknown key through Log::e; a table with Warning here reports it
    // through Log::w. The caller gets null in both cases.
    static constexpr LogLevel kMissLevel = LogLevel::Error;
    // Runs after the row's fields are read, because the key comes from one of them. If the file
    // had no Id column, each row would have key 0 and only the first would be kept.
    static int KeyOf(const TDGuide& record) { return record.id(); }
};

class TDGuideStep {
public:
    static constexpr std::string_view kRecordName = "TDGuideStep";
    static const std::vector<TableColumn<TDGuideStep>>& Columns();
    int id() const { return m_Id; }
    int guideID() const { return m_GuideID; }
    const std::string& trigger() const { return m_Trigger; }
    const std::string& command() const { return m_Command; }
    const std::string& commonParam() const { return m_CommonParam; }
    int requireStepId() const { return m_RequireStepId; }
    bool keyFrame() const { return m_KeyFrame; }

private:
    int m_Id = 0;
    int m_GuideID = 0;
    std::string m_Trigger;
    std::string m_Command;
    std::string m_CommonParam;
    int m_RequireStepId = 0;
    bool m_KeyFrame = false;
};

// Keyed by step id alone, so ids have to be unique across all guides. If guides 1 and 2 both had a
// step 7, the later row would be dropped with an error line and would be absent from the searches
// below too.
class TDGuideStepTable : public TDTable<TDGuideStepTable, TDGuideStep> {
public:
    static constexpr std::string_view kTableName = "TDGuideStepTable";
    static constexpr std::string_view kFileName = "guide_step";
    static constexpr LogLevel kMissLevel = LogLevel::Error;
    static int KeyOf(const TDGuideStep& record) { return record.id(); }

    // Scans the whole table and builds a new vector on each call, so keep the result when it is
    // needed repeatedly. The vector shares its records with the table and is empty for an unknown
    // guide.
    static std::vector<RecordPtr<TDGuideStep>> GetDataAsGuideID(int guideID);
    // First and last mean row order in the file, so moving rows there changes the results. A guide
    // with one step gives the same record from both calls; a guide with none gives null.
    static RecordPtr<TDGuideStep> GetGuideFirstStep(int guideID);
    static RecordPtr<TDGuideStep> GetGuideLastStep(int guideID);
};

class TDUpgradeItem {
public:
    static constexpr std::string_view kRecordName = "TDUpgradeItem";
    static const std::vector<TableColumn<TDUpgradeItem>>& Columns();
    int iD() const { return m_ID; }
    int level() const { return m_Level; }
    // Value and cost are stored as the text of their columns, so code that needs numbers has to
    // convert them itself.
    const std::string& value() const { return m_Value; }
    const std::string& cost() const { return m_Cost; }
    int continuousUpgrading() const { return m_ContinuousUpgrading; }
    int group() const { return m_Group; }

private:
    int m_ID = 0;
    int m_Level = 0;
    std::string m_Value;
    std::string m_Cost;
    int m_ContinuousUpgrading = 0;
    int m_Group = 0;
};

class TDUpgradeItemTable : public TDTable<TDUpgradeItemTable, TDUpgradeItem> {
public:
    static constexpr std::string_view kTableName = "TDUpgradeItemTable";
    static constexpr std::string_view kFileName = "upgrade_item";
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    static int KeyOf(const TDUpgradeItem& record) { return record.iD(); }

    // Keeps the rows in file order without sorting them by level, so a caller that steps through
    // levels depends on how the file is arranged.
    static std::vector<RecordPtr<TDUpgradeItem>> GetDataListByGroup(int Group);
};

// Weapons (group 1) and collectible items (group 2) in one table.
class TDWeaponFurit {
public:
    static constexpr std::string_view kRecordName = "TDWeaponFurit";
    static const std::vector<TableColumn<TDWeaponFurit>>& Columns();
    int iD() const { return m_ID; }
    int index() const { return m_Index; }
    bool needGold() const { return m_NeedGold; }
    int goldCost() const { return m_GoldCost; }
    int aDCost() const { return m_ADCost; }
    int group() const { return m_Group; }
    const std::string& type() const { return m_Type; }
    const std::string& prefabName() const { return m_PrefabName; }
    const std::string& juiceEffect() const { return m_JuiceEffect; }
    const std::string& spargingEffect() const { return m_SpargingEffect; }
    const std::string& clasticEffect() const { return m_ClasticEffect; }
    const std::string& uiName() const { return m_UiName; }
    // A plain getter for the GetUiName column, which is separate from the UiName column behind
    // uiName().
    const std::string& getUiName() const { return m_GetUiName; }
    int times() const { return m_Times; }
    const std::string& name() const { return m_Name; }

private:
    int m_ID = 0;
    int m_Index = 0;
    bool m_NeedGold = false;
    int m_GoldCost = 0;
    int m_ADCost = 0;
    int m_Group = 0;
    std::string m_Type;
    std::string m_PrefabName;
    std::string m_JuiceEffect;
    std::string m_SpargingEffect;
    std::string m_ClasticEffect;
    std::string m_UiName;
    std::string m_GetUiName;
    int m_Times = 0;
    std::string m_Name;
};

// Keyed by iD across both groups, so a weapon and an item cannot share an ID: the later row would
// be rejected. The public list functions all go through GroupList and differ only in the group and
// type they pass.
class TDWeaponFuritTable : public TDTable<TDWeaponFuritTable, TDWeaponFurit> {
public:
    static constexpr std::string_view kTableName = "TDWeaponFuritTable";
    static constexpr std::string_view kFileName = "weapon_furit";
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    // These numbers have to match the Group column. A row with group 3 would still load and be
    // found by GetData, but it would appear in none of the lists below.
    static constexpr int kWeaponGroup = 1;
    static constexpr int kFruitGroup = 2;
    static int KeyOf(const TDWeaponFurit& record) { return record.iD(); }

    // The {} becomes an empty view, which GroupList treats as no type filter, so weapons whose
    // type has no function of its own are included as well.
    static std::vector<RecordPtr<TDWeaponFurit>> GetWeaponDataList() { return GroupList(kWeaponGroup, {}); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetWeaponCommonDataList() { return GroupList(kWeaponGroup, "Common"); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetWeaponSurvivalDataList() {
        return GroupList(kWeaponGroup, "Survival");
    }
    // The type text has to match the file's spelling, case included. A row typed Epic would be
    // missing here yet present in GetWeaponDataList.
    static std::vector<RecordPtr<TDWeaponFurit>> GetWeaponepicDataList() { return GroupList(kWeaponGroup, "epic"); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetWeaponLegendaryDataList() {
        return GroupList(kWeaponGroup, "legendary");
    }
    // Returns the whole of group 2 whatever the type, while GetFruitsDataList returns just the
    // rows typed Fruit. With one Fruit row and one Pizza row, this gives two records and the other
    // gives one.
    static std::vector<RecordPtr<TDWeaponFurit>> GetFruitDataList() { return GroupList(kFruitGroup, {}); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetFruitsDataList() { return GroupList(kFruitGroup, "Fruit"); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetVegDataList() { return GroupList(kFruitGroup, "Vegetable"); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetPizzaDataList() { return GroupList(kFruitGroup, "Pizza"); }
    static std::vector<RecordPtr<TDWeaponFurit>> GetSweetsDataList() { return GroupList(kFruitGroup, "Sweet"); }

private:
    // The rows of a group, and of one type when `type` is given (compared exactly).
    static std::vector<RecordPtr<TDWeaponFurit>> GroupList(int group, std::string_view type);
};

class TDReborn {
public:
    static constexpr std::string_view kRecordName = "TDReborn";
    static const std::vector<TableColumn<TDReborn>>& Columns();
    int iD() const { return m_ID; }
    int level() const { return m_Level; }
    int profitCount() const { return m_ProfitCount; }
    const std::string& cost() const { return m_Cost; }
    int extraDiamondCount() const { return m_ExtraDiamondCount; }

private:
    int m_ID = 0;
    int m_Level = 0;
    int m_ProfitCount = 0;
    std::string m_Cost;
    int m_ExtraDiamondCount = 0;
};

// Offers two lookups that behave differently on a miss: GetData takes an ID and logs a warning,
// whereas GetDataByRebornCount takes a level and returns null silently. Callers of either need a
// null check, for instance when the count exceeds the highest level in the file.
class TDRebornTable : public TDTable<TDRebornTable, TDReborn> {
public:
    static constexpr std::string_view kTableName = "TDRebornTable";
    static constexpr std::string_view kFileName = "reborn";
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    static int KeyOf(const TDReborn& record) { return record.iD(); }

    // The first row whose level equals rebornCount, or none.
    static RecordPtr<TDReborn> GetDataByRebornCount(int rebornCount);
};

class TDLevel {
public:
    static constexpr std::string_view kRecordName = "TDLevel";
    static const std::vector<TableColumn<TDLevel>>& Columns();
    int iD() const { return m_ID; }
    int level() const { return m_Level; }
    // The number of chops that is the level's aim.
    int score() const { return m_Score; }
    // The item kind of the level.
    const std::string& type() const { return m_Type; }
    // The level's gold reward.
    int gold() const { return m_Gold; }

private:
    int m_ID = 0;
    int m_Level = 0;
    int m_Score = 0;
    std::string m_Type;
    int m_Gold = 0;
};

class TDLevelTable : public TDTable<TDLevelTable, TDLevel> {
public:
    static constexpr std::string_view kTableName = "TDLevelTable";
    static constexpr std::string_view kFileName = "Level";
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    static int KeyOf(const TDLevel& record) { return record.iD(); }

    // Returning by value copies the vector that dataList() refers to. The copy keeps its rows when
    // a Reload clears the table's own list, and only the pointers are duplicated, not the records.
    static std::vector<RecordPtr<TDLevel>> GetLevelDataList() { return dataList(); }
};

class TDTask {
public:
    static constexpr std::string_view kRecordName = "TDTask";
    static const std::vector<TableColumn<TDTask>>& Columns();
    int index() const { return m_Index; }
    int iD() const { return m_ID; }
    const std::string& des() const { return m_Des; }
    const std::string& description() const { return m_Description; }
    // The word that progress is counted for.
    const std::string& collect() const { return m_Collect; }
    int count() const { return m_Count; }
    const std::string& type() const { return m_Type; }
    int reward() const { return m_Reward; }
    const std::string& uiName() const { return m_UiName; }
    int weaponId() const { return m_WeaponId; }

private:
    int m_Index = 0;
    int m_ID = 0;
    std::string m_Des;
    std::string m_Description;
    std::string m_Collect;
    int m_Count = 0;
    std::string m_Type;
    int m_Reward = 0;
    std::string m_UiName;
    int m_WeaponId = 0;
};

class TDTaskTable : public TDTable<TDTaskTable, TDTask> {
public:
    static constexpr std::string_view kTableName = "TDTaskTable";
    static constexpr std::string_view kFileName = "Task";
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    // The key is Index rather than ID, so GetData expects an index. Two tasks with the same ID but
    // different indexes both stay in the table.
    static int KeyOf(const TDTask& record) { return record.index(); }

    // Each call makes a separate vector, so store the result before iterating; begin and end taken
    // from two calls would belong to different containers.
    static std::vector<RecordPtr<TDTask>> GetTaskDataList() { return dataList(); }
};

// The meaning of num depends on reward: with Gold, a num of 50 is an amount of 50, while with
// Weapon, a num of 3 is an index. That index is not a key for TDWeaponFuritTable::GetData, which
// looks rows up by iD.
class TDDraw {
public:
    static constexpr std::string_view kRecordName = "TDDraw";
    static const std::vector<TableColumn<TDDraw>>& Columns();
    int index() const { return m_Index; }
    // "Gold", "Weapon" or "Fruit".
    const std::string& reward() const { return m_Reward; }
    // Gold amount, or weapon or item index.
    int num() const { return m_Num; }
    int level() const { return m_Level; }
    const std::string& uiName() const { return m_UiName; }

private:
    int m_Index = 0;
    std::string m_Reward;
    int m_Num = 0;
    int m_Level = 0;
    std::string m_UiName;
};

class TDDrawTable : public TDTable<TDDrawTable, TDDraw> {
public:
    static constexpr std::string_view kTableName = "TDDrawTable";
    static constexpr std::string_view kFileName = "Draw";
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    // Cells are keyed by their index, so a repeated index loses the later cell and makes the list
    // shorter than the file's row count.
    static int KeyOf(const TDDraw& record) { return record.index(); }

    static std::vector<RecordPtr<TDDraw>> GetDrawDataList() { return dataList(); }
};

} // namespace QX
