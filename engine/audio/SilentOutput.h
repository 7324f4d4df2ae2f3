#pragma once
// Plays nothing but keeps every voice's position on the engine's unscaled time, so clip
// lengths, loops and pauses behave as they would on a device.
#include <map>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SilentOutput : public AudioOutput {
public:
    int Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    bool IsAlive(int voice) const override;
    float Time(int voice) const override;

    // Moves every unpaused voice on; the engine's audio subsystem calls it once a frame.
    void Advance(float seconds);
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        float pitch = 1;
        float position = 0;
    };
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

} // namespace engine
