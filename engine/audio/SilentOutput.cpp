/*
 * Simulates playback as a map from voice number to clip and position. Start adds an entry, Advance
 * moves the positions on and erases a voice that runs off its clip's end, and the other calls that
 * take a voice do nothing, or report false or 0, for a number no longer in the map.
 */
#include "engine/audio/SilentOutput.h"

#include <cmath>

namespace engine {

int SilentOutput::Start(std::shared_ptr<const AudioClip> clip, bool loop, float, float pitch) {
    // Voice numbers start at 1, so 0 tells the caller that nothing was started.
    if (!clip || clip->samples() == 0) return 0;
    int id = nextVoice_++;
    if (recording_) started_.push_back(clip->name());
    // A negative pitch becomes 0: the voice stands still instead of running backwards.
    voices_[id] = Voice{std::move(clip), loop, false, std::max(pitch, 0.f), 0.f};
    return id;
}

void SilentOutput::Stop(int voice) { voices_.erase(voice); }

void SilentOutput::SetPaused(int voice, bool paused) {
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.paused = paused;
}

void SilentOutput::SetVolume(int, float) {}

void SilentOutput::SetLoop(int voice, bool loop) {
    auto found = voices_.find(voice);
    if (found != voices_.end()) found->second.loop = loop;
}

bool SilentOutput::IsPlaying(int voice) const {
    auto found = voices_.find(voice);
    return found != voices_.end() && !found->second.paused;
}

bool SilentOutput::IsAlive(int voice) const { return voices_.count(voice) > 0; }

float SilentOutput::Time(int voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? 0.f : found->second.position;
}

void SilentOutput::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) {
            float length = v.clip->length();
            v.position += seconds * v.pitch;
            if (v.position >= length) {
                if (v.loop && length > 0) {
                    // Keeps the overshoot: a 2 s clip at 1.5 s moved on by 1 s lands at 0.5 s.
                    v.position = std::fmod(v.position, length);
                } else {
                    // erase returns the next voice, so the step at the loop's end must be skipped.
                    it = voices_.erase(it);
                    continue;
                }
            }
        }
        ++it;
    }
}

} // namespace engine
