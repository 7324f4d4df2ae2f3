/*
 * Flips two switches of the audio service and redraws both images from it after a press. Each
 * handler reads the current state, writes the opposite and calls UpdateMusicAndMusicEffect(), so
 * the images show what the service holds, not what the press asked for.
 */
#include "screens/SettingPanel.h"

#include "engine/types/TypeRegistry.h"
#include "framework/AudioMgr.h"
#include "gameplay/SoundControl.h"

ENGINE_CLASS(QX::SettingPanel, QX::GameScreen) {
    c.Field("m_BGMusicButton", &QX::SettingPanel::m_BGMusicButton);
    c.Field("m_EffectMusicButton", &QX::SettingPanel::m_EffectMusicButton);
    c.Field("m_CloselButton", &QX::SettingPanel::m_CloselButton);
    c.Field("m_BGMusicButtonImage", &QX::SettingPanel::m_BGMusicButtonImage);
    c.Field("m_EffectMusicButtonImage", &QX::SettingPanel::m_EffectMusicButtonImage);
}

namespace QX {

void SettingPanel::OnUIInit() {
    GameScreen::OnUIInit();
    Wire(m_BGMusicButton.get(), [this] { OnBgMusicButtonClick(); });
    Wire(m_EffectMusicButton.get(), [this] { OnEffectMusicButtonClick(); });
    Wire(m_CloselButton.get(), [this] { OnCancelButtonClick(); });
    UpdateMusicAndMusicEffect();
}

void SettingPanel::UpdateMusicAndMusicEffect() {
    const AudioMgr* audio = AudioMgr::S();
    ShowSwitch(m_EffectMusicButtonImage.get(), audio && audio->isSoundEnable());
    // The image named for background music shows the haptic state; with no audio service both
    // switches show off.
    ShowSwitch(m_BGMusicButtonImage.get(), audio && audio->isHapticEnable());
}

void SettingPanel::OnBgMusicButtonClick() {
    PlayClickSound();
    if (AudioMgr* audio = AudioMgr::S()) audio->SetHapticEnable(!audio->isHapticEnable());
    UpdateMusicAndMusicEffect();
}

void SettingPanel::OnEffectMusicButtonClick() {
    SoundControl* sound = SoundControl::S();
    if (sound) sound->PlayButtonClickSound();
    if (AudioMgr* audio = AudioMgr::S()) {
        // One value is worked out from the sound state and given to sound, music and shake, so
        // they agree even if they differed before: sound off with music on becomes both on.
        const bool on = !audio->isSoundEnable();
        audio->SetSoundEnable(on);
        audio->SetMusicEnable(on);
        if (sound) sound->SetShake(on);
    }
    UpdateMusicAndMusicEffect();
}

void SettingPanel::ShowSwitch(engine::Image* image, bool on) { SetSprite(image, on ? kOnSprite : kOffSprite); }

} // namespace QX
