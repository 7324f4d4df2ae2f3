/*
 * Moves one clip through time: Start and Seek set the position and show the pose, and Advance
 * steps it, samples and fires the events passed. Start fires none itself; the first Advance
 * includes the starting moment.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

namespace engine {

void ClipPlayer::Start(ClipPtr clip, float normalizedTime, GameObject& root) {
    clip_ = std::move(clip);
    playing_ = clip_ != nullptr;
    fresh_ = true;
    Seek(normalizedTime, root);
}

void ClipPlayer::Seek(float normalizedTime, GameObject& root) {
    if (!clip_) return;
    loops_ = 0;
    time_ = std::clamp(normalizedTime, 0.f, 1.f) * clip_->length();
    clip_->Sample(root, time_);
}

float ClipPlayer::normalizedTime() const {
    if (!clip_ || clip_->length() <= 0) return playing_ ? 0 : 1;
    return static_cast<float>(loops_) + time_ / clip_->length();
}

// Returns true only when a clip that does not wrap reaches its end.
bool ClipPlayer::Advance(float deltaTime, GameObject& root) {
    if (!playing_ || !clip_) return false;
    const ClipPtr clip = clip_; // an event may start another clip on this player
    const Handle alive = root.handle();
    const float length = clip->length();
    float from = time_;
    float to = std::max(from + deltaTime * speed_, 0.f);
    bool includeFrom = fresh_;
    fresh_ = false;

    // At 0.9 of a 1 second loop, a step of 0.3 fires (0.9, 1], then [0, 0.2]. A zero length would
    // never leave this loop.
    if (clip->loop() && length > 0) {
        while (to >= length) {
            clip->FireEvents(root, from, length, includeFrom);
            if (!Object::FromHandle(alive) || clip_ != clip) return false;
            to -= length;
            ++loops_;
            from = 0;
            includeFrom = true;
        }
        time_ = to;
        clip->Sample(root, to);
        if (to >= from) clip->FireEvents(root, from, to, includeFrom);
        return false;
    }
    const bool ended = to >= length;
    time_ = std::min(to, length);
    // Cleared before the events, so one that starts a clip keeps it playing.
    if (ended) playing_ = false;
    clip->Sample(root, time_);
    if (time_ >= from) clip->FireEvents(root, from, time_, includeFrom);
    return ended;
}

} // namespace engine
