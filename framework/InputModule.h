#pragma once
// The game root's module for keys: the back-key tracker and the keyboard's developer keys
// F1 to F6, which act when released. Both run after each frame's updates.
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "framework/Com.h"
#include "framework/KeyCodeTracker.h"
#include "framework/KeyboardInputter.h"

namespace QX {

class InputModule : public AbstractModule {
public:
    // What a developer key does, wired by the service it acts on; a key without an action
    // does nothing. Only F1 to F6 are watched.
    static void SetDeveloperKeyAction(engine::KeyCode key, Run<> action);

    // Logs "SceneLoad:<name> True" (or False); nothing registers it.
    void OnSceneLoadResult(const std::string& sceneName, bool result);

    KeyCodeTracker& keyCodeTracker() { return *m_KeyCodeTracker; }
    IInputter& keyboardInputter() { return *m_KeyboardInputter; }

protected:
    void OnComAwake() override;
    void OnComLateUpdate(float dt) override;

private:
    std::unique_ptr<IInputter> m_KeyboardInputter;
    std::unique_ptr<KeyCodeTracker> m_KeyCodeTracker;
};

} // namespace QX
