/*
 * Reads the environment anew at each call and returns without effect unless the label matches
 * exactly.
 */
#include "engine/platform/CrashPoint.h"

#include <csignal>
#include <cstdlib>

namespace engine {

void CrashPoint(std::string_view label) {
    const char* wanted = std::getenv("CHOPROAD_CRASH_AT");
    if (wanted && label == wanted) std::raise(SIGKILL);
}

} // namespace engine
