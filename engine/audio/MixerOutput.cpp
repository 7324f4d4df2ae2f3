/*
 * Plays voices on SDL_mixer channels and chooses which output the engine uses. Start gets a
 * device-format chunk from ChunkFor, plays it on a channel and records a Voice under a new number;
 * the other calls look that number up, mostly through Live, which tells whether the channel still
 * plays it. AudioSystem owns the current output and drives the silent one's clock. The AudioOutput
 * statics at the end lead to it.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/SilentOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::unique_ptr<MixerOutput> MixerOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        EngineLog::Warning(std::string("No sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        EngineLog::Warning(std::string("No sound device, playing silently: ") + Mix_GetError());
        // Undoes the successful init above, so a failed open leaves no audio reference behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other settings than requested; ChunkFor converts to the ones read
    // back here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(32);
    return std::unique_ptr<MixerOutput>(new MixerOutput(frequency, format, channels));
}

MixerOutput::MixerOutput(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {}

MixerOutput::~MixerOutput() {
    // The order matters: playback halts before the chunks are released, and the chunks are
    // released before the mixer closes. Left to the member destructors, they would be freed after
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    voices_.clear();
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk for this clip and exact pitch, or converts one. The cache holds clips
// weakly, so it does not keep them alive, and entries of dead clips are dropped on the next call.
// At pitch 2 a 44100 Hz clip is declared as 88200 Hz, so a 44100 Hz device gets half as many
// samples and plays it twice as fast.
std::shared_ptr<Mix_Chunk> MixerOutput::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    converted_.erase(
        std::remove_if(converted_.begin(), converted_.end(), [](const Converted& c) { return c.clip.expired(); }),
        converted_.end());
    for (const Converted& c : converted_)
        if (c.clip.lock() == clip && c.pitch == pitch) return c.chunk;
    // A pitch plays the samples as if they were recorded at a higher or lower rate.
    int sourceRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * pitch)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        EngineLog::Error("Cannot convert audio clip " + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    cvt.len = static_cast<int>(clip->data().size() * sizeof(std::int16_t));
    // Conversion happens in place and can enlarge the data, so the buffer is len_mult times the
    // source size.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
    if (!buffer) return nullptr;
    std::memcpy(buffer, clip->data().data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = buffer;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(buffer);
        return nullptr;
    }
    Mix_Chunk* raw = Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(cvt.len_cvt));
    if (!raw) {
        SDL_free(buffer);
        return nullptr;
    }
    // Mix_QuickLoad_RAW does not take over the buffer, so the deleter frees it too, and does so
    // after the chunk that points to it.
    std::shared_ptr<Mix_Chunk> chunk(raw, [buffer](Mix_Chunk* c) {
        Mix_FreeChunk(c);
        SDL_free(buffer);
    });
    converted_.push_back({clip, pitch, chunk});
    return chunk;
}

int MixerOutput::Start(std::shared_ptr<const AudioClip> clip, bool loop, float volume, float pitch) {
    if (!clip || clip->samples() == 0 || pitch <= 0) return 0;
    std::shared_ptr<Mix_Chunk> chunk = ChunkFor(clip, pitch);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel < 0) {
        // All channels are busy, so their number is doubled, for example from 32 to 64; passing -1
        // just asks for the current count.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    // Set on each start, as a channel keeps the volume of the sound it played before. Half volume
    // gives 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // A channel reused by a new voice ends the voice that had it.
    for (auto it = voices_.begin(); it != voices_.end();) {
        it = it->second.channel == channel ? voices_.erase(it) : std::next(it);
    }
    // Numbers start at 1, leaving 0 for failure, and are separate from channels, so an old number
    // does not reach a new voice on the same channel.
    int id = nextVoice_++;
    voices_[id] = Voice{channel, std::move(clip), std::move(chunk), pitch, loop, false, SDL_GetTicks(), 0, 0};
    return id;
}

// Null for a voice that is unknown or has ended. Mix_GetChunk still returns the last chunk after
// playback ends, hence the Mix_Playing test as well; that one is also true for paused channels, so
// a paused voice is live.
const MixerOutput::Voice* MixerOutput::Live(int voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end()) return nullptr;
    const Voice& v = found->second;
    if (Mix_GetChunk(v.channel) != v.chunk.get() || !Mix_Playing(v.channel)) return nullptr;
    return &v;
}

void MixerOutput::Stop(int voice) {
    // An ended voice is just erased. Indexing with [] adds no entry here, because Live has found
    // the number.
    if (Live(voice)) Mix_HaltChannel(voices_[voice].channel);
    voices_.erase(voice);
}

void MixerOutput::SetPaused(int voice, bool paused) {
    if (!Live(voice)) return;
    Voice& v = voices_[voice];
    // A repeated pause must not move pauseBeganMs, or the time already spent paused would be lost.
    if (v.paused == paused) return;
    v.paused = paused;
    if (paused) {
        v.pauseBeganMs = SDL_GetTicks();
        Mix_Pause(v.channel);
    } else {
        v.pausedMs += SDL_GetTicks() - v.pauseBeganMs;
        Mix_Resume(v.channel);
    }
}

void MixerOutput::SetVolume(int voice, float volume) {
    if (Live(voice))
        Mix_Volume(voices_[voice].channel,
                   static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void MixerOutput::SetLoop(int voice, bool loop) {
    // SDL_mixer fixes the loop count at play time; the change applies from the next play.
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.loop = loop;
}

bool MixerOutput::IsPlaying(int voice) const {
    const Voice* v = Live(voice);
    return v && !v->paused;
}

bool MixerOutput::IsAlive(int voice) const { return Live(voice) != nullptr; }

float MixerOutput::Time(int voice) const {
    const Voice* v = Live(voice);
    if (!v) return 0;
    // While paused, the clock stands at the moment the pause began. Started at 1000 ms, now 6000
    // with 3000 paused, gives 2 s, or 4 s into the clip at pitch 2; a looping 3 s clip then
    // reports 1 s. Unsigned subtraction stays right when the tick counter wraps.
    unsigned now = v->paused ? v->pauseBeganMs : SDL_GetTicks();
    float seconds = static_cast<float>(now - v->startedMs - v->pausedMs) / 1000.f * v->pitch;
    float length = v->clip->length();
    return v->loop && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length);
}

namespace {

// The engine's output: silent (its voices moved on by the frame's clock) until the device is
// opened.
class AudioSystem : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Audio;
    // The silent output's clock runs only while it has voices.
    explicit AudioSystem(Engine& engine)
        : engine_(engine), system_(engine.AddSystem(FrameStep::Poll, "silent audio", [this] { Advance(); })) {
        UseSilent();
    }
    // Even a query wakes the silent clock, since the caller's intent is unknown here; Advance puts
    // it back to sleep if there are no voices.
    AudioOutput& output() {
        if (silent_ && !advancing_) SetAdvancing(true); // a voice may start now
        return *output_;
    }
    void Use(std::unique_ptr<AudioOutput> output) {
        // Cleared first, because it points into the output that the next line destroys.
        silent_ = nullptr;
        output_ = std::move(output);
    }
    void UseSilent() {
        auto silent = std::make_unique<SilentOutput>();
        silent_ = silent.get();
        output_ = std::move(silent);
    }

private:
    void Advance() {
        // Unscaled time, so silent voices progress at real speed whatever the game's time scale.
        if (silent_) silent_->Advance(Time::unscaledDeltaTime());
        if (!silent_ || silent_->voiceCount() == 0) SetAdvancing(false);
    }
    void SetAdvancing(bool advancing) {
        advancing_ = advancing;
        engine_.SetSystemActive(system_, advancing);
    }

    Engine& engine_;
    int system_;
    bool advancing_ = true;
    std::unique_ptr<AudioOutput> output_;
    SilentOutput* silent_ = nullptr;
};

// AudioSystem sits in an unnamed namespace, so the engine creates it through this factory.
const SubsystemRegistration registration(SubsystemSlot::Audio, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<AudioSystem>(engine);
});

} // namespace

AudioOutput& AudioOutput::Current() {
    if (Engine* engine = Engine::TryCurrent()) return engine->subsystem<AudioSystem>().output();
    // Outside an engine nothing advances: voices stay where they started.
    static SilentOutput detached;
    return detached;
}

bool AudioOutput::UseDevice() {
    // Opened before the swap, so a failure leaves the current output in place.
    std::unique_ptr<MixerOutput> device = MixerOutput::Open();
    if (!device) return false;
    Engine::Current().subsystem<AudioSystem>().Use(std::move(device));
    return true;
}

void AudioOutput::UseSilent() { Engine::Current().subsystem<AudioSystem>().UseSilent(); }

} // namespace engine
