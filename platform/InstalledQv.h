#pragma once
// One process-wide implementation of a phone-side interface, replaceable by the host's
// stand-in or by tests; the interface's own defaults serve until one is installed.
#include <memory>

template <typename Interface>
class InstalledQv {
public:
    static Interface& Current() { return *Slot(); }
    // Replaces the implementation in use (null brings back the interface's defaults).
    static void Install(std::unique_ptr<Interface> implementation) {
        Installed() = implementation != nullptr;
        Slot() = implementation ? std::move(implementation) : std::make_unique<Interface>();
    }
    // Installs the implementation unless another one is in use (a test's, say).
    static void InstallUnlessInstalled(std::unique_ptr<Interface> implementation) {
        if (!Installed()) Install(std::move(implementation));
    }

private:
    static bool& Installed() {
        static bool installed = false;
        return installed;
    }
    static std::unique_ptr<Interface>& Slot() {
        static auto* slot = new std::unique_ptr<Interface>(std::make_unique<Interface>());
        return *slot;
    }
};
