/*
 * Runs the two screens that follow a failed run: one counts down while it offers to go on, the
 * other shows the scores and restarts. The countdown, the decline button and the ad reward all end
 * in Continue() or False(), and m_Left lets only the first of them act. Continue() resumes the
 * level in place; False() opens the failure screen, whose button sends InitEvery.
 */
#include "screens/RelifePanel.h"

#include "engine/types/TypeRegistry.h"
#include "framework/EventID.h"
#include "gameplay/EffectControl.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/RoadManager.h"
#include "gameplay/SoundControl.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::RelifePanel, QX::GameScreen) {
    c.Field("m_ContinueButton", &QX::RelifePanel::m_ContinueButton);
    c.Field("m_NoThanksButton", &QX::RelifePanel::m_NoThanksButton);
    c.Field("m_TimeText", &QX::RelifePanel::m_TimeText);
}
ENGINE_CLASS(QX::FalsePanel, QX::GameScreen) {
    c.Field("m_RestartButton", &QX::FalsePanel::m_RestartButton);
    c.Field("m_CurrentScore", &QX::FalsePanel::m_CurrentScore);
    c.Field("m_BestScore", &QX::FalsePanel::m_BestScore);
    c.Field("m_GoldSum", &QX::FalsePanel::m_GoldSum);
}

namespace QX {

void RelifePanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_ContinueButton.get(), [this] { OnRestartClick(); });
    Wire(m_NoThanksButton.get(), [this] { OnCloseClick(); });
}

void RelifePanel::OnOpen() {
    GameScreen::OnOpen();
    if (m_NoThanksButton) {
        m_NoThanksButton->gameObject().SetActive(false);
        // The delayed call tests the button again, since it runs two seconds later and the
        // reference may be empty by then.
        After(kDeclineDelay, [this] {
            if (m_NoThanksButton) m_NoThanksButton->gameObject().SetActive(true);
        });
    }
    ShowCount(kCount);
    // The full count is drawn by hand before the timer reports: fired 3 shows 6, and fired 9 gives
    // 0 and leaves through False().
    m_TimeID = Every(1, kCount, [this](int fired) {
        const int count = kCount - fired;
        ShowCount(count);
        if (count == 0) False();
    });
}

void RelifePanel::ShowCount(int count) {
    if (m_TimeText) m_TimeText->set_sprite(FindSprite(std::to_string(count) + "_RelifePanel", false));
}

void RelifePanel::OnRestartClick() {
    if (m_Left) return;
    // The count stands still while the app is away for the ad and goes on at the return unless
    // the reward came; a reward that comes after the screen has left is dropped.
    RequestRewardedAd([this] { Continue(); }, "SigninPanel");
}

void RelifePanel::Continue() {
    if (m_Left) return;
    // Set before anything else so that a last tick of the count cannot open the failure screen
    // over the resumed level.
    m_Left = true;
    if (SoundControl* sound = SoundControl::S()) sound->StartBGM();
    LevelManager::m_IsStart = true;
    CancelTimer(m_TimeID);
    if (KnifeManager* knife = KnifeManager::S()) knife->Respawn();
    if (RoadManager* road = RoadManager::S()) {
        // The speed starts over from the first entry of the list, which must therefore not be
        // empty.
        road->m_SpeedLevel = 1;
        road->m_RoadSpeed = road->m_RoadSpeedList.front();
    }
    if (LevelManager* level = LevelManager::S()) level->m_IsPause = false;
    CloseSelfPanel();
}

// Reached from the last tick, which has no timer left to cancel, and from the decline button,
// which cancels it itself.
void RelifePanel::False() {
    if (m_Left) return;
    m_Left = true;
    if (UIMgr* ui = UIMgr::S()) ui->OpenPanel(UIID::FalsePanel);
    SendEvent(EventID::RecyleAllFruit);
    CloseSelfPanel();
}

void RelifePanel::OnCloseClick() {
    PlayClickSound();
    False();
    CancelTimer(m_TimeID);
}

void FalsePanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_RestartButton.get(), [this] { OnRestartClick(); });
}

void FalsePanel::OnOpen() {
    GameScreen::OnOpen();
    if (SoundControl* sound = SoundControl::S()) sound->PlayFalseSound();
    if (EffectControl* effects = EffectControl::S()) effects->RecycleCai();
    const LevelManager* level = LevelManager::S();
    const PlayerInfo* player = PlayerInfoMgr::data();
    // A missing level or player record shows as 0.
    if (m_CurrentScore) m_CurrentScore->set_text(std::to_string(level ? level->m_CurrentScore : 0));
    if (m_BestScore) m_BestScore->set_text(std::to_string(player ? player->GetBestScore() : 0));
    ShowGold(m_GoldSum.get());
}

void FalsePanel::OnRestartClick() {
    SendEvent(EventID::InitEvery);
    CloseSelfPanel();
}

} // namespace QX
