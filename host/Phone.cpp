#include "host/Phone.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"

namespace host {
namespace {

std::filesystem::path InDataFolder(const char* name) { return std::filesystem::path(engine::Paths::persistentDataPath()) / name; }

} // namespace

Phone* Phone::current_ = nullptr;

Phone::Phone(engine::Engine& engine) : Phone(engine, PhoneSettings::Read(InDataFolder(PhoneSettings::kFileName))) {}

Phone::Phone(engine::Engine& engine, PhoneSettings settings)
    : engine_(engine),
      editor_(settings.editor),
      android_(std::move(settings.android), messages_, InDataFolder(kConsentFile),
               [this](const std::string& text) { overlay_.ShowNotice(text); }),
      ads_(std::move(settings.ads), overlay_, [this](bool away) {
          // Leaving for the ad's own screen, as an activity over the game does on a phone.
          if (away) {
              engine_.SetFocused(false);
              engine_.SetPaused(true);
          } else {
              engine_.SetPaused(false);
              engine_.SetFocused(true);
          }
      }) {
    if (current_) throw std::logic_error("A phone already runs in this process");
    current_ = this;
    frameStep_ = engine.AddSystem(engine::FrameStep::Poll, "host messages", [this] {
        double now = engine::Time::realtimeSinceStartup();
        messages_.Deliver();
        android_.Pump(now);
        ads_.Pump(now);
    });
}

Phone::~Phone() {
    engine_.Remove(frameStep_);
    current_ = nullptr;
}

} // namespace host
