/*
 * Wires the close buttons of three small screens, fills in the fixed tip when its screen opens,
 * and lets a pair of toggles choose the play mode. OnUIInit attaches the listeners; OnOpen then
 * brings the toggles in line with the mode LevelManager holds. A change of mode is written both to
 * LevelManager and to the player's record.
 */
#include "screens/SmallPanels.h"

#include "engine/types/TypeRegistry.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"

ENGINE_CLASS(QX::NoNetPanel, QX::GameScreen) { c.Field("m_CloseButton", &QX::NoNetPanel::m_CloseButton); }
ENGINE_CLASS(QX::RewardTipsPanel, QX::GameScreen) {
    c.Field("m_CloseButton", &QX::RewardTipsPanel::m_CloseButton);
    c.Field("m_TipsText", &QX::RewardTipsPanel::m_TipsText);
}
ENGINE_CLASS(QX::ModePanel, QX::GameScreen) {
    c.Field("m_NormalToggle", &QX::ModePanel::m_NormalToggle);
    c.Field("m_AggresiveToggle", &QX::ModePanel::m_AggresiveToggle);
    c.Field("m_CloseButton", &QX::ModePanel::m_CloseButton);
}

namespace QX {

void NoNetPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
}

void RewardTipsPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
}

void RewardTipsPanel::OnOpen() {
    GameScreen::OnOpen();
    if (m_TipsText) m_TipsText->set_text(kTipsText);
}

void ModePanel::OnUIInit() {
    GameScreen::OnUIInit();
    if (m_NormalToggle) {
        // Old listeners go first, so one change of the toggle runs OnNormalClick once even if the
        // screen is set up again.
        m_NormalToggle->onValueChanged.RemoveAllListeners();
        m_NormalToggle->onValueChanged.AddListener([this](bool isOn) { OnNormalClick(isOn); });
    }
    Wire(m_CloseButton.get(), [this] { OnCloseClick(); });
}

void ModePanel::OnOpen() {
    GameScreen::OnOpen();
    // One group (joined once the toggles are active): turning one on turns the other off.
    if (m_NormalToggle && m_AggresiveToggle) {
        auto* group = m_NormalToggle->gameObject().GetComponentInParent<engine::ToggleGroup>();
        m_NormalToggle->set_group(group);
        m_AggresiveToggle->set_group(group);
    }
    const LevelManager* level = LevelManager::S();
    // Without a LevelManager the normal mode is the one shown.
    const bool aggresive = level && level->m_ModeType == ModeType::Aggresive;
    engine::Toggle* on = aggresive ? m_AggresiveToggle.get() : m_NormalToggle.get();
    if (on) on->set_isOn(true);
}

// The other toggle gets no listener here, so false has to mean the aggressive mode: in the group,
// this toggle goes off when that one comes on.
void ModePanel::OnNormalClick(bool isOn) {
    const ModeType mode = isOn ? ModeType::Normal : ModeType::Aggresive;
    if (LevelManager* level = LevelManager::S()) level->m_ModeType = mode;
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->SetModeType(mode);
}

void ModePanel::OnCloseClick() {
    PlayClickSound();
    CloseSelfPanel();
}

} // namespace QX
