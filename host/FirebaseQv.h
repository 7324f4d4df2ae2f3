#pragma once
// The phone side's analytics class "qv.qvsdk.firebase.FirebaseQv" on the desktop: each event
// is written to the log and kept in order, so a tester sees what the game reports and tests
// can read it back. Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace host {

class FirebaseQv {
public:
    static constexpr const char* kClassName = "qv.qvsdk.firebase.FirebaseQv";

    struct Event {
        std::string name;
        std::optional<std::string> value;
        bool operator==(const Event&) const = default;
    };

    // The class as the bridge reaches it; made on first use and kept for the process.
    static FirebaseQv& Class();
    // How many times the class was reached, so tests can tell whether anything asked for it.
    static int classLookups() { return s_Lookups; }

    // The static method "event" in its one- and two-text forms.
    void event(const std::string& name);
    void event(const std::string& name, const std::string& value);

    const std::vector<Event>& events() const { return m_Events; }

private:
    FirebaseQv() = default;
    std::vector<Event> m_Events;
    static inline int s_Lookups = 0;
};

} // namespace host
