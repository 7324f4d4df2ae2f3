#pragma once
// Named points where a test can have the process killed, to check what survives a crash:
// with CHOPROAD_CRASH_AT=<label> in the environment, reaching that label kills the process
// at once (SIGKILL, nothing flushed).
#include <string_view>

namespace engine {

void CrashPoint(std::string_view label);

} // namespace engine
