/*
 * Lets a screen start timers, delayed steps, ad requests and its own closing without being touched
 * after it is destroyed. Timers go through Every, which records each id in m_Timers for OnDestroy
 * to clear; the animated close is one such timer. m_Closing, set when the close begins, blocks a
 * second close and withholds ad rewards that arrive late.
 */
#include "screens/GameScreen.h"

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/SoundControl.h"
#include "platform/AdsManager.h"
#include "ui/UIDefine.h"
#include "ui/UIMgr.h"

ENGINE_CLASS(QX::GameScreen, QX::AbstractAnimPanel) { c.Field("m_Animator", &QX::GameScreen::m_Animator); }

namespace QX {

namespace {

// The action is taken by value so that it lives in the coroutine across the wait; a reference to
// the caller's function could be dead by then.
engine::Routine OneFrameLater(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}

} // namespace

int GameScreen::After(float seconds, std::function<void()> action) {
    return Every(seconds, 1, [action = std::move(action)](int) { action(); });
}

int GameScreen::Every(float seconds, int repeat, std::function<void(int)> tick) {
    Timer* timer = Timer::S();
    if (!timer) return 0;
    const int id = timer->Post2Really(Run<int>(std::move(tick)), seconds, repeat);
    m_Timers.Add(id);
    return id;
}

void GameScreen::CancelTimer(int& id) {
    // Covers both idle values: 0, which Every returns without a timer service, and -1, which this
    // function leaves behind.
    if (id > 0) Timer::Cancel(id);
    id = -1;
}

void GameScreen::PlayClickSound() {
    if (SoundControl* sound = SoundControl::S()) sound->PlayButtonClickSound();
}

void GameScreen::SetSprite(engine::Image* image, const std::string& name) {
    if (!image || (image->sprite() && image->sprite()->name == name)) return;
    if (auto sprite = FindSprite(name, false)) image->set_sprite(std::move(sprite));
}

void GameScreen::ShowGold(engine::Text* text) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    if (text) text->set_text(std::to_string(player ? player->GetGoldCount() : 0));
}

void GameScreen::Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void GameScreen::NextFrame(std::function<void()> action) {
    engine::StartCoroutine(*this, OneFrameLater(std::move(action)));
}

void GameScreen::CloseWithAnim(std::function<void()> followUp) {
    if (m_Closing) return;
    m_Closing = true;
    if (SoundControl* sound = SoundControl::S()) sound->PlayClosePanelClickSound();
    if (m_Animator) m_Animator->SetTrigger("Close");
    // The follow-up runs before CloseSelfPanel, while the screen it may use still exists.
    After(kCloseDelay, [this, followUp = std::move(followUp)] {
        if (followUp) followUp();
        CloseSelfPanel();
    });
}

void GameScreen::RequestRewardedAd(std::function<void()> reward, const std::string& placement) {
    PlayClickSound();
    if (AdsManager::HasRewardAds()) {
        if (PlayerInfo* player = PlayerInfoMgr::data()) player->m_IsWatchAd = true;
    } else if (UIMgr* ui = UIMgr::S()) {
        ui->OpenPanel(UIID::NoNETPanel);
    }
    // The facade may keep the action after this screen is gone: it reaches the screen only
    // through a handle that reads empty once the screen is destroyed.
    engine::Ref<GameScreen> self(this);
    AdsManager::ShowRewardAds(Run<>([self, reward = std::move(reward)] {
                                  GameScreen* screen = self.get();
                                  // Tested when the reward is earned and again a frame later,
                                  // since closing can begin in between; the reward may hold a bare
                                  // pointer to the screen.
                                  if (!screen || screen->m_Closing || !screen->hasOpen()) return;
                                  screen->NextFrame([self, reward] {
                                      if (self && !self->m_Closing) reward();
                                  });
                              }),
                              placement, -1, std::nullopt);
}

void GameScreen::OnDestroy() {
    // Cleared first, because the pending callbacks hold a bare pointer to this screen.
    m_Timers.Clear();
    AbstractAnimPanel::OnDestroy();
}

} // namespace QX
