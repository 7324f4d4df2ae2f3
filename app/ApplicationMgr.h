#pragma once
// The application manager: on its first frame it runs the start sequence once, and from then
// on it turns the engine's pause, focus and quit callbacks into events on the global bus.
#include "framework/Run.h"
#include "framework/Singleton.h"
#include "tables/I18Mgr.h"

namespace QX {

// Sends an application event on the global bus; shared by every application manager.
namespace ApplicationEvents {
void SendPauseChange(bool paused);
void SendFocusChange(bool focused);
// Sets the quitting flag first, so that no listener can bring up a new scene singleton.
void SendQuit();
} // namespace ApplicationEvents

template <typename T>
class AbstractApplicationMgr : public TMonoSingleton<T> {
public:
    // Neither is set by the game; both run unguarded when set.
    Run<> onApplicationUpdate;
    Run<> onApplicationOnGUI;

    // The start sequence, run on the manager's first frame.
    void StartApp() {
        I18Mgr::S().Init();
        InitThirdLibConfig();
        InitAppEnvironment();
        StartGame();
    }

protected:
    virtual void InitThirdLibConfig() {}
    virtual void InitAppEnvironment() {}
    virtual void StartGame() {}

    void Start() override { StartApp(); }
    void Update() override {
        if (onApplicationUpdate) onApplicationUpdate();
    }
    void OnGUI() override {
        if (onApplicationOnGUI) onApplicationOnGUI();
    }
    void OnApplicationPause(bool paused) override { ApplicationEvents::SendPauseChange(paused); }
    void OnApplicationFocus(bool focused) override { ApplicationEvents::SendFocusChange(focused); }
    void OnApplicationQuit() override { ApplicationEvents::SendQuit(); }
};

class ApplicationMgr : public AbstractApplicationMgr<ApplicationMgr> {
protected:
    // The tween package: finished tweens not recycled, safe mode on, its own log at errors.
    void InitThirdLibConfig() override;
    // The screen never dims or locks while the game runs.
    void InitAppEnvironment() override;
    void StartGame() override;
};

template <>
struct TMonoSingletonAttribute<ApplicationMgr> {
    static constexpr std::string_view AbsolutePath = "[App]/ApplicationMgr";
};

} // namespace QX
