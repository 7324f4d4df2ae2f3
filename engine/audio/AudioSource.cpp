/*
 * Plays a component's sounds through the current AudioOutput, holding just voice numbers. voice_
 * is the main sound, with 0 meaning none, and shots_ lists the one-shots with their own volume
 * scales. Volume and mute changes are pushed to the voices at once, while clip and pitch are read
 * when a voice starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::set_loop(bool loop) {
    loop_ = loop;
    if (voice_) AudioOutput::Current().SetLoop(voice_, loop);
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioOutput& out = AudioOutput::Current();
    if (voice_) out.SetVolume(voice_, Loudness());
    // Each shot keeps its scale: at volume 0.5, a shot started with 0.5 plays at 0.25.
    for (const Shot& shot : shots_) out.SetVolume(shot.voice, Loudness(shot.scale));
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    // Sends the new loudness to the voices; volume_ itself is kept, so unmuting restores it.
    set_volume(volume_);
}

void AudioSource::Play() {
    AudioOutput& out = AudioOutput::Current();
    // Stopped before the checks below, so Play without a clip still silences the old sound.
    // One-shots carry on.
    if (voice_) out.Stop(voice_);
    voice_ = 0;
    if (!clip_ || !isActiveAndEnabled()) return;
    voice_ = out.Start(clip_, loop_, Loudness(), pitch_);
}

void AudioSource::Pause() {
    AudioOutput& out = AudioOutput::Current();
    if (voice_) out.SetPaused(voice_, true);
    for (const Shot& shot : shots_) out.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioOutput& out = AudioOutput::Current();
    if (voice_) out.SetPaused(voice_, false);
    for (const Shot& shot : shots_) out.SetPaused(shot.voice, false);
}

void AudioSource::Stop() {
    AudioOutput& out = AudioOutput::Current();
    if (voice_) out.Stop(voice_);
    voice_ = 0;
    for (const Shot& shot : shots_) out.Stop(shot.voice);
    shots_.clear();
}

// Drops finished shots so that the list does not grow with each PlayOneShot. Paused ones count as
// alive and stay.
void AudioSource::ForgetEndedShots() {
    AudioOutput& out = AudioOutput::Current();
    shots_.erase(
        std::remove_if(shots_.begin(), shots_.end(), [&](const Shot& shot) { return !out.IsAlive(shot.voice); }),
        shots_.end());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    ForgetEndedShots();
    if (int voice = AudioOutput::Current().Start(std::move(clip), false, Loudness(volumeScale), pitch_))
        shots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const { return voice_ && AudioOutput::Current().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? AudioOutput::Current().Time(voice_) : 0.f; }

void AudioSource::OnEnable() {
    // Runs on each enable, not just the first; since OnDisable stopped the voice, the clip starts
    // over.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine

ENGINE_CLASS(engine::AudioSource, engine::Behaviour) {
    c.Property("loop", &engine::AudioSource::loop, &engine::AudioSource::set_loop);
    c.Property("volume", &engine::AudioSource::volume, &engine::AudioSource::set_volume);
    c.Property("pitch", &engine::AudioSource::pitch, &engine::AudioSource::set_pitch);
    c.Property("mute", &engine::AudioSource::mute, &engine::AudioSource::set_mute);
    c.Property("playOnAwake", &engine::AudioSource::playOnAwake, &engine::AudioSource::set_playOnAwake);
}
