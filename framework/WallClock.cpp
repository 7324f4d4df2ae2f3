/*
 * Implements the calendar clock on the system clock and shares one stateless instance.
 */
#include "framework/WallClock.h"

#include <chrono>
#include <ctime>

#include "framework/DateTime.h"

namespace QX {
namespace {

class SystemWallClock final : public WallClock {
public:
    std::int64_t UtcTicks() const override {
        auto now = std::chrono::system_clock::now().time_since_epoch();
        // The system clock counts from 1970, so the epoch's own tick count is added to count from
        // year 1.
        return DateTime::UnixEpochTicks + std::chrono::duration_cast<TimeSpan>(now).count();
    }
    std::int64_t LocalTicks() const override {
        std::time_t seconds = std::time(nullptr);
        std::tm local{};
        localtime_r(&seconds, &local);
        // The offset is in seconds east of UTC and includes daylight saving: 3600 adds one hour of
        // ticks.
        return UtcTicks() + static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
    }
};

} // namespace

const WallClock& WallClock::System() {
    static const SystemWallClock clock;
    return clock;
}

} // namespace QX
