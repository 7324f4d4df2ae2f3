#pragma once
// The base of the game's screens. What a screen starts that would touch it later (real-time
// timers, steps one frame later, the animated close) belongs to the screen and ends when it
// is destroyed, so nothing reaches a screen that is gone.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Timer.h"
#include "ui/AbstractAnimPanel.h"

namespace QX {

class GameScreen : public AbstractAnimPanel {
public:
    // Length of the close animation that the trigger "Close" plays.
    static constexpr float kCloseDelay = 0.33f;

    // Real-time timers owned by the screen; they return the timer id (0 without a timer service).
    int After(float seconds, std::function<void()> action);
    int Every(float seconds, int repeat, std::function<void(int)> tick);
    // Cancels the timer and sets the id to -1.
    static void CancelTimer(int& id);
    // Runs the action one frame later, unless the screen is destroyed first.
    void NextFrame(std::function<void()> action);

    // The close-click sound, the trigger "Close", and the close 0.33 s of real time later, right
    // after the follow-up. A second call while closing does nothing.
    void CloseWithAnim(std::function<void()> followUp = nullptr);
    bool closing() const { return m_Closing; }

    // The rewarded-ad request of the screens: the click sound; when a rewarded ad is ready the
    // record's watched-ad flag (the return from the ad opens no offer), else the no-network
    // panel; then the ad call. The reward runs once, one frame after it is earned, and not at
    // all when this screen has closed or is closing.
    void RequestRewardedAd(std::function<void()> reward, const std::string& placement);

    engine::Ref<engine::Animator> m_Animator;

    // The button-click sound of the screens.
    static void PlayClickSound();

protected:
    // The button's only click listener becomes the action (no button: nothing).
    static void Wire(engine::Button* button, std::function<void()> action);
    // The named sprite of the screen's collections; an image already showing it is left
    // alone, and a name that is not found leaves the image as it was.
    void SetSprite(engine::Image* image, const std::string& name);
    // The player's gold as decimal text, at once (no text: nothing).
    static void ShowGold(engine::Text* text);

    void OnDestroy() override;

private:
    TimerHelper m_Timers;
    bool m_Closing = false;
};

} // namespace QX
