#pragma once
// The one road of analytics events to the Android-side analytics class; nothing is sent in
// the desktop editor or in test mode.
#include <string>

class Analysis {
public:
    static void Event(const std::string& ev);
    // The value goes as decimal text.
    static void Event(const std::string& ev, long long value);
};
