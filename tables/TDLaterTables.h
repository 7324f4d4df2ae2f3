/*
 * Declares record classes for game data and turns each into a table through one template. A record
 * supplies its names, its column list and an integer Key(), and LaterTable passes these on to
 * TDTable, which is given LaterTable itself as a parameter. Layouts used by several files are
 * templates over a small struct of names, so each file still gets a record type and a table type
 * of its own. Fields are private with read-only accessors, and start at zero, false or empty until
 * a column fills them.
 */
#pragma once
// Tables the game declares but does not read at start. Each is keyed by its first column.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TDTable.h"

namespace QX {

// The pattern table of a record that names its own table and file and gives its key.
template <typename Record>
class LaterTable : public TDTable<LaterTable<Record>, Record> {
public:
    // The names are taken from the record, so a table needs no class body of its own, only an
    // alias of this template.
    static constexpr std::string_view kTableName = Record::kTableName;
    static constexpr std::string_view kFileName = Record::kFileName;
    // A warning rather than the error that TDConstTable::GetData logs for an index out of range.
    static constexpr LogLevel kMissLevel = LogLevel::Warning;
    // Calls Key() and not id() or iD(), because the accessor's spelling differs between records.
    // Each record used with this template must therefore have a Key() whose result converts to
    // int.
    static int KeyOf(const Record& record) { return record.Key(); }
};

// One achievement row. The two conditions, the initial value, the step and the highest level are
// plain integers, and nothing here checks them against each other.
class TDAchievement {
public:
    static constexpr std::string_view kRecordName = "TDAchievement";
    static constexpr std::string_view kTableName = "TDAchievementTable";
    static constexpr std::string_view kFileName = "achievement";
    static const std::vector<TableColumn<TDAchievement>>& Columns();
    // The uniform name that LaterTable::KeyOf needs; it returns the same field as id().
    int Key() const { return m_Id; }
    int id() const { return m_Id; }
    int group() const { return m_Group; }
    int reward() const { return m_Reward; }
    const std::string& describe() const { return m_Describe; }
    int condition1() const { return m_Condition1; }
    const std::string& title() const { return m_Title; }
    int condition2() const { return m_Condition2; }
    int initvalue() const { return m_Initvalue; }
    int stepValue() const { return m_StepValue; }
    int maxLevel() const { return m_MaxLevel; }
    // Returned as stored, without a lookup in TDLanguageTable.
    const std::string& stringKey() const { return m_StringKey; }

private:
    int m_Id = 0;
    int m_Group = 0;
    int m_Reward = 0;
    std::string m_Describe;
    int m_Condition1 = 0;
    std::string m_Title;
    int m_Condition2 = 0;
    int m_Initvalue = 0;
    int m_StepValue = 0;
    int m_MaxLevel = 0;
    std::string m_StringKey;
};
using TDAchievementTable = LaterTable<TDAchievement>;

// A small table of its own; nothing here links its ids to the ids or groups of TDAchievement.
class TDAchievementType {
public:
    static constexpr std::string_view kRecordName = "TDAchievementType";
    static constexpr std::string_view kTableName = "TDAchievementTypeTable";
    static constexpr std::string_view kFileName = "achievement_type";
    static const std::vector<TableColumn<TDAchievementType>>& Columns();
    int Key() const { return m_Id; }
    int id() const { return m_Id; }
    const std::string& process() const { return m_Process; }

private:
    int m_Id = 0;
    std::string m_Process;
};
using TDAchievementTypeTable = LaterTable<TDAchievementType>;

class TDColorConfig {
public:
    static constexpr std::string_view kRecordName = "TDColorConfig";
    static constexpr std::string_view kTableName = "TDColorConfigTable";
    static constexpr std::string_view kFileName = "color_config";
    static const std::vector<TableColumn<TDColorConfig>>& Columns();
    int Key() const { return m_ID; }
    int iD() const { return m_ID; }
    // The colour stays text and is not parsed or checked here, so a caller that needs its
    // components must split it.
    const std::string& colorValue() const { return m_ColorValue; }
    // Not part of the key: rows may share a group but are told apart by m_ID.
    int group() const { return m_Group; }

private:
    int m_ID = 0;
    std::string m_ColorValue;
    int m_Group = 0;
};
using TDColorConfigTable = LaterTable<TDColorConfig>;

class TDEvents {
public:
    static constexpr std::string_view kRecordName = "TDEvents";
    static constexpr std::string_view kTableName = "TDEventsTable";
    // The capital letter is part of the name and matters where file names are case-sensitive.
    static constexpr std::string_view kFileName = "Events";
    static const std::vector<TableColumn<TDEvents>>& Columns();
    int Key() const { return m_ID; }
    int iD() const { return m_ID; }
    int type() const { return m_Type; }
    const std::string& eventObject() const { return m_EventObject; }
    const std::string& imgName() const { return m_ImgName; }
    const std::string& text() const { return m_Text; }
    const std::string& btn() const { return m_Btn; }
    // Both times are text, so a caller must convert them before calculating with them.
    const std::string& timeFree() const { return m_TimeFree; }
    const std::string& timeAD() const { return m_TimeAD; }

private:
    int m_ID = 0;
    int m_Type = 0;
    std::string m_EventObject;
    std::string m_ImgName;
    std::string m_Text;
    std::string m_Btn;
    std::string m_TimeFree;
    std::string m_TimeAD;
};
using TDEventsTable = LaterTable<TDEvents>;

// The grass-area layout, shared by eight separate record classes (one per file).
template <typename Names>
class GrassAreaRecord {
public:
    // The three names come from the parameter, which is all that differs between the grass-area
    // classes. A layout change here therefore reaches all eight tables at once.
    static constexpr std::string_view kRecordName = Names::kRecordName;
    static constexpr std::string_view kTableName = Names::kTableName;
    static constexpr std::string_view kFileName = Names::kFileName;
    static const std::vector<TableColumn<GrassAreaRecord>>& Columns() {
        // A static inside a template exists once per instantiation, so each grass-area class has
        // its own list, whose member pointers belong to that class alone.
        static const std::vector<TableColumn<GrassAreaRecord>> columns = {
            {"ID", &GrassAreaRecord::m_ID},
            {"Level", &GrassAreaRecord::m_Level},
            {"Cost", &GrassAreaRecord::m_Cost},
            {"GrassValue", &GrassAreaRecord::m_GrassValue},
            {"GrowthTake", &GrassAreaRecord::m_GrowthTake},
            {"Speed", &GrassAreaRecord::m_Speed},
            {"SpeedShow", &GrassAreaRecord::m_SpeedShow},
            {"Profit", &GrassAreaRecord::m_Profit},
        };
        return columns;
    }
    int Key() const { return m_ID; }
    int iD() const { return m_ID; }
    int level() const { return m_Level; }
    // Cost, GrassValue and Profit are kept as text, while GrowthTake and Speed are floats;
    // comparing two costs as strings would put "10" before "9".
    const std::string& cost() const { return m_Cost; }
    const std::string& grassValue() const { return m_GrassValue; }
    float growthTake() const { return m_GrowthTake; }
    float speed() const { return m_Speed; }
    // A separate column, not worked out from speed(), so the two agree only as far as the table's
    // rows do.
    const std::string& speedShow() const { return m_SpeedShow; }
    const std::string& profit() const { return m_Profit; }

private:
    int m_ID = 0;
    int m_Level = 0;
    std::string m_Cost;
    std::string m_GrassValue;
    float m_GrowthTake = 0.0f;
    float m_Speed = 0.0f;
    std::string m_SpeedShow;
    std::string m_Profit;
};

// Makes the names struct, the record alias and the table alias for one file. With the suffix A it
// yields GrassAreaNamesA, TDGrassAreaA and TDGrassAreaATable, and neighbouring literals join into
// "TDGrassAreaATable". The body ends in a semicolon, so the uses below have none. The macro is
// undefined after the last use and does not reach files that include this header.
#define QX_GRASS_AREA_NAMES(Suffix, file)                                             \
    struct GrassAreaNames##Suffix {                                                   \
        static constexpr std::string_view kRecordName = "TDGrassArea" #Suffix;        \
        static constexpr std::string_view kTableName = "TDGrassArea" #Suffix "Table"; \
        static constexpr std::string_view kFileName = file;                           \
    };                                                                                \
    using TDGrassArea##Suffix = GrassAreaRecord<GrassAreaNames##Suffix>;              \
    using TDGrassArea##Suffix##Table = LaterTable<TDGrassArea##Suffix>;
