#pragma once
// The tween package: tweens of values through a getter and a setter, sequences of tweens,
// eases, loops, delays, callbacks and kill/complete control. Tweens advance once per frame
// after Update (Tweens::Update); handles are weak and every call on a dead handle is a
// harmless no-op.
#include "engine/anim/Ease.h"
#include "engine/anim/TweenTarget.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// What the package itself logs: everything, warnings and errors, or errors only.
enum class TweenLogLevel { Verbose, Default, ErrorsOnly };

struct TweenSettings {
    // Reuse the storage of killed tweens for new ones; handles stay safe either way.
    bool recycleTweens = false;
    // An exception thrown from a tween's getter, setter or callback kills that tween with
    // an error line; without safe mode it propagates to the caller of the update.
    bool safeMode = true;
    TweenLogLevel logLevel = TweenLogLevel::Default;
    Ease defaultEase = Ease::OutQuad;
    LoopType defaultLoopType = LoopType::Restart;
    bool defaultAutoKill = true;
};

using TweenCallback = std::function<void()>;

namespace tween_detail {
class Body;
class SequenceBody;
} // namespace tween_detail

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 never names a live tween
    bool operator==(const TweenId&) const = default;
};

class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId id() const { return id_; }
    bool operator==(const Tween&) const = default;

    // Alive: created and not yet killed (a completed tween kept by SetAutoKill(false) is alive).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Inside a sequence: driven by it and not controllable on its own.
    bool IsNested() const;
    // Seconds of one loop, or of all loops and the delay; infinite for endless loops.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = kDefaultEasePeriod);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops); // -1: endless
    Tween& SetLoops(int loops, LoopType type);
    // The end value is an offset from the value found when the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    // Advance on unscaled time, so that a time scale of 0 does not stop it.
    Tween& SetUnscaledTime(bool unscaled = true);

    Tween& OnStart(TweenCallback callback);
    Tween& OnUpdate(TweenCallback callback);
    Tween& OnStepComplete(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    Tween& OnKill(TweenCallback callback);

    void Kill(bool complete = false);
    // Jumps to the end and fires the completion callbacks; an endless tween ends its
    // current loop and stops there.
    void Complete();
    void Pause();
    void Play();
    // Back to the start, delay included, and playing.
    void Restart();

protected:
    friend class Sequence;
    tween_detail::Body* Find() const;

    TweenId id_;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}

    // After the end of everything added so far.
    Sequence& Append(Tween tween);
    // Beside the last tween appended, joined or inserted, from the same start time.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later by the interval.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atSeconds, TweenCallback callback);

private:
    // The sequence while contents may still be added to it.
    tween_detail::SequenceBody* Editable(const char* operation) const;
};

// The package's entry points: creation, kill by target, the per-frame update.
class Tweens {
public:
    // Start-up settings; tweens created before Init use the defaults of TweenSettings.
    // Init, and the first tween made while an engine runs, hook the updates into its frame.
    static void Init(bool recycleTweens, bool safeMode, TweenLogLevel logLevel);
    static TweenSettings& Settings();

    // A tween of any value through a getter and a setter, from the value the getter gives
    // when the tween starts (after its delay) to `end`. Ints are rounded to the nearest.
    template <class T>
    static Tween To(TweenTarget target, std::function<T()> getter, std::function<void(T)> setter, T end,
                    float duration);
    // Rotations: `end` is Euler angles; by the shortest way, or added about the local axes.
    enum class RotateMode { Shortest, LocalAxisAdd };
    static Tween Rotate(TweenTarget target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                        Vector3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
    static Sequence NewSequence();

    // Kills every tween bound to the target, including sequences that hold one. Returns
    // how many top-level tweens died.
    static int Kill(std::uint64_t targetKey, bool complete = false);
    static int KillAll(bool complete = false);
    // Playing top-level tweens and sequences bound to the target.
    static bool IsTweening(std::uint64_t targetKey);
    // Live top-level tweens and sequences.
    static int ActiveCount();

    // Advances every playing tween; the engine's frame calls it after Update.
    static void Update(float deltaTime, float unscaledDeltaTime);
};

} // namespace engine

ENGINE_ENUM(engine::LoopType, ENGINE_ENUM_VALUE(engine::LoopType, Restart), ENGINE_ENUM_VALUE(engine::LoopType, Yoyo),
            ENGINE_ENUM_VALUE(engine::LoopType, Incremental));
