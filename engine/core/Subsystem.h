#pragma once
// The engine's subsystems: module state that lives exactly as long as one engine. The engine
// builds every linked subsystem in the order of SubsystemSlot when it is made, so their frame
// systems run in that order within each frame step, and tears them down in reverse after
// its objects are gone. Modules reach theirs through Engine::subsystem<T>().
//
// Only what is one per process by its nature stays outside any engine:
// - the log channels and their listener (Log.cpp: any thread logs, before and after engines);
// - the class registry (TypeRegistry.cpp: filled by static registrations before main);
// - the handle table of objects and the instance id count (Object.cpp: handles and ids stay
//   comparable across engines, so a stale one never names a later engine's object);
// - shader property ids (Shader.cpp: names interned once, the same in every shader);
// - the GL context in use and its generation, and the GL driver, loaded once (GLContext.cpp:
//   GPU names remember the context they were made under, whichever engine made them);
// - the one FreeType library and the system font folder (Font.cpp);
// - the data paths and the built-in resources' folder (Paths.cpp, Resources.cpp: set from
//   the command line before the engine exists);
// - the open window and the quit signals' flags (Window.cpp: the runner opens the one SDL
//   window beside the engine, and a signal reaches the process);
// - the stand-ins that serve calls made while no engine runs: a preference store, a tween
//   manager and a silent audio output (Preferences.cpp, TweenManager.cpp, MixerOutput.cpp:
//   they belong to no engine, and none of them reaches one);
// - the limits on outside data: the largest image decoded and how long a web transfer may
//   stall (Texture.h, WebRequest.h: fixed rules, settable for tests, not state of a run);
// - the libraries' own one-time set-up: OpenSSL's legacy provider and curl's global state
//   (Crypto.cpp, HttpFetch.cpp, SmtpMail.cpp);
// - the makers of the subsystems, and curl's one multi handle (Engine.cpp, WebRequest.cpp).
#include <memory>

namespace engine {

class Engine;

enum class SubsystemSlot {
    Screen,      // the game view's size within the window, the sleep setting
    Screenshot,  // how the running renderer saves the last frame
    Language,    // the language the command line chose
    Assets,      // the parsed templates of the built-in resources
    Preferences, // the preference store: saves on pause and after quit
    WebRequests, // transfers, polled first in the frame
    Audio,       // the silent output's clock
    Input,       // key, button and pointer state
    Physics,     // the physics world, stepped in each fixed step
    Routines,    // coroutines, after Update and at the end of the frame
    Tweens,      // tweens, after the coroutines
    Render,      // enabled cameras, visible renderers, draw sources and overlays
    UI,          // raycasters, the layout queue, the canvas pass and the current event system
    Count
};

class Subsystem {
public:
    virtual ~Subsystem() = default;
};

using SubsystemMaker = std::unique_ptr<Subsystem> (*)(Engine&);

// A module tells the engine how to make its subsystem with one of these at namespace scope in
// its source file.
struct SubsystemRegistration {
    SubsystemRegistration(SubsystemSlot slot, SubsystemMaker make);
};

} // namespace engine
