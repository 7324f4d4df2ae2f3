/*
 * Plays clips on a game object, one at a time, picking them by name from its own list. Play hands
 * the chosen clip to a single player, which Update then moves on by each frame's delta time.
 * Speeds are stored by clip name, apart from the player, so they can be set before a clip starts;
 * seeking acts only on the clip that is playing.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>

ENGINE_CLASS(engine::Animation, engine::MonoBehaviour) {
    c.Property("clips", &engine::Animation::clips, &engine::Animation::set_clips);
    c.Property("clip", &engine::Animation::clip, &engine::Animation::set_clip);
    c.Property("playAutomatically", &engine::Animation::playAutomatically, &engine::Animation::set_playAutomatically);
}

namespace engine {

void Animation::set_clips(std::vector<ClipPtr> clips) {
    // Playback ends before the list that supplied the playing clip is emptied.
    Stop();
    clips_.clear();
    for (ClipPtr& clip : clips) AddClip(std::move(clip));
}

void Animation::AddClip(ClipPtr clip) {
    if (!clip) return;
    // A clip with a known name takes the old one's place in the list, so names stay unique. Null
    // clips are ignored.
    auto same = std::find_if(clips_.begin(), clips_.end(), [&](const ClipPtr& c) { return c->name() == clip->name(); });
    if (same != clips_.end()) *same = std::move(clip);
    else clips_.push_back(std::move(clip));
}

// The pointer leads into the clip list, so it must not be kept across a change to that list.
const ClipPtr* Animation::FindClip(std::string_view name) const {
    auto found = std::find_if(clips_.begin(), clips_.end(), [&](const ClipPtr& c) { return c->name() == name; });
    return found == clips_.end() ? nullptr : &*found;
}

bool Animation::Play() { return Play(clip_); }

bool Animation::Play(std::string_view name) {
    const ClipPtr* clip = FindClip(name);
    if (!clip) {
        EngineLog::Warning("Animation.Play: no clip '" + std::string(name) + "' on '" + gameObject().name() + "'");
        return false;
    }
    playingName_ = std::string(name);
    player_.Start(*clip, 0, gameObject());
    player_.set_speed(Speed(name));
    return true;
}

void Animation::Stop() { player_.Stop(); }

float Animation::ClipLength(std::string_view name) const {
    const ClipPtr* clip = FindClip(name);
    return clip ? (*clip)->length() : 0;
}

float Animation::Speed(std::string_view name) const {
    auto found = speeds_.find(name);
    // Without a stored speed, a known clip reports 1 and an unknown one 0.
    return found == speeds_.end() ? (FindClip(name) ? 1.f : 0.f) : found->second;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (!FindClip(name)) return;
    speeds_.insert_or_assign(std::string(name), speed);
    if (IsPlaying(name)) player_.set_speed(speed);
}

float Animation::NormalizedTime(std::string_view name) const { return IsPlaying(name) ? player_.normalizedTime() : 0; }

void Animation::SetNormalizedTime(std::string_view name, float normalizedTime) {
    if (IsPlaying(name)) player_.Seek(normalizedTime, gameObject());
}

void Animation::OnEnable() {
    // An empty default name would only make Play log a warning.
    if (playAutomatically_ && !clip_.empty()) Play();
}

void Animation::Update() { player_.Advance(Time::deltaTime(), gameObject()); }

} // namespace engine
