#pragma once
// The engine: owns the scenes, the behaviour list, the clock and the modules' subsystems
// (Subsystem.h), and runs one frame at a time. Other modules (input, physics, tweens,
// rendering, the window) hook into the frame through named steps; the engine knows none of
// them. One engine runs at a time; another may follow once it is gone.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

// Where a system runs within Frame(), in this order.
enum class FrameStep {
    Poll,        // window events, host messages, scripted input
    Input,       // input state for this frame from what was polled
    FixedStep,   // after FixedUpdate, once per fixed step (physics, contact callbacks)
    Coroutines,  // after Update
    AfterUpdate, // after coroutines, before LateUpdate (tweens)
    Render,      // cameras, canvases
    Present,     // after OnGUI (swap, screenshots)
    EndOfFrame,  // before deferred destroys are freed
};

// Moments outside the frame that modules can follow.
enum class AppEvent {
    Pause,     // argument: paused
    Focus,     // argument: focused
    AfterQuit, // after the quit callbacks
};

class Engine {
public:
    // Throws std::logic_error while another engine is alive.
    explicit Engine(Clock& clock);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys every object (OnDisable, OnDestroy), then the subsystems in reverse order, and
    // detaches from the process.
    ~Engine();

    // The engine of this process; throws std::logic_error when there is none.
    static Engine& Current();
    // Safe from any thread (log listeners ask it).
    static Engine* TryCurrent() { return current_.load(std::memory_order_acquire); }

    void Frame();

    // This engine's subsystem of T's kind (T::kSlot); throws std::logic_error when T's module
    // is not linked in.
    template <class T>
    T& subsystem() {
        return static_cast<T&>(SubsystemAt(T::kSlot));
    }
    // The same, or null when there is none (its module is not linked in, or it is gone).
    template <class T>
    T* findSubsystem() {
        return static_cast<T*>(subsystems_[static_cast<std::size_t>(T::kSlot)].get());
    }

    using System = std::function<void()>;
    int AddSystem(FrameStep step, std::string name, System system);
    // A system of the scene itself (routines, tweens): it stands still while the scene is held.
    int AddSceneSystem(FrameStep step, std::string name, System system);
    // A system with nothing to do can be switched off until it has (it costs nothing then).
    void SetSystemActive(int id, bool active);
    using AppListener = std::function<void(bool)>;
    int AddListener(AppEvent event, AppListener listener);
    void Remove(int id);

    // Pause and focus changes reach every awake behaviour (in creation order), then the
    // listeners; repeated values are ignored.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // While the scene is held (the app is away behind a full-screen ad) a frame runs only what
    // is not the scene's: polling, input, the behaviours that serve the screen above the game
    // (MonoBehaviour::runsWhileSceneHeld), drawing and presenting. The scene's clock stands
    // still, game time and real time alike, so once released it goes on from where it stood
    // and nothing it missed fires late.
    void HoldScene(bool held);
    bool sceneHeld() const { return heldSince_.has_value(); }
    // Seconds of real time the scene has run: the clock's time less the spans it was held.
    double sceneRealtime() const { return heldSince_.value_or(clock_.Now()) - heldSeconds_; }
    // Asks the runner to quit after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The quit sequence: the quitting flag, OnApplicationQuit newest behaviour first, then
    // the AfterQuit listeners. Runs once.
    void Quit();
    bool isQuitting() const { return quitting_; }

    TimeState& time() { return time_; }
    Clock& clock() { return clock_; }
    Scene& activeScene() { return *activeScene_; }
    Scene& keptScene() { return *keptScene_; }
    void LoadScene(const std::string& name);
    // Destroys every object of both scenes at once (OnDisable, OnDestroy), as the destructor
    // does first; a runner calls it while the window and renderer the objects use still exist.
    void DestroyScenes();
    void SetSceneBuilder(SceneManager::SceneBuilder builder) { sceneBuilder_ = std::move(builder); }

    std::optional<std::uint32_t> randomSeed() const { return randomSeed_; }
    // Also restarts the engine's own random numbers (Random) from the seed.
    void set_randomSeed(std::optional<std::uint32_t> seed) {
        randomSeed_ = seed;
        if (seed) random_.seed(*seed);
    }
    std::mt19937& randomEngine() { return random_; }

