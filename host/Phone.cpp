#include "host/Phone.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"

namespace host {
namespace {

std::filesystem::path InDataFolder(const char* name) {
    return std::filesystem::path(engine::Paths::persistentDataPath()) / name;
}

} // namespace

Phone* Phone::current_ = nullptr;

Phone::Phone(engine::Engine& engine) : Phone(engine, PhoneSettings::Read(InDataFolder(PhoneSettings::kFileName))) {}

Phone::Phone(engine::Engine& engine, PhoneSettings settings)
    : engine_(engine),
      editor_(settings.editor),
      android_(std::move(settings.android), messages_, InDataFolder(kConsentFile),
               [this](const std::string& text) { overlay_.ShowNotice(text); }),
      ads_(std::move(settings.ads), overlay_, [this](bool away) {
          // Leaving for the ad's own screen, as an activity over the game does on a phone: no
          // frame of the game runs under it.
          if (away) {
              engine_.SetFocused(false);
              engine_.SetPaused(true);
              engine_.HoldScene(true);
          } else {
              engine_.HoldScene(false);
              engine_.SetPaused(false);
              engine_.SetFocused(true);
          }
      }) {
    if (current_) throw std::logic_error("A phone already runs in this process");
    current_ = this;
    // The phone's own time is the clock's: it goes on while the game's scene is held.
    frameStep_ = engine.AddSystem(engine::FrameStep::Poll, "host messages", [this] {
        double now = engine_.clock().Now();
        messages_.Deliver();
        android_.Pump(now);
        ads_.Pump(now);
    });
    // A full-screen ad's own screen takes the back key, as its close button (after the input
    // step has made the frame's keys, before any behaviour reads them).
    backKeyStep_ = engine.AddSystem(engine::FrameStep::Input, "ad back key", [this] {
        if (ads_.fullScreenUp() && engine::Input::TakeKeyDown(engine::KeyCode::Escape)) ads_.CloseShown();
    });
}

Phone::~Phone() {
    engine_.Remove(frameStep_);
    engine_.Remove(backKeyStep_);
    current_ = nullptr;
}

} // namespace host
