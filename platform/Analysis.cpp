/*
 * Sends analytics events through one Android class handle, which Sender supplies or withholds for
 * both forms of Event.
 */
#include "platform/Analysis.h"

#include "platform/PhoneBridgeQv.h"

namespace {

// The analytics class, or null while nothing may be sent.
const host::AndroidJavaClass* Sender() {
    if (PhoneBridgeQv::Current().IsEditorOrTestMode()) return nullptr;
    // Made once and then reused; the mode check comes first, so no handle is created while sending
    // is off.
    if (!Analysis::ajc) Analysis::ajc.emplace(Analysis::kClassName);
    return &*Analysis::ajc;
}

} // namespace

void Analysis::Event(const std::string& ev) {
    if (const host::AndroidJavaClass* sender = Sender()) sender->CallStatic("event", {ev});
}

void Analysis::Event(const std::string& ev, long value) {
    if (const host::AndroidJavaClass* sender = Sender()) sender->CallStatic("event", {ev, std::to_string(value)});
}