    // Lifecycle plumbing used by GameObject and Object.
    void OnComponentAttached(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    // The component's object went inactive or it is being destroyed (not merely disabled).
    void EndRun(Component& component);
    void ScheduleDestroy(Object& object);
    void DestroyNow(Object& object);
    void KeepAcrossLoads(GameObject& root);
    // Grows with every change of a transform's placement, so a module that mirrors
    // placements (physics) can tell when nothing moved at all.
    std::uint64_t transformMoves() const { return transformMoves_; }
    void NoteTransformMoved() { ++transformMoves_; }
    // Grows with every change of the scene tree's shape: objects made or destroyed, parents,
    // sibling order, activation, layers, components added, removed, switched on or off; so a
    // module that keeps lists drawn from the tree (the UI's canvases) can tell they still hold.
    std::uint64_t structureChanges() const { return structureChanges_; }
    void NoteStructureChanged() { ++structureChanges_; }

private:
    struct Hook {
        int id; // 0 once removed while systems were running
        std::string name;
        System system;
        bool active = true;
        bool ofScene = false; // stands still while the scene is held
    };
    struct Listener {
        int id;
        AppEvent event;
        AppListener listener;
    };

    Subsystem& SubsystemAt(SubsystemSlot slot);
    void Tick();
    int AddHook(FrameStep step, std::string name, System system, bool ofScene);
    void RunSystems(FrameStep step);
    bool Runs(const MonoBehaviour& behaviour) const;
    void RunFixedSteps();
    void RunStarts();
    // The per-frame hooks, in the order of MonoBehaviour's hook bits; a behaviour is listed
    // only for those its class overrides.
    enum class FrameHook { FixedUpdate, Update, LateUpdate, OnGUI, Count };
    // Calls a hook on every started, active and enabled behaviour that has it, in creation order.
    void ForEachRunning(FrameHook hook);
    void ListFrameHooks(MonoBehaviour& behaviour);
    // Calls a hook on every awake behaviour of an active object.
    template <class Call>
    void ForEachAwake(bool newestFirst, Call call);
    void Notify(AppEvent event, bool value);
    void FreeDestroyed();
    void Free(std::unique_ptr<GameObject> object);
    // OnDisable for every component of the subtree that is still enabled.
    void DisableSubtree(GameObject& object);
    void FreeComponent(GameObject& owner, Component& component);
    void Forget(Component& component);

    static std::atomic<Engine*> current_;
    Clock& clock_;
    TimeState time_;
    double lastNow_ = 0;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> keptScene_;
    SceneManager::SceneBuilder sceneBuilder_;
    std::vector<MonoBehaviour*> behaviours_; // creation order; null where one was freed
    // For each frame hook, the places in behaviours_ of those that override it, in order.
    std::array<std::vector<std::size_t>, static_cast<std::size_t>(FrameHook::Count)> hookSlots_;
    std::vector<MonoBehaviour*> pendingStart_;
    std::vector<std::unique_ptr<GameObject>> dyingObjects_;
    std::vector<Component*> dyingComponents_;
    // Held by pointer, so that a system may add others while it runs.
    std::vector<std::vector<std::unique_ptr<Hook>>> hooks_;
    std::vector<int> activeHooks_; // per step: a step without active systems is skipped
    int runningSystems_ = 0;
    bool hooksRemoved_ = false;
    std::vector<Listener> listeners_;
    std::size_t freedBehaviours_ = 0;
    int nextHookId_ = 1;
    std::uint64_t transformMoves_ = 0;
    std::uint64_t structureChanges_ = 0;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool paused_ = false;
    bool focused_ = true;
    std::optional<double> heldSince_; // the clock's time when the scene was held
    double heldSeconds_ = 0;          // held spans that have ended
    std::optional<std::uint32_t> randomSeed_;
    std::mt19937 random_{std::random_device{}()};
    std::array<std::unique_ptr<Subsystem>, static_cast<std::size_t>(SubsystemSlot::Count)> subsystems_;
};

} // namespace engine
