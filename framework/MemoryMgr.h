#pragma once
// Shows the process's memory and the live resource counts on screen, and warns once when
// memory passes its limit (again only after it has come back under the limit but stayed
// above 70 % of it).
#include <cstdint>
#include <string>

#include "engine/platform/Memory.h"
#include "framework/Singleton.h"

namespace QX {

class MemoryMgr : public TMonoSingleton<MemoryMgr> {
public:
    void Init();
    static float ByteToM(std::uint64_t byteCount) { return static_cast<float>(byteCount) / 1048576.f; }

    // Checks the process's figures now.
    void MonitorMemorySize();
    // Checks the given figures: total memory is the resident size, the heap the allocator's.
    void MonitorMemorySize(const engine::ProcessMemory& memory);

    // The three lines the screen shows.
    static std::string MemoryLine(const engine::ProcessMemory& memory);
    static std::string HeapLine(const engine::ProcessMemory& memory);
    static std::string ResourceLine();

    int m_MaxMemoryUse = 170;    // megabytes
    int m_MaxHeapMemoryUse = 50; // megabytes
    bool m_DisplayOnGUI = true;

    static inline bool s_isFreeMemory = false;
    static inline bool s_isFreeMemory2 = false;
    static inline bool s_isFreeHeapMemory = false;
    static inline bool s_isFreeHeapMemory2 = false;

protected:
    void OnGUI() override;
};

template <>
struct TMonoSingletonAttribute<MemoryMgr> {
    static constexpr std::string_view AbsolutePath = "[App]/MemoryMgr";
};

} // namespace QX
