#pragma once
// Calls into the Android side by class name, as the game makes them: static methods with
// text arguments, boolean results and static fields, and instances made without arguments.
// Without a phone (no AndroidSide::Current()) the classes are missing: calls do nothing,
// boolean queries answer false and texts are empty. A call the Android side refuses (an
// unknown class or method, or a failure) throws BridgeException.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class BridgeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using BridgeArgs = std::vector<std::string>;

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& className() const { return className_; }

    void CallStatic(std::string_view method, const BridgeArgs& args = {}) const;
    bool CallStaticBool(std::string_view method, const BridgeArgs& args = {}) const;
    std::string GetStaticString(std::string_view field) const;
    bool GetStaticBool(std::string_view field) const;

private:
    std::string className_;
};

class AndroidJavaObject {
public:
    // Makes an instance with the class's constructor without arguments.
    explicit AndroidJavaObject(std::string className);
    const std::string& className() const { return klass_.className(); }

    void Call(std::string_view method, const BridgeArgs& args = {}) const;
    bool GetStaticBool(std::string_view field) const { return klass_.GetStaticBool(field); }

private:
    AndroidJavaClass klass_;
};

} // namespace host
