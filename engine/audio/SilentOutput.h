#pragma once
// Plays nothing but keeps every voice's position on the engine's unscaled time, so clip
// lengths, loops and pauses behave as they would on a device.
#include <map>

#include "engine/audio/AudioOutput.h"

namespace engine {

class Engine;

class SilentOutput : public AudioOutput {
public:
    ~SilentOutput() override;
    int Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    bool IsAlive(int voice) const override;
    float Time(int voice) const override;

    // Moves every unpaused voice on; the engine calls it once a frame.
    void Advance(float seconds);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        float pitch = 1;
        float position = 0;
    };
    void FollowEngine();

    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
    Engine* engine_ = nullptr;
    int hook_ = 0;
};

} // namespace engine
