/*
 * Checks resident memory and used heap against their limits, and separately draws three lines of
 * memory and resource figures. Both checks go through Watch, which keeps two flags per limit so
 * that a lasting overrun is logged once and not at each sample. OnGUI takes its own reading and
 * does not run the checks.
 */
#include "framework/MemoryMgr.h"

#include "engine/core/Log.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/Format.h"
#include "framework/Log.h"
#include "resources/ResKinds.h"
#include "resources/ResLoader.h"
#include "resources/ResMgr.h"

namespace QX {

namespace {

// One limit: the first flag above 70 % of it, the second (the alarm already given) above it.
void Watch(float usedM, int limitM, bool& nearLimit, bool& alarmed, const char* alarm) {
    if (usedM <= 0.7f * static_cast<float>(limitM)) {
        nearLimit = false;
        return;
    }
    nearLimit = true;
    if (usedM <= static_cast<float>(limitM)) {
        alarmed = false;
        return;
    }
    // With a limit of 100, a reading of 110 logs and 120 right after stays silent; a reading of 80
    // clears the flag, so the next overrun logs again.
    if (alarmed) return;
    alarmed = true;
    // Goes straight to the engine log, so the level set in Log does not filter the alarm.
    engine::EngineLog::Error(Format("{0}{1}M", alarm, usedM));
}

} // namespace

void MemoryMgr::Init() { Log::i("InitMrmoryMgr"); }

void MemoryMgr::MonitorMemorySize() { MonitorMemorySize(engine::ReadProcessMemory()); }

void MemoryMgr::MonitorMemorySize(const engine::ProcessMemory& memory) {
    Watch(ByteToM(memory.residentBytes), m_MaxMemoryUse, s_isFreeMemory, s_isFreeMemory2,
          "总内存超标告警 ！当前总内存使用量： ");
    Watch(ByteToM(memory.heapUsedBytes), m_MaxHeapMemoryUse, s_isFreeHeapMemory, s_isFreeHeapMemory2,
          "堆内存超标告警 ！当前堆内存使用量： ");
}

std::string MemoryMgr::MemoryLine(const engine::ProcessMemory& memory) {
    // The label Reserved shows the resident bytes, and TotalAllocated the reserved heap.
    return Format("Reserved：{0}M, TotalAllocated:{1}M", ByteToM(memory.residentBytes),
                  ByteToM(memory.heapReservedBytes));
}

std::string MemoryMgr::HeapLine(const engine::ProcessMemory& memory) {
    return Format("Heap：{0}M, HeadUsed:{1}M", ByteToM(memory.heapReservedBytes), ByteToM(memory.heapUsedBytes));
}

std::string MemoryMgr::ResourceLine() {
    ResMgr* resources = ResMgr::S();
    // With no resource manager the total shows as 0.
    return Format("ResLoader:{0}, Res:{1}, AB:{2}", ResLoader::activeResLoaderCount(),
                  resources ? resources->totalResCount() : 0, AssetBundleRes::activeCount());
}

void MemoryMgr::OnGUI() {
    if (!m_DisplayOnGUI) return;
    // One reading serves both memory lines, so their figures belong together.
    const engine::ProcessMemory memory = engine::ReadProcessMemory();
    const std::string lines[] = {MemoryLine(memory), HeapLine(memory), ResourceLine()};
    // With a font size of 14 the lines start at 0, 24 and 48.
    const float lineHeight = static_cast<float>(engine::GUI::fontSize()) + 10;
    for (int i = 0; i < 3; ++i)
        engine::GUI::Label(engine::Rect(0, lineHeight * static_cast<float>(i), 600, lineHeight), lines[i]);
}

} // namespace QX
