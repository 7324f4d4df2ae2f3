/*
 * Keeps the registry of bodies and runs them. Update walks active_, and Drive moves a top-level
 * body inside Guarded, which in safe mode turns an exception into a kill. Killing only marks
 * bodies and lists them in killed_; FreeKilled takes them out of their slots when the outermost
 * Busy ends. Code here that runs user functions holds a Busy, so the bodies it points to outlive
 * those calls.
 */
#include "engine/anim/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine::tween_detail {

namespace {

const SubsystemRegistration registration(SubsystemSlot::Tweens, [](Engine& engine) -> std::unique_ptr<Subsystem> {
    return std::make_unique<TweenManager>(engine);
});

} // namespace

TweenManager::TweenManager(Engine& engine)
    : engine_(&engine), system_(engine.AddSceneSystem(FrameStep::AfterUpdate, "tweens", [this] {
          Update(Time::deltaTime(), Time::unscaledDeltaTime());
      })) {
    engine.SetSystemActive(system_, false);
}

TweenManager& TweenManager::Get() {
    if (Engine* engine = Engine::TryCurrent()) return engine->subsystem<TweenManager>();
    // Its engine_ stays null, which is why Register and FreeKilled test engine_ before they switch
    // the frame step.
    static TweenManager detached;
    return detached;
}

void TweenManager::Register(std::unique_ptr<Body> body) {
    if (engine_ && active_.empty()) engine_->SetSystemActive(system_, true);
    // The defaults are written over whatever the constructor gave, so a caller's own ease or loop
    // type must be set after Create returns.
    body->ease = settings.defaultEase;
    body->loopType = settings.defaultLoopType;
    body->autoKill = settings.defaultAutoKill;
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    body->id = {index, slot.generation};
    active_.push_back(body.get());
    slot.body = std::move(body);
}

Body* TweenManager::Find(TweenId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    // A slot freed once has gone from generation 1 to 2, so an old id with 1 finds nothing even
    // when a new tween sits there.
    if (slot.generation != id.generation || !slot.body || slot.body->killed) return nullptr;
    return slot.body.get();
}

void TweenManager::Adopt(SequenceBody& sequence, Body& tween, float at, std::string_view operation) {
    if (!sequence.CanAdopt(tween)) {
        Warn(std::string("Tween: ") + std::string(operation) +
             " refused: the sequence has started, or the tween has started, is nested or is the sequence");
        return;
    }
    if (tween.loops < 0) {
        Warn("Tween: an endless tween inside a sequence runs one loop");
        // This must come before Add, which takes the child's full length: an endless one would
        // make the sequence infinitely long.
        tween.loops = 1;
    }
    sequence.Add(std::max(at, 0.f), tween);
    // The tween stays in active_ for now, as a walk over that list may be under way; loops over it
    // skip bodies with a parent.
    activeListStale_ = true;
}

void TweenManager::Guarded(Body& body, const std::function<void()>& move) {
    if (!settings.safeMode) {
        move();
        return;
    }
    try {
        move();
    } catch (const std::exception& error) {
        Error(std::string("Tween: killed after an exception: ") + error.what());
        KillTree(body, true);
    } catch (...) {
        Error("Tween: killed after an unknown exception");
        KillTree(body, true);
    }
}

void TweenManager::Kill(Body& body, bool complete) {
    if (body.killed) return;
    Busy busy(*this);
    if (complete && !body.completed) {
        Guarded(body, [&] { body.Finish(); });
        if (body.killed) return;
    }
    KillTree(body, false);
}

void TweenManager::KillTree(Body& body, bool silently) {
    if (body.killed) return;
    std::vector<Body*> tree;
    std::function<void(Body&)> collect = [&](Body& node) {
        // The whole tree is marked before any onKill runs, so a callback that looks up or kills
        // another member of it finds that one already dead.
        node.killed = true;
        tree.push_back(&node);
        node.ForEachChild(collect);
    };
    collect(body);
    killed_.insert(killed_.end(), tree.begin(), tree.end());
    activeListStale_ = true;
    if (silently) return;
    for (Body* node : tree) {
        if (!node->callbacks.onKill) continue;
        if (!settings.safeMode) {
            node->callbacks.onKill();
            continue;
        }
        // Each callback has its own guard, so one that throws does not keep the rest of the tree
        // from being told.
        try {
            node->callbacks.onKill();
        } catch (const std::exception& error) {
            Error(std::string("Tween: exception in a kill callback: ") + error.what());
        } catch (...) {
            Error("Tween: unknown exception in a kill callback");
        }
    }
}

