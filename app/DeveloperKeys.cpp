/*
 * Each developer key is bound to one small free function, and Wire hands them all to the input
 * module. The functions look up their service when the key is pressed and not when it is wired, so
 * Wire does not need the player record or the screens to exist yet.
 */
#include "app/DeveloperKeys.h"

#include "framework/InputModule.h"
#include "gameplay/CameraControl.h"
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

// The result is dropped: asking for the manager is the whole action.
void BringUpKnife() { KnifeManager::S(); }

void PanCamera() {
    if (CameraControl* camera = CameraControl::S()) camera->MoveCamera(true);
}

// The item of index 9 (the first vegetable) bought for gold, as its shop cell would.
void UnlockDeveloperItem() {
    // A missing player record, item helper or item at that index ends the key press without a
    // purchase.
    PlayerInfo* player = PlayerInfoMgr::data();
    if (!player || !player->GetFruitInfoHelper()) return;
    if (auto item = player->GetFruitInfoHelper()->GetFruitHandlerByIndex(9)) item->ProcessClickAction();
}

} // namespace

void DeveloperKeys::Wire() {
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F1, Run<>(&AddDeveloperGold));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F2, Run<>(&OpenLottery));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F3, Run<>(&CloseLottery));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F4, Run<>(&PanCamera));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F5, Run<>(&UnlockDeveloperItem));
    InputModule::SetDeveloperKeyAction(engine::KeyCode::F6, Run<>(&BringUpKnife));
}

} // namespace QX
