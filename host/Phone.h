#pragma once
// The phone around the game, as it is stood in for on the desktop: the ads SDK, the
// Android side and the messages back into the game. The runner makes one beside the
// engine; each frame starts by delivering the messages back, then what the Android side and
// the ads SDK have due. Game code finds it through the classes' own Current(); with no
// phone the phone-side classes are missing (calls do nothing, queries answer false).
#include "host/AdOverlay.h"
#include "host/AdsSdk.h"
#include "host/AndroidSide.h"
#include "host/MessagesBack.h"
#include "host/PhoneSettings.h"

namespace engine {
class Engine;
}

namespace host {

class Phone {
public:
    // With the development settings of the data folder.
    explicit Phone(engine::Engine& engine);
    Phone(engine::Engine& engine, PhoneSettings settings);
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    static Phone* Current() { return current_; }

    AdsSdk& ads() { return ads_; }
    AndroidSide& android() { return android_; }
    MessagesBack& messages() { return messages_; }
    bool runsInEditor() const { return editor_; }

    static constexpr const char* kConsentFile = "host_consent.json";

private:
    static Phone* current_;
    engine::Engine& engine_;
    bool editor_;
    AdOverlay overlay_;
    MessagesBack messages_;
    AndroidSide android_;
    AdsSdk ads_;
    int frameStep_ = 0;
    int backKeyStep_ = 0;
};

} // namespace host
