#pragma once
// Plays one clip on an object: its time, speed, wrap and events. Shared by the Animator's
// states and the legacy Animation component.
#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipPlayer {
public:
    // Starts `clip` at a normalised time and shows that pose; events at the start time
    // fire on the first Advance.
    void Start(ClipPtr clip, float normalizedTime, GameObject& root);
    void Stop() { playing_ = false; }
    // Jumps within the clip and shows the pose there, firing nothing.
    void Seek(float normalizedTime, GameObject& root);

    // Moves on by `deltaTime` times the speed: shows the new pose, then fires the events
    // passed. A clip that does not loop stops at its end; returns true on that step.
    bool Advance(float deltaTime, GameObject& root);

    bool playing() const { return playing_; }
    const ClipPtr& clip() const { return clip_; }
    float time() const { return time_; }
    // Loops done plus the part of the current one: past 1 once a looping clip wrapped.
    float normalizedTime() const;
    float speed() const { return speed_; }
    void set_speed(float speed) { speed_ = speed; }

private:
    ClipPtr clip_;
    float time_ = 0;
    int loops_ = 0;
    float speed_ = 1;
    bool playing_ = false;
    bool fresh_ = false; // events at the start time still to fire
};

} // namespace engine
