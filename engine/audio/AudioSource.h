#pragma once
// A component that plays one clip at a time (Play, Pause, Stop) plus any number of
// overlapping one-shots; disabling or destroying it silences all of them.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void set_clip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch) { pitch_ = pitch; }
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.f);
    bool isPlaying() const;
    // Seconds into the clip that Play started.
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float Loudness(float scale = 1.f) const { return mute_ ? 0.f : volume_ * scale; }
    void ForgetEndedShots();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    int voice_ = 0;
    struct Shot {
        int voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

} // namespace engine
