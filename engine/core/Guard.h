#pragma once
// The one guard every behaviour callback and frame system runs through: an exception is
// logged on the exception channel and the caller goes on with the next one.
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

template <class F>
void CallGuarded(F&& call) {
    try {
        std::forward<F>(call)();
    } catch (const std::exception& error) {
        EngineLog::Exception(error);
    } catch (...) {
        EngineLog::Write(LogChannel::Exception, "unknown exception");
    }
}

} // namespace engine
