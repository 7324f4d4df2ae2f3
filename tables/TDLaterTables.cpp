/*
 * Lists, for each plain record class, which column text fills which field. Each Columns method
 * builds its list on the first call and afterwards returns the same one by reference. The
 * grass-area and truck records are templates and carry their lists in the header instead. A new
 * field needs both a member there and an entry here, or it keeps its initial value.
 */
#include "tables/TDLaterTables.h"

namespace QX {

// Describe, Title and StringKey go to text fields and the other columns to integers.
const std::vector<TableColumn<TDAchievement>>& TDAchievement::Columns() {
    static const std::vector<TableColumn<TDAchievement>> columns = {
        {"Id", &TDAchievement::m_Id},
        {"Group", &TDAchievement::m_Group},
        {"Reward", &TDAchievement::m_Reward},
        {"Describe", &TDAchievement::m_Describe},
        {"Condition1", &TDAchievement::m_Condition1},
        {"Title", &TDAchievement::m_Title},
        {"Condition2", &TDAchievement::m_Condition2},
        {"Initvalue", &TDAchievement::m_Initvalue},
        {"StepValue", &TDAchievement::m_StepValue},
        {"MaxLevel", &TDAchievement::m_MaxLevel},
        {"StringKey", &TDAchievement::m_StringKey},
    };
    return columns;
}

const std::vector<TableColumn<TDAchievementType>>& TDAchievementType::Columns() {
    static const std::vector<TableColumn<TDAchievementType>> columns = {
        {"Id", &TDAchievementType::m_Id},
        {"Process", &TDAchievementType::m_Process},
    };
    return columns;
}

// The key column is spelt "ID" here but "Id" in the achievement tables, so entries cannot be
// copied across unchanged.
const std::vector<TableColumn<TDColorConfig>>& TDColorConfig::Columns() {
    static const std::vector<TableColumn<TDColorConfig>> columns = {
        {"ID", &TDColorConfig::m_ID},
        {"ColorValue", &TDColorConfig::m_ColorValue},
        {"Group", &TDColorConfig::m_Group},
    };
    return columns;
}

// TimeFree and TimeAD fill text fields, unlike the integer times of TDTank.
const std::vector<TableColumn<TDEvents>>& TDEvents::Columns() {
    static const std::vector<TableColumn<TDEvents>> columns = {
        {"ID", &TDEvents::m_ID},
        {"Type", &TDEvents::m_Type},
        {"EventObject", &TDEvents::m_EventObject},
        {"ImgName", &TDEvents::m_ImgName},
        {"Text", &TDEvents::m_Text},
        {"Btn", &TDEvents::m_Btn},
        {"TimeFree", &TDEvents::m_TimeFree},
        {"TimeAD", &TDEvents::m_TimeAD},
    };
    return columns;
}

// AddGold and AddDiamond are the only columns in these lists that fill bool fields.
const std::vector<TableColumn<TDItemProbability>>& TDItemProbability::Columns() {
    static const std::vector<TableColumn<TDItemProbability>> columns = {
        {"Id", &TDItemProbability::m_Id},
        {"Probability", &TDItemProbability::m_Probability},
        {"Angle", &TDItemProbability::m_Angle},
        {"Name", &TDItemProbability::m_Name},
        {"AddGold", &TDItemProbability::m_AddGold},
        {"AddDiamond", &TDItemProbability::m_AddDiamond},
        {"RewardValue", &TDItemProbability::m_RewardValue},
    };
    return columns;
}

// GrowthTake fills a text field here, while the grass-area records hold a column of the same name
// as a float.
const std::vector<TableColumn<TDLandText>>& TDLandText::Columns() {
    static const std::vector<TableColumn<TDLandText>> columns = {
        {"ID", &TDLandText::m_ID},
        {"Value", &TDLandText::m_Value},
        {"GrowthTake", &TDLandText::m_GrowthTake},
        {"MoveSpeed", &TDLandText::m_MoveSpeed},
        {"Profit", &TDLandText::m_Profit},
    };
    return columns;
}

// "Key" is an ordinary text column; the row's key comes from "Id".
const std::vector<TableColumn<TDMyguide>>& TDMyguide::Columns() {
    static const std::vector<TableColumn<TDMyguide>> columns = {
        {"Id", &TDMyguide::m_Id},
        {"Key", &TDMyguide::m_Key},
        {"GuideText", &TDMyguide::m_GuideText},
        {"GuidePanel", &TDMyguide::m_GuidePanel},
        {"GuideNote", &TDMyguide::m_GuideNote},
        {"MyGuideHandler", &TDMyguide::m_MyGuideHandler},
        {"NexGuideId", &TDMyguide::m_NexGuideId},
    };
    return columns;
}

// TankText and TankCost are text, and the remaining columns, times included, are integers.
const std::vector<TableColumn<TDTank>>& TDTank::Columns() {
    static const std::vector<TableColumn<TDTank>> columns = {
        {"ID", &TDTank::m_ID},
        {"TankUnlockLevel", &TDTank::m_TankUnlockLevel},
        {"TankText", &TDTank::m_TankText},
        {"TankCD", &TDTank::m_TankCD},
        {"TankTime", &TDTank::m_TankTime},
        {"TankTimeAD", &TDTank::m_TankTimeAD},
        {"TankCost", &TDTank::m_TankCost},
        {"TankUnlockTime", &TDTank::m_TankUnlockTime},
    };
    return columns;
}

} // namespace QX
