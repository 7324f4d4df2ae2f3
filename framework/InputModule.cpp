/*
 * Binds the developer keys to actions that run when a key is released. The actions sit in one
 * process-wide table apart from the module, so a service may set its key before or after the
 * module awakes. OnComAwake creates both the tracker and the inputter, so it must run before the
 * first late update and before either accessor is used.
 */
#include "framework/InputModule.h"

#include <array>

#include "framework/Log.h"

namespace QX {

namespace {

constexpr std::array kDeveloperKeys = {engine::KeyCode::F1, engine::KeyCode::F2, engine::KeyCode::F3,
                                       engine::KeyCode::F4, engine::KeyCode::F5, engine::KeyCode::F6};

std::array<Run<>, kDeveloperKeys.size()>& DeveloperKeyActions() {
    // Built on first use, so it is ready whenever a caller binds a key; slot i belongs to
    // kDeveloperKeys[i].
    static std::array<Run<>, kDeveloperKeys.size()> actions;
    return actions;
}

void RunDeveloperKey(std::size_t index) {
    // A copy, so the action may rewire its own key.
    const Run<> action = DeveloperKeyActions()[index];
    if (action) action();
}

} // namespace

void InputModule::SetDeveloperKeyAction(engine::KeyCode key, Run<> action) {
    for (std::size_t i = 0; i < kDeveloperKeys.size(); ++i) {
        if (kDeveloperKeys[i] != key) continue;
        DeveloperKeyActions()[i] = std::move(action);
        return;
    }
    Log::w("Not A Developer Key:{0}", static_cast<int>(key));
}

void InputModule::OnSceneLoadResult(const std::string& sceneName, bool result) {
    Log::i("SceneLoad:" + sceneName + " " + (result ? "True" : "False"));
}

void InputModule::OnComAwake() {
    m_KeyCodeTracker = std::make_unique<KeyCodeTracker>();
    m_KeyboardInputter = std::make_unique<KeyboardInputter>();
    // The monitor keeps only the index and looks the action up on release, so rebinding a key
    // needs no new registration.
    for (std::size_t i = 0; i < kDeveloperKeys.size(); ++i)
        m_KeyboardInputter->RegisterKeyCodeMonitor(
            kDeveloperKeys[i], nullptr, [i] { RunDeveloperKey(i); }, nullptr);
}

void InputModule::OnComLateUpdate(float) {
    m_KeyboardInputter->LateUpdate();
    m_KeyCodeTracker->LateUpdate();
}

} // namespace QX
