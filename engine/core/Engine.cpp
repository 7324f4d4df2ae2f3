/*
 * Runs the game's frame: it advances time, then calls systems and behaviour hooks in a fixed
 * order. Systems are kept per frame step, behaviours in one list that the per-hook lists refer to
 * by slot. Callbacks may add or remove systems and behaviours while a list is being walked, so the
 * walks go by index and removals during them leave a mark or a null to be cleared up later.
 * Holding the scene stops scene systems, fixed steps and most behaviours without stopping the
 * frame itself. One engine exists per process, reached through an atomic pointer.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

std::atomic<Engine*> Engine::current_{nullptr};

namespace {

using Makers = std::array<SubsystemMaker, static_cast<std::size_t>(SubsystemSlot::Count)>;

Makers& RegisteredMakers() {
    // A local static is made on first use, so registrations run by static constructors in other
    // source files find the table ready whatever their order.
    static Makers makers{};
    return makers;
}

} // namespace

SubsystemRegistration::SubsystemRegistration(SubsystemSlot slot, SubsystemMaker make) {
    // A second registration for the same slot replaces the first.
    RegisteredMakers()[static_cast<std::size_t>(slot)] = make;
}

// activeHooks_ takes its size from hooks_, so hooks_ must stay declared before it.
Engine::Engine(Clock& clock)
    : clock_(clock),
      lastNow_(clock.Now()),
      activeScene_(std::make_unique<Scene>("Main")),
      keptScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      hooks_(static_cast<std::size_t>(FrameStep::EndOfFrame) + 1),
      activeHooks_(hooks_.size(), 0) {
    Engine* none = nullptr;
    // Claims the process before any subsystem is made, so makers can already use
    // Engine::Current().
    if (!current_.compare_exchange_strong(none, this)) throw std::logic_error("An engine already runs in this process");
    try {
        for (std::size_t i = 0; i < subsystems_.size(); ++i)
            if (SubsystemMaker make = RegisteredMakers()[i]) subsystems_[i] = make(*this);
    } catch (...) {
        // The destructor does not run when a constructor throws, so what was made is undone here,
        // last slot first, and the process is released for another engine.
        for (std::size_t i = subsystems_.size(); i-- > 0;) subsystems_[i].reset();
        current_.store(nullptr, std::memory_order_release);
        throw;
    }
}

Engine::~Engine() {
    // Scenes go while the subsystems still stand and current_ is still set, so hooks run by the
    // destruction can reach both.
    DestroyScenes();
    for (std::size_t i = subsystems_.size(); i-- > 0;) subsystems_[i].reset();
    current_.store(nullptr, std::memory_order_release);
}

void Engine::DestroyScenes() {
    // The count is read afresh each time round, since destroying one root may change the list.
    for (Scene* scene : {activeScene_.get(), keptScene_.get()}) {
        while (scene->rootCount() > 0) DestroyNow(*scene->roots_.back());
    }
    FreeDestroyed();
}

Subsystem& Engine::SubsystemAt(SubsystemSlot slot) {
    auto& subsystem = subsystems_[static_cast<std::size_t>(slot)];
    if (!subsystem)
        throw std::logic_error("The engine has no subsystem in slot " + std::to_string(static_cast<int>(slot)));
    return *subsystem;
}

Engine& Engine::Current() {
    Engine* engine = TryCurrent();
    if (!engine) throw std::logic_error("No engine runs in this process");
    return *engine;
}

// One frame, step by step as the lifecycle promises.
void Engine::Frame() {
    Tick();
    RunSystems(FrameStep::Poll);
    RunSystems(FrameStep::Input);
    RunFixedSteps();
    // Comes after the fixed steps, so a behaviour started here gets its first Update in this frame
    // but its first FixedUpdate in a later one.
    RunStarts();
    ForEachRunning(FrameHook::Update);
    RunSystems(FrameStep::Coroutines);
    RunSystems(FrameStep::AfterUpdate);
    ForEachRunning(FrameHook::LateUpdate);
    RunSystems(FrameStep::Render);
    ForEachRunning(FrameHook::OnGUI);
    RunSystems(FrameStep::Present);
    RunSystems(FrameStep::EndOfFrame);
    // Freed after every step, so objects destroyed during the frame stay valid memory until its
    // end.
    FreeDestroyed();
}

void Engine::Tick() {
    // A target of 0 or less asks for no waiting.
    clock_.BeginFrame(time_.targetFrameRate > 0 ? 1.0 / time_.targetFrameRate : 0.0);
    double now = sceneRealtime();
    float elapsed = static_cast<float>(std::max(0.0, now - lastNow_));
    lastNow_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = elapsed;
    time_.unscaledTime += elapsed;
    // The cap keeps a stall from becoming one huge step. With a maximum of 0.1 and a scale of 0.5,
    // a 2 second stall gives a deltaTime of 0.05, while unscaledDeltaTime is 2.
    time_.deltaTime = std::min(elapsed, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
}

void Engine::RunSystems(FrameStep step) {
    if (activeHooks_[static_cast<std::size_t>(step)] == 0) return;
    auto& hooks = hooks_[static_cast<std::size_t>(step)];
    // Index walk: a system may add another; one removed meanwhile is only marked.
    ++runningSystems_;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // Hooks are held by pointer, so this reference survives a system adding another and making
        // the vector grow.
        Hook& hook = *hooks[i];
        if (hook.active && hook.id != 0 && !(hook.ofScene && sceneHeld())) CallGuarded(hook.system);
    }
    // Runs may nest, so the clearing waits for the outermost one; erasing earlier would shift the
    // indices and could free the function being run.
    if (--runningSystems_ == 0 && hooksRemoved_) {
        hooksRemoved_ = false;
        for (auto& list : hooks_) std::erase_if(list, [](const auto& h) { return h->id == 0; });
    }
}

// Catches fixed time up with game time in whole steps. With a step of 0.02 and 0.05 seconds owed,
// two steps run and the remaining 0.01 carries over to the next frame.
void Engine::RunFixedSteps() {
    if (sceneHeld()) return; // the steps owed wait for the release
    // A small tolerance keeps float drift from dropping a step that is due.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-7) {
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        ForEachRunning(FrameHook::FixedUpdate);
        RunSystems(FrameStep::FixedStep);
        time_.inFixedStep = false;
    }
}

void Engine::RunStarts() {
    // Behaviours that became ready in this frame wait for the next (and those a Start adds
    // land at the end of the list with this frame's number).
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        MonoBehaviour* behaviour = pendingStart_[i];
        if (!behaviour || behaviour->readyFrame_ >= time_.frameCount || !Runs(*behaviour)) continue;
        // Set to null instead of erased, so indices hold while Start adds entries. An entry not
        // yet ready, or stopped by a held scene, was skipped above and stays listed.
        pendingStart_[i] = nullptr;
        if (behaviour->started_ || !behaviour->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not run again and the behaviour still
        // gets its frame hooks.
        behaviour->started_ = true;
        CallGuarded([&] { behaviour->Start(); });
    }
    std::erase(pendingStart_, nullptr);
}

void Engine::ForEachRunning(FrameHook hook) {
    // The order must match FrameHook, whose value indexes this table and hookSlots_ and is also
    // the bit position in frameHooks_.
    static constexpr void (MonoBehaviour::*kCalls[])() = {&MonoBehaviour::FixedUpdate, &MonoBehaviour::Update,
                                                          &MonoBehaviour::LateUpdate, &MonoBehaviour::OnGUI};
    void (MonoBehaviour::*call)() = kCalls[static_cast<std::size_t>(hook)];
    const std::vector<std::size_t>& slots = hookSlots_[static_cast<std::size_t>(hook)];
    // Index walk: a hook may add behaviours.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        MonoBehaviour* behaviour = behaviours_[slots[i]];
        // Checked right before each call, because an earlier hook in the same walk may have
        // disabled or destroyed this behaviour. One added during the walk is not started yet and
        // is passed over.
        if (behaviour && behaviour->started_ && behaviour->isActiveAndEnabled() && Runs(*behaviour))
            CallGuarded([&] { (behaviour->*call)(); });
    }
}

bool Engine::Runs(const MonoBehaviour& behaviour) const { return !sceneHeld() || behaviour.runsWhileSceneHeld(); }

void Engine::HoldScene(bool held) {
    // A repeated request must not move heldSince_, or the time already held would be lost.
    if (held == sceneHeld()) return;
    if (held) {
        heldSince_ = clock_.Now();
    } else {
        // A hold from second 10 to second 13 adds 3 to heldSeconds_.
        heldSeconds_ += clock_.Now() - *heldSince_;
        heldSince_.reset();
    }
}

void Engine::ListFrameHooks(MonoBehaviour& behaviour) {
    // Bit 0 stands for FixedUpdate, bit 1 for Update, bit 2 for LateUpdate and bit 3 for OnGUI, so
    // kUpdateHook (2) lands in list 1.
    for (std::size_t hook = 0; hook < hookSlots_.size(); ++hook)
        if (behaviour.frameHooks_ & (1u << hook)) hookSlots_[hook].push_back(behaviour.slot_);
}

template <class Call>
void Engine::ForEachAwake(bool newestFirst, Call call) {
    // Fixed at the start, so behaviours added by a call are not visited. With 3 listed, newest
    // first goes 2, 1, 0.
    std::size_t count = behaviours_.size();
    for (std::size_t n = 0; n < count && n < behaviours_.size(); ++n) {
        MonoBehaviour* behaviour = behaviours_[newestFirst ? count - 1 - n : n];
        if (behaviour && behaviour->awake() && !behaviour->isDying() && behaviour->gameObject().activeInHierarchy())
            CallGuarded([&] { call(*behaviour); });
    }
}

int Engine::AddSystem(FrameStep step, std::string name, System system) {
    return AddHook(step, std::move(name), std::move(system), false);
}

int Engine::AddSceneSystem(FrameStep step, std::string name, System system) {
    return AddHook(step, std::move(name), std::move(system), true);
}

int Engine::AddHook(FrameStep step, std::string name, System system, bool ofScene) {
    // Systems and listeners draw on the same counter, so Remove needs nothing but the id.
    int id = nextHookId_++;
    hooks_[static_cast<std::size_t>(step)].push_back(
        std::make_unique<Hook>(Hook{id, std::move(name), std::move(system), true, ofScene}));
    ++activeHooks_[static_cast<std::size_t>(step)];
    return id;
}

void Engine::SetSystemActive(int id, bool active) {
    for (std::size_t step = 0; step < hooks_.size(); ++step) {
        for (auto& hook : hooks_[step]) {
            // Skipping a hook already in the wanted state keeps activeHooks_ exact; RunSystems
            // passes over a step whose count is 0.
            if (hook->id != id || hook->active == active) continue;
            hook->active = active;
            activeHooks_[step] += active ? 1 : -1;
        }
    }
}

int Engine::AddListener(AppEvent event, AppListener listener) {
    int id = nextHookId_++;
    listeners_.push_back({id, event, std::move(listener)});
    return id;
}

void Engine::Remove(int id) {
    for (std::size_t step = 0; step < hooks_.size(); ++step) {
        auto& hooks = hooks_[step];
        for (auto& hook : hooks) {
            if (hook->id != id) continue;
            // A hook switched off was already taken out of the count.
            if (hook->active) --activeHooks_[step];
            if (runningSystems_ > 0) {
                hook->id = 0;
                hooksRemoved_ = true;
            } else {
                std::erase_if(hooks, [id](const auto& h) { return h->id == id; });
            }
            // The erase above invalidates this loop's iterators, so it must end here.
            break;
        }
    }
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Engine::Notify(AppEvent event, bool value) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i].event != event) continue;
        // A copy, because the listener may add or remove listeners, which can move or destroy the
        // stored one while it runs.
        AppListener listener = listeners_[i].listener;
        CallGuarded([&] { listener(value); });
    }
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Stored before anyone is told, so a callback asking for the same state again returns at once.
    paused_ = paused;
    ForEachAwake(false, [paused](MonoBehaviour& b) { b.OnApplicationPause(paused); });
    Notify(AppEvent::Pause, paused);
}

void Engine::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    ForEachAwake(false, [focused](MonoBehaviour& b) { b.OnApplicationFocus(focused); });
    Notify(AppEvent::Focus, focused);
}

void Engine::Quit() {
    if (quitting_) return;
    // Set first, so the quit hooks already see the engine quitting and a nested Quit does nothing.
    quitting_ = true;
    quitRequested_ = true;
    ForEachAwake(true, [](MonoBehaviour& b) { b.OnApplicationQuit(); });
    Notify(AppEvent::AfterQuit, true);
}

void Engine::LoadScene(const std::string& name) {
    // Only the active scene is emptied; roots moved by KeepAcrossLoads live in the kept scene and
    // stay.
    for (GameObject* root : activeScene_->GetRootGameObjects()) Object::Destroy(root);
    activeScene_->name_ = name;
    if (sceneBuilder_ && !sceneBuilder_(name)) EngineLog::Error("Scene '" + name + "' could not be loaded");
}

void Engine::KeepAcrossLoads(GameObject& root) {
    if (root.scene_ == keptScene_.get()) return;
    root.transform().NoteStructureChange();
    // Ownership rests in this local between leaving the old owner and joining the kept scene, so
    // the object is not freed on the way.
    std::unique_ptr<GameObject> owned = root.DetachFromOwner();
    root.scene_ = keptScene_.get();
    keptScene_->roots_.push_back(std::move(owned));
}

} // namespace engine