// An empty suffix is allowed and pastes to nothing, which gives TDGrassArea and TDGrassAreaTable.
QX_GRASS_AREA_NAMES(, "grass_area")
QX_GRASS_AREA_NAMES(A, "grass_area_a")
QX_GRASS_AREA_NAMES(B, "grass_area_b")
QX_GRASS_AREA_NAMES(C, "grass_area_c")
QX_GRASS_AREA_NAMES(D, "grass_area_d")
QX_GRASS_AREA_NAMES(E, "grass_area_e")
QX_GRASS_AREA_NAMES(F, "grass_area_f")
QX_GRASS_AREA_NAMES(G, "grass_area_g")
#undef QX_GRASS_AREA_NAMES

class TDItemProbability {
public:
    static constexpr std::string_view kRecordName = "TDItemProbability";
    static constexpr std::string_view kTableName = "TDItemProbabilityTable";
    static constexpr std::string_view kFileName = "item_probability";
    static const std::vector<TableColumn<TDItemProbability>>& Columns();
    int Key() const { return m_Id; }
    int id() const { return m_Id; }
    // A plain integer: its scale is not fixed here, and nothing makes the rows add up to a given
    // total.
    int probability() const { return m_Probability; }
    int angle() const { return m_Angle; }
    const std::string& name() const { return m_Name; }
    // The two flags are independent fields, so this class does not rule out a row with both or
    // neither set.
    bool addGold() const { return m_AddGold; }
    bool addDiamond() const { return m_AddDiamond; }
    // One amount for the row, whichever of the flags is set.
    int rewardValue() const { return m_RewardValue; }

private:
    int m_Id = 0;
    int m_Probability = 0;
    int m_Angle = 0;
    std::string m_Name;
    bool m_AddGold = false;
    bool m_AddDiamond = false;
    int m_RewardValue = 0;
};
using TDItemProbabilityTable = LaterTable<TDItemProbability>;