int TweenManager::KillByTarget(std::uint64_t key, bool complete) {
    if (key == 0) return 0;
    Busy busy(*this);
    // Ids are gathered first because Kill runs user callbacks, which may create tweens and
    // reallocate active_, or kill a later match; Find then returns null for that one and it is not
    // counted.
    std::vector<TweenId> matches;
    for (Body* body : active_) {
        if (!body->killed && !body->parent && body->HasTarget(key)) matches.push_back(body->id);
    }
    int count = 0;
    for (TweenId id : matches) {
        if (Body* body = Find(id)) {
            Kill(*body, complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    Busy busy(*this);
    std::vector<TweenId> all;
    for (Body* body : active_) {
        if (!body->killed && !body->parent) all.push_back(body->id);
    }
    int count = 0;
    for (TweenId id : all) {
        if (Body* body = Find(id)) {
            Kill(*body, complete);
            ++count;
        }
    }
    return count;
}

bool TweenManager::IsTweening(std::uint64_t key) const {
    return key != 0 && std::any_of(active_.begin(), active_.end(), [key](const Body* body) {
               return !body->killed && !body->parent && body->playing && !body->completed && body->HasTarget(key);
           });
}

// Paused tweens, and finished ones kept without auto-kill, are counted here although IsTweening
// passes them over.
int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(active_.begin(), active_.end(), [](const Body* body) { return !body->killed && !body->parent; }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Busy busy(*this);
    // Tweens created during this walk wait for the next update.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Body* body = active_[i];
        if (body->killed || body->parent) continue;
        // Checked before playing, so that a paused tween also goes when its target does.
        if (!body->TargetsAlive()) {
            Info("Tween: target destroyed, tween killed");
            KillTree(*body, true);
            continue;
        }
        if (!body->playing || body->completed) continue;
        float step = body->unscaledTime ? unscaledDeltaTime : deltaTime;
        // When scaled time stands still, only tweens on unscaled time move.
        if (step <= 0) continue;
        Drive(*body, [body, step] { body->Goto(body->elapsed() + step, true); });
    }
}

void TweenManager::FreeKilled() {
    ++busy_; // a body's captures may kill more tweens as they are destroyed
    while (activeListStale_ || !killed_.empty()) {
        if (activeListStale_) {
            std::erase_if(active_, [](const Body* body) { return body->killed || body->parent; });
            activeListStale_ = false;
        }
        // Swapped out because dropping captures may add to killed_ during the walk; the outer loop
        // then takes another round.
        std::vector<Body*> batch;
        batch.swap(killed_);
        for (Body* body : batch) {
            Slot& slot = slots_[body->id.index];
            std::unique_ptr<Body> owned = std::move(slot.body);
            // Old ids stop matching from here. Zero is skipped on wrap-around, so no slot ever
            // carries generation 0.
            if (++slot.generation == 0) slot.generation = 1;
            // The slot reference must not be used after this: dropping captures below may create
            // tweens, and a growing slots_ would leave it dangling.
            freeSlots_.push_back(body->id.index);
            if (settings.recycleTweens) {
                Body& kept = *owned;
                kept.DropCaptures();
                pool_[typeid(kept)].push_back(std::move(owned));
            }
        }
    }
    --busy_;
    if (engine_ && active_.empty()) engine_->SetSystemActive(system_, false);
}

void TweenManager::Info(std::string_view line) const {
    if (settings.logLevel == TweenLogLevel::Verbose) EngineLog::Info(line);
}

void TweenManager::Warn(std::string_view line) const {
    if (settings.logLevel != TweenLogLevel::ErrorsOnly) EngineLog::Warning(line);
}

void TweenManager::Error(std::string_view line) const { EngineLog::Error(line); }

} // namespace engine::tween_detail
