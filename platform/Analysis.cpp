#include "platform/Analysis.h"

#include "host/FirebaseQv.h"
#include "platform/PhoneBridgeQv.h"

host::FirebaseQv* Analysis::ajc = nullptr;

namespace {

// The analytics class, or null while nothing may be sent.
host::FirebaseQv* Sender() {
    if (PhoneBridgeQv::Current().IsEditorOrTestMode()) return nullptr;
    if (!Analysis::ajc) Analysis::ajc = &host::FirebaseQv::Class();
    return Analysis::ajc;
}

} // namespace

void Analysis::Event(const std::string& ev) {
    if (host::FirebaseQv* sender = Sender()) sender->event(ev);
}

void Analysis::Event(const std::string& ev, long value) {
    if (host::FirebaseQv* sender = Sender()) sender->event(ev, std::to_string(value));
}