class TDLandText {
public:
    static constexpr std::string_view kRecordName = "TDLandText";
    static constexpr std::string_view kTableName = "TDLandTextTable";
    // Written without an underscore and with capitals, unlike names such as "item_probability";
    // keep the spelling as it is.
    static constexpr std::string_view kFileName = "LandText";
    static const std::vector<TableColumn<TDLandText>>& Columns();
    int Key() const { return m_ID; }
    int iD() const { return m_ID; }
    // The only number besides the key; growth, speed and profit are handed out as text.
    int value() const { return m_Value; }
    const std::string& growthTake() const { return m_GrowthTake; }
    const std::string& moveSpeed() const { return m_MoveSpeed; }
    const std::string& profit() const { return m_Profit; }

private:
    int m_ID = 0;
    int m_Value = 0;
    std::string m_GrowthTake;
    std::string m_MoveSpeed;
    std::string m_Profit;
};
using TDLandTextTable = LaterTable<TDLandText>;

class TDMyguide {
public:
    static constexpr std::string_view kRecordName = "TDMyguide";
    static constexpr std::string_view kTableName = "TDMyguideTable";
    static constexpr std::string_view kFileName = "myguide";
    static const std::vector<TableColumn<TDMyguide>>& Columns();
    // Differs from key() below only in the capital: Key() is the integer the table is keyed by,
    // key() is a text column. Mixing them up usually shows as a type error.
    int Key() const { return m_Id; }
    int id() const { return m_Id; }
    const std::string& key() const { return m_Key; }
    const std::string& guideText() const { return m_GuideText; }
    const std::string& guidePanel() const { return m_GuidePanel; }
    const std::string& guideNote() const { return m_GuideNote; }
    const std::string& myGuideHandler() const { return m_MyGuideHandler; }
    // The accessor and the column share this spelling, and the column text in Columns() is data,
    // so renaming the accessor must not change it. The number is not checked against existing
    // rows, and 0 is also its value before a column fills it.
    int nexGuideId() const { return m_NexGuideId; }

private:
    int m_Id = 0;
    std::string m_Key;
    std::string m_GuideText;
    std::string m_GuidePanel;
    std::string m_GuideNote;
    std::string m_MyGuideHandler;
    int m_NexGuideId = 0;
};
using TDMyguideTable = LaterTable<TDMyguide>;

