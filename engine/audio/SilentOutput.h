#pragma once
// Plays nothing but keeps every voice's position on the engine's unscaled time, so clip
// lengths, loops and pauses behave as they would on a device. Asked to, it also notes the name
// of every clip it starts, so a test can tell what a player would have heard.
#include <map>
#include <string>
#include <utility>
#include <vector>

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

    // Off by default, so a long headless run keeps no growing list.
    void RecordStarts(bool record) { recording_ = record; }
    // The clips started since the last call, in order, and forgets them.
    std::vector<std::string> TakeStarted() { return std::exchange(started_, {}); }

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
    bool recording_ = false;
    std::vector<std::string> started_;
};

} // namespace engine
