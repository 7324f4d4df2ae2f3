#pragma once
// The developer keys F1 to F6 of the input module, wired to the services they act on,
// whatever mode the application settings name.
namespace QX {

class DeveloperKeys {
public:
    static void Wire();
};

} // namespace QX
