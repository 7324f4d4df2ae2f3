/*
 * Opens the gold reward pop-up with the coin panel's name and the advertisement amount, and wires
 * both buttons to the handlers in the header; without a UI manager the pop-up is skipped.
 */
#include "screens/GoldTipPanel.h"

#include <string>

#include "engine/types/TypeRegistry.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::GoldTipPanel, QX::GameScreen) {
    c.Field("m_CloseButton", &QX::GoldTipPanel::m_CloseButton);
    c.Field("m_AddGoldButton", &QX::GoldTipPanel::m_AddGoldButton);
}

namespace QX {

void GoldTipPanel::OpenAdGoldReward() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::GetPanel, ObjectArray{std::string("Coin_GetPanel"), kAdGold});
}

void GoldTipPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_CloseButton.get(), [this] { OnClickClose(); });
    Wire(m_AddGoldButton.get(), [this] { OnAddClick(); });
}

} // namespace QX
