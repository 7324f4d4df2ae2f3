#pragma once
// The in-engine native ad unit. Native ads come from the phone's own ads class, so this unit
// serves none: loading does nothing and showing reports that nothing was shown.
#include <functional>

class NativeQv {
public:
    void init() {}
    void loadNative() {}
    void setNativeListener(std::function<void()>) {}
    bool showNative() { return false; }
};
