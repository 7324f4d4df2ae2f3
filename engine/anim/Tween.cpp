/*
 * Implements the tween handles and the package's entry points as a thin layer over TweenManager,
 * which owns the settings and finds the bodies that hold a tween's state. A handle stores just an
 * id: its methods look the body up anew on each call and do nothing, or return zero or false, when
 * it is gone. Calls that would disturb a sequence's schedule pass through Timing, and changes to a
 * sequence's contents pass through Editable. Delay, loops and relative mode must therefore be set
 * before a tween is added to a sequence, and contents added before the sequence starts.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <string>

namespace engine {

using tween_detail::Body;
using tween_detail::SequenceBody;
using tween_detail::TweenManager;

namespace {

// Timing of a nested tween belongs to its sequence.
Body* Timing(Body* body, const char* operation) {
    if (body && body->parent) {
        TweenManager::Get().Warn(std::string("Tween: ") + operation + " ignored on a tween inside a sequence");
        return nullptr;
    }
    return body;
}

} // namespace

Body* Tween::Find() const { return TweenManager::Get().Find(id_); }

bool Tween::IsActive() const { return Find() != nullptr; }

bool Tween::IsPlaying() const {
    Body* body = Find();
    // The playing flag alone is not enough: a completed tween kept alive may still have it set.
    return body && body->playing && !body->completed;
}

bool Tween::IsComplete() const {
    Body* body = Find();
    return body && body->completed;
}

bool Tween::IsNested() const {
    Body* body = Find();
    return body && body->parent;
}

float Tween::Duration(bool includeLoops) const {
    Body* body = Find();
    if (!body) return 0;
    // With 3 loops of 2 seconds and a delay of 1, the header's definitions give 7 with loops and 2
    // without.
    return includeLoops ? body->FullDuration() : body->LoopDuration();
}

float Tween::Elapsed() const {
    Body* body = Find();
    return body ? body->elapsed() : 0;
}

int Tween::CompletedLoops() const {
    Body* body = Find();
    return body ? body->completedLoops() : 0;
}

// Leaves the overshoot and period as they were, unlike the overload below, which replaces both.
// Easing is open to nested tweens too, since it does not go through Timing.
Tween& Tween::SetEase(Ease ease) {
    if (Body* body = Find()) body->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (Body* body = Find()) {
        body->ease = ease;
        body->overshootOrAmplitude = overshootOrAmplitude;
        body->period = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative delay counts as none.
    if (Body* body = Timing(Find(), "SetDelay")) body->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    // Any negative count is stored as -1, the one value for endless: SetLoops(-5) is the same as
    // SetLoops(-1). The loop type stays as it was.
    if (Body* body = Timing(Find(), "SetLoops")) body->loops = loops < 0 ? -1 : loops;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Body* body = Timing(Find(), "SetLoops")) {
        body->loops = loops < 0 ? -1 : loops;
        body->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (Body* body = Timing(Find(), "SetRelative")) body->relative = relative;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (Body* body = Find()) body->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (Body* body = Find()) body->unscaledTime = unscaled;
    return *this;
}

// Each event has one slot: a second call replaces the earlier callback, and an empty function
// clears it. The same holds for the other On methods, and they work on nested tweens as well.
Tween& Tween::OnStart(TweenCallback callback) {
    if (Body* body = Find()) body->callbacks.onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (Body* body = Find()) body->callbacks.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (Body* body = Find()) body->callbacks.onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (Body* body = Find()) body->callbacks.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (Body* body = Find()) body->callbacks.onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (Body* body = Timing(Find(), "Kill")) TweenManager::Get().Kill(*body, complete);
}

void Tween::Complete() {
    // Finish runs inside the manager's Drive and not directly. The lambda captures the raw body
    // pointer, so it is valid only for this call and must not be stored.
    if (Body* body = Timing(Find(), "Complete")) TweenManager::Get().Drive(*body, [body] { body->Finish(); });
}

void Tween::Pause() {
    if (Body* body = Timing(Find(), "Pause")) body->playing = false;
}

void Tween::Play() {
    if (Body* body = Timing(Find(), "Play")) body->playing = true;
}

void Tween::Restart() {
    if (Body* body = Timing(Find(), "Restart")) {
        // Set before the rewind, so a paused tween also runs again after Restart.
        body->playing = true;
        TweenManager::Get().Drive(*body, [body] { body->Rewind(); });
    }
}

// Sequences

SequenceBody* Sequence::Editable(const char* operation) const {
    // The cast gives null for a dead handle and also for an id that names a plain tween, and in
    // both cases the caller quietly does nothing. Only a sequence that has already started logs a
    // warning.
    auto* sequence = dynamic_cast<SequenceBody*>(Find());
    if (sequence && sequence->started) {
        TweenManager::Get().Warn(std::string("Tween: ") + operation + " refused on a sequence that has started");
        return nullptr;
    }
    return sequence;
}

// Taking a Tween by value also accepts a Sequence: slicing loses nothing, because the id is its
// only state. That is how one sequence is nested in another.
Sequence& Sequence::Append(Tween tween) {
    Body* body = tween.Find();
    if (SequenceBody* sequence = Editable("Append"); sequence && body) {
        // The start time is read before the tween is adopted. After a 1 second tween, the next one
        // appended starts at 1 and a Join after that also starts at 1.
        TweenManager::Get().Adopt(*sequence, *body, sequence->contentDuration(), "Append");
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    Body* body = tween.Find();
    if (SequenceBody* sequence = Editable("Join"); sequence && body) {
        TweenManager::Get().Adopt(*sequence, *body, sequence->lastStart(), "Join");
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    Body* body = tween.Find();
    if (SequenceBody* sequence = Editable("Insert"); sequence && body) {
        TweenManager::Get().Adopt(*sequence, *body, atSeconds, "Insert");
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Negative intervals count as 0, so the content never gets shorter. A 1 second tween followed
    // by an interval of 0.5 puts the next Append at 1.5.
    if (SequenceBody* sequence = Editable("AppendInterval")) sequence->AddInterval(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceBody* sequence = Editable("PrependInterval")) sequence->Prepend(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (SequenceBody* sequence = Editable("AppendCallback")) {
        // Fires at the end of the content so far and adds no tween, so it needs no Adopt. If the
        // sequence can't be edited, the callback is dropped.
        sequence->AddCallback(sequence->contentDuration(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
    if (SequenceBody* sequence = Editable("InsertCallback")) {
        sequence->AddCallback(std::max(atSeconds, 0.f), std::move(callback));
    }
    return *this;
}

// The package

void Tweens::Init(bool recycleTweens, bool safeMode, TweenLogLevel logLevel) {
    TweenSettings& settings = Settings();
    settings.recycleTweens = recycleTweens;
    settings.safeMode = safeMode;
    settings.logLevel = logLevel;
}

TweenSettings& Tweens::Settings() { return TweenManager::Get().settings; }

// The body is defined here and not in the header, so only the types instantiated below can be used
// elsewhere.
template <class T>
Tween Tweens::To(TweenTarget target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    // Create returns a reference to the new body, which gets its target before the handle is given
    // out. A negative duration counts as 0.
    auto& body = TweenManager::Get().Create<tween_detail::ValueBody<T>>(std::move(getter), std::move(setter), end,
                                                                        std::max(duration, 0.f));
    body.target = std::move(target);
    return Tween(body.id);
}

// A new value type needs its own line here, or callers of Tweens::To with it fail to link.
template Tween Tweens::To<float>(TweenTarget, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<int>(TweenTarget, std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::To<Vector2>(TweenTarget, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(TweenTarget, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Color>(TweenTarget, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::Rotate(TweenTarget target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                     Vector3 endEuler, float duration, RotateMode mode) {
    auto& body = TweenManager::Get().Create<tween_detail::RotateBody>(std::move(getter), std::move(setter), endEuler,
                                                                      std::max(duration, 0.f), mode);
    body.target = std::move(target);
    return Tween(body.id);
}

// The new sequence has no target of its own. Its ease is set to Linear whatever the default is:
// under OutQuad, half the time would already show the content at 0.75.
Sequence Tweens::NewSequence() {
    auto& body = TweenManager::Get().Create<SequenceBody>();
    body.ease = Ease::Linear; // eased contents would be eased twice
    return Sequence(body.id);
}

int Tweens::Kill(std::uint64_t targetKey, bool complete) {
    return TweenManager::Get().KillByTarget(targetKey, complete);
}

int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }

bool Tweens::IsTweening(std::uint64_t targetKey) { return TweenManager::Get().IsTweening(targetKey); }

int Tweens::ActiveCount() { return TweenManager::Get().ActiveCount(); }

// Both clocks are passed on together, because scaled or unscaled time is chosen per tween with
// SetUnscaledTime.
void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    TweenManager::Get().Update(deltaTime, unscaledDeltaTime);
}

} // namespace engine
