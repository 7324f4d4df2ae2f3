#pragma once
// Times named, nested stretches of work and dumps their durations as one warning. Every End
// closes the innermost open Begin.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QX {

class TimeDebugger {
public:
    struct TimeItem {
        std::string name;
        std::int64_t beginTime = 0; // 100 ns ticks of a steady clock
        std::int64_t endTime = 0;
        std::int64_t passTicks() const { return endTime - beginTime; }
        // Whole milliseconds, cut.
        std::int64_t passTime() const { return passTicks() / 10000; }
    };

    static inline bool SHOW_LOG = true;

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

    // The shared debugger named "Total".
    static TimeDebugger& S();

    std::shared_ptr<TimeItem> Begin(std::string name);
    void End();
    void Reset();
    // Items that took more than `min` milliseconds, in finishing order.
    void Dump(std::int64_t min) const;
    // The dump's text.
    std::string DumpText(std::int64_t min) const;

    const std::string& name() const { return m_Name; }
    const std::vector<std::shared_ptr<TimeItem>>& finished() const { return m_EndTimeLists; }
    std::size_t openCount() const { return m_BeginTimeLists.size(); }

    // The tick source; the steady clock unless a test sets its own.
    using TickSource = std::int64_t (*)();
    static void UseTickSource(TickSource source) { s_Ticks = source; }

private:
    static std::int64_t SteadyTicks();
    static inline TickSource s_Ticks = &SteadyTicks;

    std::string m_Name;
    std::vector<std::shared_ptr<TimeItem>> m_BeginTimeLists;
    std::vector<std::shared_ptr<TimeItem>> m_EndTimeLists;
};

} // namespace QX
