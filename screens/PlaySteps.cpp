/*
 * Finds the completed level's effect by name and hides it, and leads on either to the draw screen
 * or, through an event, to the next map; a null effect or UI manager is skipped.
 */
#include "screens/PlaySteps.h"

#include "engine/core/GameObject.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/EffectControl.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

namespace QX {

void HideCompleteEffect() {
    EffectControl* effects = EffectControl::S();
    engine::GameObject* display = effects ? effects->m_CompleteEffect.get() : nullptr;
    if (!display) return;
    if (engine::Transform* child = display->transform().Find(effects->m_EffectName))
        child->gameObject().SetActive(false);
}

void NextLevelOrLottery(bool lottery) {
    if (!lottery) {
        EventSystem::S().Send(EventID::InitMap);
    } else if (UIMgr* ui = UIMgr::S()) {
        ui->OpenPanel(UIID::DrawPanel);
    }
}

} // namespace QX
