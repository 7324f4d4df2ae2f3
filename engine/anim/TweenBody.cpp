/*
 * Turns a point in elapsed time into what a tween shows and which callbacks run. Goto is the
 * centre: it clamps the time, calls Startup on the first move past the delay, renders the loops it
 * passes at their ends, then the loop it lands in. A sequence's Render moves its contents, so Goto
 * on a sequence leads to Goto or Rewind on its children. User code can run inside these calls, so
 * killed and serial_ are checked after them and an outdated move stops.
 */
#include "engine/anim/TweenBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween_detail {

int Body::LoopCount() const {
    if (loops >= 0) return std::max(loops, 1);
    return LoopDuration() > 0 ? -1 : 1;
}

float Body::FullDuration() const {
    int count = LoopCount();
    if (count < 0) return std::numeric_limits<float>::infinity();
    return LeadingDelay() + LoopDuration() * static_cast<float>(count);
}

float Body::Progress(int loop, float within) const {
    float duration = LoopDuration();
    // A loop of no length counts as finished: it shows its end value, and the division by zero is
    // avoided.
    float t = duration > 0 ? std::clamp(within / duration, 0.f, 1.f) : 1.f;
    // Time is mirrored before easing, so the way back retraces the same curve: loop 1 at 0.5 of 2
    // seconds has t 0.25, turned into 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    return EvaluateEase(ease, t, overshootOrAmplitude, period);
}

// The check is made even when nothing fires. Callers must leave at once on false, since the
// callback may have run a newer Goto whose state must not be overwritten.
bool Body::Fire(const TweenCallback& callback, bool fire, unsigned serial) {
    if (fire && callback) callback();
    return !killed && serial_ == serial;
}

bool Body::Goto(float to, bool fire) {
    const float full = FullDuration();
    const float lead = LeadingDelay();
    to = std::clamp(to, 0.f, full);
    // A tween of no length is at its start and its end at once: only completion tells.
    if (started && to == elapsed_ && (full > 0 || completed)) return true;
    const unsigned serial = ++serial_;
    elapsed_ = to;

    // Standing exactly at the end of the delay is not yet a start, unless the loops have no length
    // and that moment is also the end.
    const bool reached = to > lead || (to >= lead && full == lead);
    if (!reached) {
        // Back before the start (a rewind): show the start value again.
        if (started) {
            completedLoops_ = 0;
            completed = false;
            Render(0, 0, false);
        }
        return !killed && serial_ == serial;
    }
    if (!started) {
        started = true;
        Startup();
        if (!Fire(callbacks.onStart, fire, serial)) return false;
    }

    const float loopDuration = LoopDuration();
    const int count = LoopCount();
    int loop = count;
    float within = 0;
    if (loopDuration > 0) {
        // With lead 0.5, loops of 2 seconds and `to` at 5.5, local is 5: two loops have passed and
        // within is 1.
        float local = to - lead;
        // A loop far shorter than the time passed would count past what an int holds.
        const double passedLoops = std::floor(static_cast<double>(local) / loopDuration);
        loop = passedLoops < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(passedLoops)
                                                                                  : std::numeric_limits<int>::max();
        within = local - static_cast<float>(loop) * loopDuration;
        // The clamped end counts as every loop done: (lead + d) - lead can round below d.
        if (count > 0 && (loop >= count || to >= full)) {
            loop = count;
            within = 0;
        }
    }
    if (loop < completedLoops_) {
        completedLoops_ = loop;
        completed = false;
    }
    while (completedLoops_ < loop) {
        Render(completedLoops_, loopDuration, fire);
        if (killed || serial_ != serial) return false;
        ++completedLoops_;
        if (!Fire(callbacks.onStepComplete, fire, serial)) return false;
        // The last loop leaves before LoopWrapped, which could rewind a sequence and hide its end.
        if (count > 0 && completedLoops_ >= count) {
            completed = true;
            if (!Fire(callbacks.onUpdate, fire, serial)) return false;
            return Fire(callbacks.onComplete, fire, serial);
        }
        LoopWrapped();
    }
    completed = false;
    Render(loop, within, fire);
    if (killed || serial_ != serial) return false;
    return Fire(callbacks.onUpdate, fire, serial);
}

void Body::Rewind() {
    if (!started) return;
    // With no length at all, Goto(0) would count as reaching the end and complete the tween, so
    // only the loop state is reset.
    if (FullDuration() > 0) {
        Goto(0, false);
        return;
    }
    completedLoops_ = 0;
    completed = false;
}

void Body::Finish() {
    if (completed) return;
    if (LoopCount() > 0) {
        Goto(FullDuration(), true);
        return;
    }
    // Goto raises serial_ by one on entry, so this is the number its move will carry.
    const unsigned serial = serial_ + 1;
    if (!Goto(LeadingDelay() + LoopDuration() * static_cast<float>(completedLoops_ + 1), true)) return;
    // Goto has wrapped into the next loop; show the end of the one that finished.
    Render(completedLoops_ - 1, LoopDuration(), false);
    completed = true;
    Fire(callbacks.onComplete, true, serial);
}

// Worked in double because a float cannot hold every int above 16777216. 10 + 5 * 0.5 is 12.5,
// which lround takes away from zero to 13.
int Blend(const int& start, const int& change, float s) {
    return static_cast<int>(std::lround(static_cast<double>(start) + static_cast<double>(change) * s));
}

