/*
 * Writes each reported event to the log and appends it to a list that keeps call order and
 * duplicates.
 */
#include "host/FirebaseQv.h"

#include "engine/core/Log.h"

namespace host {

FirebaseQv& FirebaseQv::Class() {
    static FirebaseQv* instance = new FirebaseQv();
    ++s_Lookups;
    return *instance;
}

void FirebaseQv::event(const std::string& name) {
    engine::EngineLog::Info("FirebaseQv.event: " + name);
    // nullopt keeps this form distinct from an event reported with an empty text as its value.
    m_Events.push_back({name, std::nullopt});
}

void FirebaseQv::event(const std::string& name, const std::string& value) {
    engine::EngineLog::Info("FirebaseQv.event: " + name + " = " + value);
    m_Events.push_back({name, value});
}

} // namespace host
