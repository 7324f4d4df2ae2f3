/*
 * Forwards each call made by class name to the current AndroidSide, looked up afresh every time,
 * and turns the variant it answers with into a plain bool or text.
 */
#include "host/AndroidBridge.h"

#include "host/AndroidSide.h"

namespace host {
namespace {

// A variant holding another type, such as the empty answer of a method without a result, reads as
// false or "" instead of throwing.
template <class T>
T As(const AndroidSide::Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

} // namespace

void AndroidJavaClass::CallStatic(std::string_view method, const BridgeArgs& args) const {
    if (AndroidSide* side = AndroidSide::Current()) side->CallStatic(className_, method, args);
}

bool AndroidJavaClass::CallStaticBool(std::string_view method, const BridgeArgs& args) const {
    AndroidSide* side = AndroidSide::Current();
    return side && As<bool>(side->CallStatic(className_, method, args));
}

std::string AndroidJavaClass::GetStaticString(std::string_view field) const {
    AndroidSide* side = AndroidSide::Current();
    return side ? As<std::string>(side->GetStatic(className_, field)) : std::string();
}

bool AndroidJavaClass::GetStaticBool(std::string_view field) const {
    AndroidSide* side = AndroidSide::Current();
    return side && As<bool>(side->GetStatic(className_, field));
}

AndroidJavaObject::AndroidJavaObject(std::string className) : klass_(std::move(className)) {
    // No object is kept: an instance is just its class name, and constructing it with an unknown
    // class throws from here.
    if (AndroidSide* side = AndroidSide::Current()) side->Construct(klass_.className());
}

void AndroidJavaObject::Call(std::string_view method, const BridgeArgs& args) const {
    if (AndroidSide* side = AndroidSide::Current()) side->CallInstance(klass_.className(), method, args);
}

} // namespace host
