/*
 * Ties the columns of each table file to record fields and implements the row searches that the
 * table classes declare. During a parse, a column's name leads to an entry in its record's
 * Columns() list, and the member pointer stored there decides both the field to fill and the read
 * call to use. The searches then run over the parsed list, which is in file order and holds only
 * the first row for each key. They log nothing on a miss: a list comes back empty and a single
 * record comes back null.
 */
#include "tables/TDStartTables.h"

namespace QX {

const std::vector<TableColumn<TDGuide>>& TDGuide::Columns() {
    // Built on the first call and then reused, so the returned reference stays valid across
    // parses. An entry's position is its field number, here 0 for Id up to 4 for JumpTrigger.
    // Entries can be reordered, since the numbers are worked out again from this list on each
    // parse.
    static const std::vector<TableColumn<TDGuide>> columns = {
        {"Id", &TDGuide::m_Id},
        {"Trigger", &TDGuide::m_Trigger},
        {"CommonParam", &TDGuide::m_CommonParam},
        {"RequireGuideId", &TDGuide::m_RequireGuideId},
        {"JumpTrigger", &TDGuide::m_JumpTrigger},
    };
    return columns;
}

const std::vector<TableColumn<TDGuideStep>>& TDGuideStep::Columns() {
    // The declared type of a field selects its decoder in ReadRow: KeyFrame is a bool and goes
    // through ReadBool, GuideID through ReadInt and Command through ReadString.
    static const std::vector<TableColumn<TDGuideStep>> columns = {
        {"Id", &TDGuideStep::m_Id},
        {"GuideID", &TDGuideStep::m_GuideID},
        {"Trigger", &TDGuideStep::m_Trigger},
        {"Command", &TDGuideStep::m_Command},
        {"CommonParam", &TDGuideStep::m_CommonParam},
        {"RequireStepId", &TDGuideStep::m_RequireStepId},
        {"KeyFrame", &TDGuideStep::m_KeyFrame},
    };
    return columns;
}

std::vector<RecordPtr<TDGuideStep>> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    return Where([guideID](const TDGuideStep& step) { return step.guideID() == guideID; });
}

RecordPtr<TDGuideStep> TDGuideStepTable::GetGuideFirstStep(int guideID) {
    // Stops at the first match in file order, which need not be the lowest step id. If a guide's
    // rows appear as 12, 10, 11, step 12 is returned.
    for (const auto& step : dataList())
        if (step->guideID() == guideID) return step;
    return nullptr;
}

RecordPtr<TDGuideStep> TDGuideStepTable::GetGuideLastStep(int guideID) {
    const auto& steps = dataList();
    // Walks backwards, so the first match is the guide's final row. For rows (id 1, guide 5), (id
    // 2, guide 5), (id 3, guide 6), a call with 5 passes over id 3 and returns id 2.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if ((*step)->guideID() == guideID) return *step;
    return nullptr;
}

const std::vector<TableColumn<TDUpgradeItem>>& TDUpgradeItem::Columns() {
    static const std::vector<TableColumn<TDUpgradeItem>> columns = {
        {"ID", &TDUpgradeItem::m_ID},
        {"Level", &TDUpgradeItem::m_Level},
        {"Value", &TDUpgradeItem::m_Value},
        {"Cost", &TDUpgradeItem::m_Cost},
        {"ContinuousUpgrading", &TDUpgradeItem::m_ContinuousUpgrading},
        {"Group", &TDUpgradeItem::m_Group},
    };
    return columns;
}

std::vector<RecordPtr<TDUpgradeItem>> TDUpgradeItemTable::GetDataListByGroup(int Group) {
    return Where([Group](const TDUpgradeItem& item) { return item.group() == Group; });
}

const std::vector<TableColumn<TDWeaponFurit>>& TDWeaponFurit::Columns() {
    static const std::vector<TableColumn<TDWeaponFurit>> columns = {
        {"ID", &TDWeaponFurit::m_ID},
        {"Index", &TDWeaponFurit::m_Index},
        {"NeedGold", &TDWeaponFurit::m_NeedGold},
        {"GoldCost", &TDWeaponFurit::m_GoldCost},
        {"ADCost", &TDWeaponFurit::m_ADCost},
        {"Group", &TDWeaponFurit::m_Group},
        {"Type", &TDWeaponFurit::m_Type},
        {"PrefabName", &TDWeaponFurit::m_PrefabName},
        {"JuiceEffect", &TDWeaponFurit::m_JuiceEffect},
        {"SpargingEffect", &TDWeaponFurit::m_SpargingEffect},
        {"ClasticEffect", &TDWeaponFurit::m_ClasticEffect},
        {"UiName", &TDWeaponFurit::m_UiName},
        {"GetUiName", &TDWeaponFurit::m_GetUiName},
        {"Times", &TDWeaponFurit::m_Times},
        {"Name", &TDWeaponFurit::m_Name},
    };
    return columns;
}

std::vector<RecordPtr<TDWeaponFurit>> TDWeaponFuritTable::GroupList(int group, std::string_view type) {
    // The view is captured without copying its characters, which is enough because Where finishes
    // with the lambda before it returns.
    return Where([group, type](const TDWeaponFurit& row) {
        return row.group() == group && (type.empty() || row.type() == type);
    });
}

const std::vector<TableColumn<TDReborn>>& TDReborn::Columns() {
    static const std::vector<TableColumn<TDReborn>> columns = {
        {"ID", &TDReborn::m_ID},
        {"Level", &TDReborn::m_Level},
        {"ProfitCount", &TDReborn::m_ProfitCount},
        {"Cost", &TDReborn::m_Cost},
        {"ExtraDiamondCount", &TDReborn::m_ExtraDiamondCount},
    };
    return columns;
}

RecordPtr<TDReborn> TDRebornTable::GetDataByRebornCount(int rebornCount) {
    // Compares the level, not the table's key, so GetData with the same number can give another
    // row. Two rows with different IDs may share a level; the earlier one is returned.
    for (const auto& row : dataList())
        if (row->level() == rebornCount) return row;
    return nullptr;
}

const std::vector<TableColumn<TDLevel>>& TDLevel::Columns() {
    static const std::vector<TableColumn<TDLevel>> columns = {
        {"ID", &TDLevel::m_ID},     {"Level", &TDLevel::m_Level}, {"Score", &TDLevel::m_Score},
        {"Type", &TDLevel::m_Type}, {"Gold", &TDLevel::m_Gold},
    };
    return columns;
}

const std::vector<TableColumn<TDTask>>& TDTask::Columns() {
    static const std::vector<TableColumn<TDTask>> columns = {
        {"Index", &TDTask::m_Index},     {"ID", &TDTask::m_ID},
        {"Des", &TDTask::m_Des},         {"Description", &TDTask::m_Description},
        {"Collect", &TDTask::m_Collect}, {"Count", &TDTask::m_Count},
        {"Type", &TDTask::m_Type},       {"Reward", &TDTask::m_Reward},
        {"UiName", &TDTask::m_UiName},   {"WeaponId", &TDTask::m_WeaponId},
    };
    return columns;
}

const std::vector<TableColumn<TDDraw>>& TDDraw::Columns() {
    static const std::vector<TableColumn<TDDraw>> columns = {
        {"Index", &TDDraw::m_Index}, {"Reward", &TDDraw::m_Reward}, {"Num", &TDDraw::m_Num},
        {"Level", &TDDraw::m_Level}, {"UiName", &TDDraw::m_UiName},
    };
    return columns;
}

} // namespace QX
