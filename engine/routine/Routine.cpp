/*
 * Runs coroutines for behaviours, resuming them from two frame steps of the current engine. A
 * co_await stores its wait in the coroutine's promise and suspends; the scheduler later tests that
 * wait, resumes the coroutine when it is due, and destroys its frame once it has finished, been
 * stopped or lost its owner. A started routine's handle belongs to the scheduler. Stopping only
 * marks an entry; the frame is freed when no routine is being run.
 */
#include "engine/routine/Routine.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The routines of the running engine, resumed from its frame steps.
class Scheduler : public Subsystem {
public:
    static constexpr SubsystemSlot kSlot = SubsystemSlot::Routines;
    // Its systems run only while there are routines.
    explicit Scheduler(Engine& engine)
        : engine_(engine),
          systems_{engine.AddSceneSystem(FrameStep::Coroutines, "coroutines", [this] { Step(false); }),
                   engine.AddSceneSystem(FrameStep::EndOfFrame, "end-of-frame coroutines", [this] { Step(true); })} {
        SetRunning(false);
    }
    static Scheduler& Get() { return Engine::Current().subsystem<Scheduler>(); }

    ~Scheduler() {
        for (Entry& entry : entries_) entry.handle.destroy();
    }

    RoutineId Add(MonoBehaviour& owner, Routine::Handle handle) {
        Entry entry{nextId_++, Ref<MonoBehaviour>(&owner), owner.runEpoch(), handle};
        // The first run happens inside the call; a Stop from within must not free it mid-run.
        bool wasStepping = std::exchange(stepping_, true);
        // The entry is not in entries_ yet, so this pointer is how a Stop during the first run
        // finds it. It points to a local, hence the pop right after.
        starting_.push_back(&entry);
        handle.resume();
        starting_.pop_back();
        // Restored, not cleared: when a routine inside Step made this start, the walk is still
        // going and a Stop must not sweep.
        stepping_ = wasStepping;
        if (entry.stopped || handle.done() || owner.isDying() || owner.runEpoch() != entry.epoch) {
            handle.destroy();
            return 0;
        }
        if (entries_.empty()) SetRunning(true);
        entries_.push_back(entry);
        return entry.id;
    }

    // An id of 0 matches every routine of the owner.
    void Stop(const MonoBehaviour& owner, RoutineId id) {
        for (Entry& entry : entries_)
            if (entry.owner == &owner && (id == 0 || entry.id == id)) entry.stopped = true;
        for (Entry* entry : starting_)
            if (entry->owner == &owner && (id == 0 || entry->id == id)) entry->stopped = true;
        // Sweeping while a routine runs would shift the entries under the walk and could destroy a
        // coroutine that is not suspended, which is undefined. In that case the marks wait for a
        // later Sweep.
        if (!stepping_) Sweep();
    }

    int Count(const MonoBehaviour& owner) const {
        int count = 0;
        for (const Entry& entry : entries_)
            if (!entry.stopped && entry.owner == &owner) ++count;
        return count;
    }

private:
    struct Entry {
        RoutineId id;
        Ref<MonoBehaviour> owner;
        std::uint32_t epoch;
        Routine::Handle handle;
        bool stopped = false;
    };

    // End-of-frame waits skip the frame test, so one begun in frame 10 can end in frame 10. The
    // others need a later frame: a zero-second wait begun in frame 10 resumes in frame 11 at the
    // earliest.
    static bool Due(const RoutineWait& wait, bool endOfFrame) {
        if (wait.kind == RoutineWait::Kind::EndOfFrame) return endOfFrame;
        if (endOfFrame || Time::frameCount() <= wait.frame) return false;
        switch (wait.kind) {
        case RoutineWait::Kind::ScaledTime: return Time::time() >= wait.until;
        case RoutineWait::Kind::RealTime: return Time::realtimeSinceStartup() >= wait.until;
        case RoutineWait::Kind::Condition: {
            bool met = false;
            CallGuarded([&] { met = wait.condition(); });
            return met;
        }
        default: return true;
        }
    }