class TDTank {
public:
    static constexpr std::string_view kRecordName = "TDTank";
    static constexpr std::string_view kTableName = "TDTankTable";
    static constexpr std::string_view kFileName = "Tank";
    static const std::vector<TableColumn<TDTank>>& Columns();
    int Key() const { return m_ID; }
    int iD() const { return m_ID; }
    int tankUnlockLevel() const { return m_TankUnlockLevel; }
    const std::string& tankText() const { return m_TankText; }
    // The cooldown and time fields carry no unit here, so a caller must know it from the table
    // before passing them to a time formatter.
    int tankCD() const { return m_TankCD; }
    int tankTime() const { return m_TankTime; }
    int tankTimeAD() const { return m_TankTimeAD; }
    // The cost is text although the other amounts in this record are integers.
    const std::string& tankCost() const { return m_TankCost; }
    int tankUnlockTime() const { return m_TankUnlockTime; }

private:
    int m_ID = 0;
    int m_TankUnlockLevel = 0;
    std::string m_TankText;
    int m_TankCD = 0;
    int m_TankTime = 0;
    int m_TankTimeAD = 0;
    std::string m_TankCost;
    int m_TankUnlockTime = 0;
};
using TDTankTable = LaterTable<TDTank>;

// The truck layout, shared by the "trunck" and "trunck_Sell" records.
template <typename Names>
class TrunckRecord {
public:
    // As with the grass areas, the names parameter keeps the two record types apart, and with them
    // their table types. Plain aliases of a single class would make both tables one and the same
    // type.
    static constexpr std::string_view kRecordName = Names::kRecordName;
    static constexpr std::string_view kTableName = Names::kTableName;
    static constexpr std::string_view kFileName = Names::kFileName;
    static const std::vector<TableColumn<TrunckRecord>>& Columns() {
        static const std::vector<TableColumn<TrunckRecord>> columns = {
            {"ID", &TrunckRecord::m_ID},
            {"Level", &TrunckRecord::m_Level},
            {"Cost", &TrunckRecord::m_Cost},
            {"Load", &TrunckRecord::m_Load},
            {"Capacity", &TrunckRecord::m_Capacity},
            {"Speed", &TrunckRecord::m_Speed},
            {"SpeedShow", &TrunckRecord::m_SpeedShow},
        };
        return columns;
    }
    int Key() const { return m_ID; }
    int iD() const { return m_ID; }
    int level() const { return m_Level; }
    const std::string& cost() const { return m_Cost; }
    // Load and capacity are text and are not compared here, so no rule that one fits within the
    // other is enforced.
    const std::string& load() const { return m_Load; }
    const std::string& capacity() const { return m_Capacity; }
    // An integer, unlike the float speed of the grass areas, so it cannot hold a fraction.
    int speed() const { return m_Speed; }
    const std::string& speedShow() const { return m_SpeedShow; }

private:
    int m_ID = 0;
    int m_Level = 0;
    std::string m_Cost;
    std::string m_Load;
    std::string m_Capacity;
    int m_Speed = 0;
    std::string m_SpeedShow;
};

// Holds only constants and is used as a template argument, so no object of it is needed.
struct TrunckNames {
    static constexpr std::string_view kRecordName = "TDTrunck";
    static constexpr std::string_view kTableName = "TDTrunckTable";
    static constexpr std::string_view kFileName = "trunck";
};
// Being a different type from TrunckNames is what makes TDTrunckSell a record of its own, with the
// same fields and columns.
struct TrunckSellNames {
    static constexpr std::string_view kRecordName = "TDTrunckSell";
    static constexpr std::string_view kTableName = "TDTrunckSellTable";
    static constexpr std::string_view kFileName = "trunck_Sell";
};
using TDTrunck = TrunckRecord<TrunckNames>;
using TDTrunckTable = LaterTable<TDTrunck>;
using TDTrunckSell = TrunckRecord<TrunckSellNames>;
using TDTrunckSellTable = LaterTable<TDTrunckSell>;

// A description of a table's header; nothing fills it.
class TDUniversallySchemeHeader {
public:
    // The value stored for the name, or 0.
    int GetFieldTypeIndex(const std::string& fieldName) const {
        // Uses find because operator[] would insert missing names and is not available in a const
        // method. A result of 0 is ambiguous: the name may be absent or stored with 0.
        auto found = fieldTypeIndex.find(fieldName);
        return found == fieldTypeIndex.end() ? 0 : found->second;
    }

    std::map<std::string, int> fieldTypeIndex;
    // Filled independently of the map; nothing here checks a value from GetFieldTypeIndex against
    // this vector's size.
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::string tableName;
};

} // namespace QX
