#pragma once
// Coroutines run on a behaviour:
//
//   engine::Routine Blink() { co_await engine::WaitForSeconds(0.5f); ... }
//   engine::StartCoroutine(*this, Blink());
//
// The routine runs at once up to its first wait, then is resumed by the frame: after
// Update for frame and time waits, at the end of the frame for WaitForEndOfFrame. It stops
// for good when its behaviour is destroyed or its object deactivated (a disabled behaviour
// keeps its routines). Every wait lasts at least until the next frame, except the end of
// frame wait.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace engine {

// The waits have constructors of their own, as clang 14 makes no aggregate from parentheses.
struct NextFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float wait) : seconds(wait) {}
    float seconds; // scaled time: time scale 0 holds it
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float wait) : seconds(wait) {}
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> until) : condition(std::move(until)) {}
    std::function<bool()> condition; // checked once per frame after Update
};

struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, RealTime, EndOfFrame, Condition };
    Kind kind = Kind::NextFrame;
    double until = 0;
    int frame = 0; // the frame in which the wait began
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitUntil wait);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// 0 when it could not start (inactive object) or finished before its first wait.
using RoutineId = std::uint32_t;

RoutineId StartCoroutine(MonoBehaviour& owner, Routine routine);
void StopCoroutine(MonoBehaviour& owner, RoutineId id);
void StopAllCoroutines(MonoBehaviour& owner);
// Routines of this behaviour still waiting.
int RunningCoroutines(const MonoBehaviour& owner);

} // namespace engine
