#pragma once
// The calendar clock in ticks of 100 ns since midnight of 1 January of year 1. Helpers that
// read the date take a clock so that tests can set it.
#include <cstdint>

namespace QX {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UtcTicks() const = 0;
    // The device's local clock, as UTC shifted by the local offset.
    virtual std::int64_t LocalTicks() const = 0;

    // The system clock.
    static const WallClock& System();
};

} // namespace QX
