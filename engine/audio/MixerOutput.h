#pragma once
// Voices on the sound device through SDL_mixer: one mixer channel per voice, clips converted
// once to the device's format (and once per pitch other than 1).
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace engine {

class MixerOutput : public AudioOutput {
public:
    // Null (logged) when no device opens.
    static std::unique_ptr<MixerOutput> Open();
    ~MixerOutput() override;

    int Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    bool IsAlive(int voice) const override;
    float Time(int voice) const override;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        float pitch = 1;
        std::shared_ptr<Mix_Chunk> chunk;
    };
    struct Voice {
        int channel = -1;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<Mix_Chunk> chunk;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        unsigned startedMs = 0;
        unsigned pausedMs = 0; // total time spent paused
        unsigned pauseBeganMs = 0;
    };
    MixerOutput(int frequency, unsigned short format, int channels);
    std::shared_ptr<Mix_Chunk> ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    const Voice* Live(int voice) const;

    int frequency_;
    unsigned short format_;
    int channels_;
    std::vector<Converted> converted_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

} // namespace engine
