#pragma once
// Where the frame loop gets its time from: the wall clock (window runs) or a manual clock
// that advances a fixed step per frame (headless runs and tests).
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Called at the start of every frame with the wanted frame period; may wait for it.
    virtual void BeginFrame(double framePeriodSeconds) = 0;
    // Seconds since the clock was made.
    virtual double Now() const = 0;
    // Whether a frame that polls work running off the main thread waits for it. The wall
    // clock's frames go on meanwhile; a manual clock's frames must not depend on how fast
    // the worker is, so they wait.
    virtual bool waitsForWorkers() const = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    // Sleeps until a frame period has passed since the previous frame began.
    void BeginFrame(double framePeriodSeconds) override;
    double Now() const override;
    bool waitsForWorkers() const override { return false; }

private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point start_;
    Steady::time_point lastFrame_;
    bool first_ = true;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(double step = 1.0 / 60.0) : step_(step) {}
    void BeginFrame(double) override { now_ += step_; }
    double Now() const override { return now_; }
    bool waitsForWorkers() const override { return true; }
    void set_step(double step) { step_ = step; }
    double step() const { return step_; }
    // Moves time on outside a frame (a stall, a long pause).
    void Advance(double seconds) { now_ += seconds; }

private:
    double step_;
    double now_ = 0;
};

} // namespace engine