    void Step(bool endOfFrame) {
        stepping_ = true;
        // Index walk: a resumed routine may start others (they wait their turn).
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& entry = entries_[i];
            MonoBehaviour* owner = entry.owner.get();
            if (!owner || owner->runEpoch() != entry.epoch) entry.stopped = true;
            if (entry.stopped || entry.handle.done() || !Due(entry.handle.promise().wait, endOfFrame)) continue;
            // Copied first, as the resumed routine may start another, whose push_back can move the
            // entries and leave the reference dangling.
            Routine::Handle handle = entry.handle;
            handle.resume();
        }
        stepping_ = false;
        Sweep();
    }

    // Finished routines need this too, as final_suspend keeps their frame alive until destroy().
    void Sweep() {
        std::erase_if(entries_, [](Entry& entry) {
            MonoBehaviour* owner = entry.owner.get();
            bool gone = entry.stopped || entry.handle.done() || !owner || owner->runEpoch() != entry.epoch;
            if (gone) entry.handle.destroy();
            return gone;
        });
        if (entries_.empty()) SetRunning(false);
    }

    void SetRunning(bool running) {
        for (int system : systems_) engine_.SetSystemActive(system, running);
    }

    Engine& engine_;
    int systems_[2];
    std::vector<Entry> entries_;
    std::vector<Entry*> starting_; // routines inside their first run, innermost last
    RoutineId nextId_ = 1;
    bool stepping_ = false;
};

const SubsystemRegistration registration(SubsystemSlot::Routines, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<Scheduler>(engine);
});

// Runs while the co_await is evaluated, so the frame number is that of the wait's beginning.
// Returning suspend_always makes the coroutine suspend even if its time has already come.
std::suspend_always Wait(RoutineWait& wait, RoutineWait::Kind kind, double until = 0) {
    wait.kind = kind;
    wait.until = until;
    wait.frame = Time::frameCount();
    wait.condition = nullptr;
    return {};
}

} // namespace

// Rethrows to learn the exception's type. Afterwards the coroutine goes to its final suspend, so
// the error ends this routine and does not reach the code that resumed it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
    } catch (...) {
        EngineLog::Write(LogChannel::Exception, "unknown exception in a coroutine");
    }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return Wait(wait, RoutineWait::Kind::NextFrame);
}
std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // At time 10 a wait of 0.5 stores 10.5; with frames at 10.48 and 10.51 it resumes at 10.51.
    return Wait(wait, RoutineWait::Kind::ScaledTime, Time::time() + w.seconds);
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Wait(wait, RoutineWait::Kind::RealTime, Time::realtimeSinceStartup() + w.seconds);
}
std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Wait(wait, RoutineWait::Kind::EndOfFrame);
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    auto result = Wait(wait, RoutineWait::Kind::Condition);
    // Must follow Wait, which clears the condition.
    wait.condition = std::move(w.condition);
    return result;
}

RoutineId StartCoroutine(MonoBehaviour& owner, Routine routine) {
    // On refusal the routine parameter still owns its frame, and its destructor frees it with none
    // of the body run.
    if (owner.isDying() || !owner.gameObject().activeInHierarchy()) {
        EngineLog::Error("Coroutine couldn't be started because the game object '" + owner.name() + "' is inactive");
        return 0;
    }
    return Scheduler::Get().Add(owner, routine.Release());
}

void StopCoroutine(MonoBehaviour& owner, RoutineId id) {
    // A start that fails returns 0, and passed on it would stop all routines of the owner.
    if (id != 0) Scheduler::Get().Stop(owner, id);
}

void StopAllCoroutines(MonoBehaviour& owner) { Scheduler::Get().Stop(owner, 0); }

int RunningCoroutines(const MonoBehaviour& owner) { return Scheduler::Get().Count(owner); }

} // namespace engine
