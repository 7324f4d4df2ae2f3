#include "platform/Analysis.h"

#include <optional>

#include "host/AndroidBridge.h"
#include "platform/GameManager.h"

namespace {

// The handle of the analytics class, made on the first event that is sent.
host::AndroidJavaClass& AnalyticsClass() {
    static std::optional<host::AndroidJavaClass> ajc;
    if (!ajc) ajc.emplace("qv.qvsdk.firebase.FirebaseQv");
    return *ajc;
}

} // namespace

void Analysis::Event(const std::string& ev) {
    if (GameManager::IsEditorOrTestMode()) return;
    AnalyticsClass().CallStatic("event", {ev});
}

void Analysis::Event(const std::string& ev, long long value) {
    if (GameManager::IsEditorOrTestMode()) return;
    AnalyticsClass().CallStatic("event", {ev, std::to_string(value)});
}