// Rotations

namespace {

// The rotation `q` as an angle in degrees about a unit axis, taking the short way round.
void ToAngleAxis(Quaternion q, float& degrees, Vector3& axis) {
    q = q.Normalized();
    // q and -q are the same turn, and a negative w means the long way: 270 degrees about an axis
    // becomes 90 about its opposite.
    if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-6f) {
        degrees = 0;
        axis = Vector3::forward();
        return;
    }
    degrees = 2 * std::atan2(sinHalf, q.w) * kRad2Deg;
    axis = Vector3(q.x, q.y, q.z) / sinHalf;
}

} // namespace

void RotateBody::Startup() {
    start_ = getter_();
    if (mode_ == Tweens::RotateMode::Shortest) {
        Quaternion end = relative ? start_ * Quaternion::Euler(endEuler_) : Quaternion::Euler(endEuler_);
        // The difference is taken in the start's own frame, so Turned must multiply it on the
        // right of start_ to arrive at the end.
        ToAngleAxis(Quaternion::Inverse(start_.Normalized()) * end.Normalized(), angle_, axis_);
    }
}

Quaternion RotateBody::Turned(float s) const {
    if (mode_ == Tweens::RotateMode::LocalAxisAdd) return start_ * Quaternion::Euler(endEuler_ * s);
    return start_ * Quaternion::AngleAxis(angle_ * s, axis_);
}

void RotateBody::Render(int loop, float within, bool) {
    float s = Progress(loop, within);
    if (loopType == LoopType::Incremental) s += static_cast<float>(loop);
    setter_(Turned(s));
}

void RotateBody::ShiftByChange() { start_ = Turned(1); }

// Sequences

bool SequenceBody::TargetsAlive() const {
    if (!target.Alive()) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& item) { return !item.tween || item.tween->TargetsAlive(); });
}

bool SequenceBody::HasTarget(std::uint64_t key) const {
    if (Body::HasTarget(key)) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [key](const Item& item) { return item.tween && item.tween->HasTarget(key); });
}

void SequenceBody::ShiftByChange() {
    for (Item& item : items_) {
        if (item.tween) item.tween->ShiftByChange();
    }
}

void SequenceBody::ForEachChild(const std::function<void(Body&)>& visit) {
    for (Item& item : items_) {
        if (item.tween) visit(*item.tween);
    }
}

bool SequenceBody::CanAdopt(const Body& tween) const {
    if (&tween == this || tween.parent || tween.started || tween.killed) return false;
    return !started;
}

void SequenceBody::Add(float at, Body& tween) {
    tween.parent = this;
    items_.push_back({at, &tween, {}, false});
    lastStart_ = at;
    // The length is taken now, so a later change to the child's delay or loops is not followed.
    // Added at 2 with a delay of 0.5 and two loops of 1 second, it ends at 4.5.
    contentDuration_ = std::max(contentDuration_, at + tween.FullDuration());
}

void SequenceBody::AddCallback(float at, TweenCallback callback) {
    items_.push_back({at, nullptr, std::move(callback), false});
    contentDuration_ = std::max(contentDuration_, at);
}

void SequenceBody::Prepend(float seconds) {
    for (Item& item : items_) item.at += seconds;
    contentDuration_ += seconds;
    lastStart_ += seconds;
}

void SequenceBody::Render(int loop, float within, bool fire) {
    bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
    MoveContents(Progress(loop, within) * LoopDuration(), fire && !back);
}

void SequenceBody::LoopWrapped() {
    if (loopType == LoopType::Yoyo) return;
    // Shift first, so that the rewind shows the moved start values.
    if (loopType == LoopType::Incremental) ShiftByChange();
    Rewind();
}

void SequenceBody::Rewind() {
    position_ = 0;
    // Last to first, so when two tweens drive one value, the start value of the one added first is
    // what remains.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween) it->tween->Rewind();
    }
}

void SequenceBody::MoveContents(float position, bool fire) {
    const bool forward = position >= position_;
    position_ = position;
    const float contentTime = position - delay;
    const unsigned serial = this->serial();
    // A child's callback may kill or move this sequence; the rest of the walk would then overwrite
    // the newer positions.
    auto stillHere = [&] { return !killed && this->serial() == serial; };
    if (forward) {
        for (std::size_t i = 0; i < items_.size() && stillHere(); ++i) Visit(items_[i], contentTime, true, fire);
    } else {
        for (std::size_t i = items_.size(); i-- > 0 && stillHere();) Visit(items_[i], contentTime, false, false);
    }
}

void SequenceBody::Visit(Item& item, float contentTime, bool forward, bool fire) {
    float local = contentTime - item.at;
    if (!item.tween) {
        if (forward && local >= 0 && !item.fired) {
            // Marked before the call, and on silent moves too, so it runs at most once until a
            // rewind or a move back to its time clears the mark.
            item.fired = true;
            if (fire && item.callback) item.callback();
        } else if (!forward && local <= 0) {
            item.fired = false;
        }
        return;
    }
    Body& child = *item.tween;
    if (local < 0) {
        child.Rewind();
        return;
    }
    child.Goto(local, fire);
}

} // namespace engine::tween_detail
