#pragma once
// The developer keys F1 to F6 of the input module, wired to the services they act on; a
// release build's settings leave them unwired.
namespace QX {

class DeveloperKeys {
public:
    // Wires the keys unless the application settings say release mode (or are missing).
    static void WireUnlessRelease();
};

} // namespace QX
