#pragma once
// The one road for analytics events: each goes through the Android bridge to the phone
// side's analytics class, except in the desktop editor or the bridge's test mode, where
// nothing is sent.
#include <optional>
#include <string>

#include "host/AndroidBridge.h"

class Analysis {
public:
    static constexpr const char* kClassName = "qv.qvsdk.firebase.FirebaseQv";

    static void Event(const std::string& ev);
    // The value goes as decimal text.
    static void Event(const std::string& ev, long value);

    // The handle of the analytics class, made on the first event actually sent; none before.
    static inline std::optional<host::AndroidJavaClass> ajc;
};
