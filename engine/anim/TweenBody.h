#pragma once
// Inside the tween package: the timeline every tween and sequence shares, and the value
// tweens. A body's state is a function of its elapsed time; Goto moves it there and fires
// the callbacks that the move passes when it goes forward.
#include "engine/anim/Tween.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine::tween_detail {

class SequenceBody;

struct Callbacks {
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
};

class Body {
public:
    virtual ~Body() = default;

    // Settings
    TweenTarget target;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshootOrAmplitude = kDefaultEaseOvershoot;
    float period = kDefaultEasePeriod;
    bool autoKill = true;
    bool unscaledTime = false;
    bool relative = false;
    Callbacks callbacks;

    // State
    TweenId id;
    SequenceBody* parent = nullptr;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;

    // Seconds of one loop; a sequence's own delay belongs to each of its loops.
    virtual float LoopDuration() const = 0;
    // Seconds before the first loop.
    virtual float LeadingDelay() const { return delay; }
    // Loops that will really run: an endless loop of no length would never end, so it runs once.
    int LoopCount() const;
    float FullDuration() const;
    float elapsed() const { return elapsed_; }
    int completedLoops() const { return completedLoops_; }

    virtual bool TargetsAlive() const { return target.Alive(); }
    virtual bool HasTarget(std::uint64_t key) const { return key != 0 && target.key == key; }
    // Incremental loops of a parent sequence move the whole tween on by its change.
    virtual void ShiftByChange() = 0;
    // Tweens nested in this one (a sequence's contents), for kills.
    virtual void ForEachChild(const std::function<void(Body&)>&) {}
    // A killed body kept for reuse lets go of everything its functions hold.
    virtual void DropCaptures() {
        target = {};
        callbacks = {};
    }

    // Moves to `to` seconds of elapsed time (delay included). Callbacks fire only when
    // `fire` is set. Returns false when a callback killed or moved this tween meanwhile.
    bool Goto(float to, bool fire);
    // Goes to the end; an endless tween ends its current loop and stays there.
    void Finish();
    // Back to the start without callbacks, so that the next move forward plays it again.
    void Rewind();

protected:
    // Called once, when the delay has passed: value tweens read their start value here.
    virtual void Startup() {}
    // Shows `loop` (0-based) at `within` seconds into it.
    virtual void Render(int loop, float within, bool fire) = 0;
    // Between two loops, after the first one's step-complete callback.
    virtual void LoopWrapped() {}
    // Eased progress of a loop position, mirrored on the way back of a yoyo.
    float Progress(int loop, float within) const;
    // Changes whenever Goto is entered: a change seen after a callback means the callback
    // moved this tween itself, and the move under way must stop.
    unsigned serial() const { return serial_; }

private:
    bool Fire(const TweenCallback& callback, bool fire, unsigned serial);

    float elapsed_ = 0;
    int completedLoops_ = 0;
    unsigned serial_ = 0;
};

// Value arithmetic for the tweened types: start + change * s, ints rounded.
template <class T>
T Blend(const T& start, const T& change, float s) {
    return start + change * s;
}
int Blend(const int& start, const int& change, float s);

template <class T>
class ValueBody final : public Body {
public:
    ValueBody(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

    float LoopDuration() const override { return duration_; }
    void ShiftByChange() override { start_ = start_ + change_; }
    void DropCaptures() override {
        Body::DropCaptures();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override {
        start_ = getter_();
        change_ = relative ? end_ : end_ - start_;
    }
    void Render(int loop, float within, bool) override {
        float s = Progress(loop, within);
        if (loopType == LoopType::Incremental) s += static_cast<float>(loop);
        setter_(Blend(start_, change_, s));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    float duration_;
    T start_{};
    T change_{};
};

class RotateBody final : public Body {
public:
    RotateBody(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
               float duration, Tweens::RotateMode mode)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          endEuler_(endEuler),
          duration_(duration),
          mode_(mode) {}

    float LoopDuration() const override { return duration_; }
    void ShiftByChange() override;
    void DropCaptures() override {
        Body::DropCaptures();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override;
    void Render(int loop, float within, bool) override;

private:
    Quaternion Turned(float s) const;

    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Vector3 endEuler_;
    float duration_;
    Tweens::RotateMode mode_;
    Quaternion start_;
    Vector3 axis_;
    float angle_ = 0; // Shortest mode: degrees about axis_
};

class SequenceBody final : public Body {
public:
    struct Item {
        float at = 0;
        Body* tween = nullptr; // owned by the manager, nested here
        TweenCallback callback;
        bool fired = false;
    };

    float LoopDuration() const override { return delay + contentDuration_; }
    float LeadingDelay() const override { return 0; }
    bool TargetsAlive() const override;
    bool HasTarget(std::uint64_t key) const override;
    void ShiftByChange() override;
    void ForEachChild(const std::function<void(Body&)>& visit) override;
    void DropCaptures() override {
        Body::DropCaptures();
        items_.clear();
    }

    // False (with nothing changed) when the tween cannot be nested here.
    bool CanAdopt(const Body& tween) const;
    void Add(float at, Body& tween);
    void AddCallback(float at, TweenCallback callback);
    void AddInterval(float seconds) { contentDuration_ += seconds; }
    void Prepend(float seconds);
    float contentDuration() const { return contentDuration_; }
    float lastStart() const { return lastStart_; }

protected:
    void Render(int loop, float within, bool fire) override;
    void LoopWrapped() override;

private:
    // Moves the contents to `position` seconds into the loop (the sequence's delay included).
    void MoveContents(float position, bool fire);
    void Visit(Item& item, float contentTime, bool forward, bool fire);
    void Rewind();

    std::vector<Item> items_;
    float contentDuration_ = 0;
    float lastStart_ = 0;
    float position_ = 0;
};

} // namespace engine::tween_detail
