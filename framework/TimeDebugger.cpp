/*
 * Open items form a stack, and closing one moves it to a finished list, so nested work is listed
 * before the work around it. Both stamps of an item come from the replaceable tick source, which
 * must not change between them. Dumps read the finished list alone, so work still open does not
 * appear.
 */
#include "framework/TimeDebugger.h"

#include <chrono>

#include "framework/Format.h"
#include "framework/Log.h"

namespace QX {

std::int64_t TimeDebugger::SteadyTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    // The steady clock's epoch is arbitrary, so only differences between two readings have a
    // meaning.
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

TimeDebugger& TimeDebugger::S() {
    static TimeDebugger shared("Total");
    return shared;
}

std::shared_ptr<TimeDebugger::TimeItem> TimeDebugger::Begin(std::string name) {
    auto item = std::make_shared<TimeItem>();
    item->name = std::move(name);
    item->beginTime = s_Ticks();
    m_BeginTimeLists.push_back(item);
    return item;
}

void TimeDebugger::End() {
    // An End with nothing open is ignored.
    if (m_BeginTimeLists.empty()) return;
    std::shared_ptr<TimeItem> item = std::move(m_BeginTimeLists.back());
    m_BeginTimeLists.pop_back();
    item->endTime = s_Ticks();
    m_EndTimeLists.push_back(std::move(item));
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

std::string TimeDebugger::DumpText(std::int64_t min) const {
    std::string text = "Begin Dump Time Debugger :" + m_Name + "\n\n";
    // The comparison is strict and uses cut milliseconds: 25000 ticks count as 2 ms, so the item
    // is listed for a min of 1 but not for 2.
    for (const auto& item : m_EndTimeLists)
        if (item->passTime() > min)
            text +=
                Format("#      {2}: [PassTime:{0}, PassTicks:{1}]", item->passTime(), item->passTicks(), item->name) +
                "\n";
    text += "\nEnd Dump Time Debugger :" + m_Name;
    return text;
}

void TimeDebugger::Dump(std::int64_t min) const {
    if (SHOW_LOG) Log::w(DumpText(min));
}

} // namespace QX
