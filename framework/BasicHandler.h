#pragma once
// Empty bases of the framework. Handlers are plain objects made by class name
// (GameExtensions::CreateHandler); register a handler class with the engine's class
// registry to make it known by name.

namespace QX {

class BasicHandler {
public:
    virtual ~BasicHandler() = default;
};

} // namespace QX
