#include "engine/core/Clock.h"

#include <thread>

namespace engine {

RealClock::RealClock() : start_(Steady::now()), lastFrame_(start_) {}

void RealClock::BeginFrame(double framePeriodSeconds) {
    Steady::time_point now = Steady::now();
    if (!first_ && framePeriodSeconds > 0) {
        auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(framePeriodSeconds));
        Steady::time_point due = lastFrame_ + period;
        std::this_thread::sleep_until(due);
        now = Steady::now();
        // Behind by more than a frame: count again from now rather than rushing to catch up.
        if (now - due < period) now = due;
    }
    lastFrame_ = now;
    first_ = false;
}

double RealClock::Now() const { return std::chrono::duration<double>(Steady::now() - start_).count(); }

} // namespace engine
