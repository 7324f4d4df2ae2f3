#include "framework/DeveloperKeys.h"

#include "framework/InputModule.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/PlayerInfo.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {

namespace {

constexpr int kDeveloperGold = 50000;

void AddDeveloperGold() {
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->AddGoldCount(kDeveloperGold);
}

void OpenLottery() {
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::DrawPanel);
}

void CloseLottery() {
    if (UIMgr* ui = UIMgr::S()) ui->ClosePanelAsUIID(UIID::DrawPanel);
}

void BringUpKnife() { KnifeManager::S(); }

} // namespace

void DeveloperKeys::Wire() {
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F1, Run<>(&AddDeveloperGold));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F2, Run<>(&OpenLottery));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F3, Run<>(&CloseLottery));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F6, Run<>(&BringUpKnife));
}

} // namespace QX
