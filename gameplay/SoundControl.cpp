/*
 * Passes sounds, music and haptics to the audio service, which is looked up at each call; without
 * it those calls do nothing. The sound and haptics switches are tested here before anything is
 * played. OnShake stands apart, with its own stored preference and a timer that spaces the
 * vibrations.
 */
#include "gameplay/SoundControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/types/TypeRegistry.h"
#include "framework/AudioMgr.h"
#include "framework/Timer.h"
#include "platform/CustomVibration.h"

ENGINE_CLASS(QX::SoundControl, engine::MonoBehaviour) {}

namespace QX {
namespace {

constexpr int kChopSounds = 5;
constexpr std::int64_t kShakeMilliseconds = 30;
constexpr float kShakeGap = 0.1f;

} // namespace

void SoundControl::PlaySound(const std::string& name, float volume) {
    AudioMgr* audio = AudioMgr::S();
    if (!audio || !audio->isSoundEnable()) return;
    const int id = audio->PlaySound(name, false, {}, -1);
    audio->SetVolume(id, volume);
}

void SoundControl::PlayCutSound() {
    // Wrapping before use keeps the names within PsChop_0 to PsChop_4: the 5 left by the last one
    // becomes 0.
    m_CutIndex %= kChopSounds;
    PlaySound("PsChop_" + std::to_string(m_CutIndex), 1);
    ++m_CutIndex;
}

void SoundControl::PlayCombSound(int num) { PlaySound("PsCombo" + std::to_string(num), 1); }

void SoundControl::PlayMusic(const char* name) {
    if (AudioMgr* audio = AudioMgr::S()) audio->PlayBg(name, true, {}, -1);
}

void SoundControl::PauseBGM() {
    if (AudioMgr* audio = AudioMgr::S()) audio->SetMusicEnable(false);
}

void SoundControl::StartBGM() {
    AudioMgr* audio = AudioMgr::S();
    if (audio && audio->isSoundEnable()) audio->SetMusicEnable(true);
}

void SoundControl::PlayCutHaptic() {
    AudioMgr* audio = AudioMgr::S();
    if (audio && audio->isHapticEnable()) Haptics::Play(HapticType::LightImpact);
}

void SoundControl::PlayBounsHaptic() {
    AudioMgr* audio = AudioMgr::S();
    if (audio && audio->isHapticEnable()) Haptics::Play(HapticType::Failure);
}

bool SoundControl::Shake() const { return engine::Preferences::GetInt(kShakeKey, 1) == 1; }

void SoundControl::SetShake(bool value) { engine::Preferences::SetInt(kShakeKey, value ? 1 : 0); }

void SoundControl::OnShake() {
    // The timer id doubles as the gate: until OnShakeTimer puts it back to -1, further calls are
    // dropped.
    if (!Shake() || m_cutShakeTimerId != -1) return;
    CustomVibration::Vibrate(kShakeMilliseconds);
    Timer* timer = Timer::S();
    if (timer) m_cutShakeTimerId = timer->Post2Scale(Run<int>(this, &SoundControl::OnShakeTimer), kShakeGap);
}

void SoundControl::Pause() {
    AudioMgr* audio = AudioMgr::S();
    if (!audio) return;
    // Pauses the source directly and leaves the music switch as it is, unlike PauseBGM.
    if (auto* source = audio->gameObject().GetComponent<engine::AudioSource>()) source->Pause();
}

} // namespace QX
