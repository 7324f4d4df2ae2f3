#pragma once
// The one road for analytics events: each goes to the phone side's analytics class, except in
// the desktop editor or the bridge's test mode, where nothing is sent.
#include <string>

namespace host {
class FirebaseQv;
}

class Analysis {
public:
    static void Event(const std::string& ev);
    // The value goes as decimal text.
    static void Event(const std::string& ev, long value);

    // The analytics class, reached on the first event actually sent; null before.
    static host::FirebaseQv* ajc;
};
