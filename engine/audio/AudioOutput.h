#pragma once
// Where voices play: the sound device through SDL_mixer in a window, or a silent output that
// keeps the same play state on the engine's real time (headless runs and tests).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // A new voice playing the clip from its start; 0 when it cannot play.
    virtual int Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    // Sounding now: false once stopped, paused or past the end of a clip that does not loop.
    virtual bool IsPlaying(int voice) const = 0;
    // Not yet stopped or ended; a paused voice is alive.
    virtual bool IsAlive(int voice) const = 0;
    // Seconds into the clip.
    virtual float Time(int voice) const = 0;

    // The output in use; silent until UseDevice succeeds.
    static AudioOutput& Current();
    // Opens the sound device; false (with a log line) keeps the silent output.
    static bool UseDevice();
    static void UseSilent();
};

} // namespace engine
