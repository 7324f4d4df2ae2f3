#pragma once
// The settings screen: a vibration switch, and a sound switch that turns sound effects, music
// and the shake vibration on or off together. The switches live in the audio service and the
// preferences, so every press is stored at once and the screen keeps nothing of its own.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/GameScreen.h"

namespace QX {

class SettingPanel : public GameScreen {
public:
    static constexpr const char* kOnSprite = "on_SettingPanel";
    static constexpr const char* kOffSprite = "off_SettingPanel";

    void OnUIInit() override;
    // Each switch image shows the state of its switch.
    void UpdateMusicAndMusicEffect();
    // The vibration switch (named after the music button it once was).
    void OnBgMusicButtonClick();
    // The sound switch.
    void OnEffectMusicButtonClick();
    void OnCancelButtonClick() { CloseWithAnim(); }

    engine::Ref<engine::Button> m_BGMusicButton;
    engine::Ref<engine::Button> m_EffectMusicButton;
    engine::Ref<engine::Button> m_CloselButton;
    engine::Ref<engine::Image> m_BGMusicButtonImage;
    engine::Ref<engine::Image> m_EffectMusicButtonImage;

private:
    void ShowSwitch(engine::Image* image, bool on);
};

} // namespace QX
