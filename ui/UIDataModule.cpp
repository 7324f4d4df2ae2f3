/*
 * Fills the UI registry in two groups, each with its own loading mode. The bundle-mode switch is a
 * shared static that a record copies when it is made, so it has to be set before the records it is
 * meant for are added. The path prefixes are read only when a full path is asked for, not at
 * registration.
 */
#include "ui/UIDataModule.h"

#include <string>
#include <utility>

#include "ui/UIData.h"

namespace QX {

namespace {

constexpr const char* kPrefixPath = "Resources/UI/Panels/{0}";

// The screens 2 to 19, whose templates are named after their ids.
constexpr std::pair<UIID, const char*> kGameScreens[] = {
    {UIID::SuccessPanel, "SuccessPanel"},
    {UIID::HomePanel, "HomePanel"},
    {UIID::FalsePanel, "FalsePanel"},
    {UIID::FruitPanel, "FruitPanel"},
    {UIID::WeaponPanel, "WeaponPanel"},
    {UIID::TaskPanel, "TaskPanel"},
    {UIID::ModePanel, "ModePanel"},
    {UIID::SigninPanel, "SigninPanel"},
    {UIID::RewardTipsPanel, "RewardTipsPanel"},
    {UIID::DrawPanel, "DrawPanel"},
    {UIID::SettingPanel, "SettingPanel"},
    {UIID::ModeTipPanel, "ModeTipPanel"},
    {UIID::TimePanel, "TimePanel"},
    {UIID::PopPanel, "PopPanel"},
    {UIID::GetPanel, "GetPanel"},
    {UIID::NoNETPanel, "NoNETPanel"},
    {UIID::RelifePanel, "RelifePanel"},
    {UIID::GoldTipPanel, "GoldTipPanel"},
};

} // namespace

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::InitUIPath() {
    PanelData::PREFIX_PATH = kPrefixPath;
    PageData::PREFIX_PATH = kPrefixPath;
}

void UIDataModule::RegisterAllPanel() {
    // In bundle mode "Common/MsgBoxPanel" is cut to "MsgBoxPanel" as its record is made. The null
    // class accepts a template with any page class, and a last argument of 1 lets one closed panel
    // be parked for reuse.
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::FloatMessagePanel, nullptr, "Common/FloatMessagePanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::MsgBoxPanel, nullptr, "Common/MsgBoxPanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::HighlightMaskPanel, nullptr, "Guide/HighlightMaskPanel", true, 0);
    UIDataTable::AddPanelData(EngineUI::GuideHandPanel, nullptr, "Guide/GuideHandPanel", true, 0);
    UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::ColorFadeTransition, nullptr, "Common/ColorFadeTransition", true, 1);
    UIDataTable::AddPanelData(EngineUI::RatePanel, nullptr, "Common/RatePanel", true, 1);
    UIDataTable::SetABMode(false);
    UIDataTable::AddPanelData(UIID::WorldUIPanel, nullptr, "GamePanel/WorldUIPanel", true, 0);
}

void UIDataModule::RegisterStaticPanel() {
    // Set here as well, so these screens do not depend on OnComAwake having run.
    InitUIPath();
    UIDataTable::SetABMode(false);
    UIDataTable::AddPanelData(UIID::LogoPanel, nullptr, "LogoPanel/LogoPanel", true, 0);
    for (const auto& [id, name] : kGameScreens)
        UIDataTable::AddPanelData(id, nullptr, std::string("GamePanel/") + name, true, 0);
}

} // namespace QX
