/*
 * Collects page counts from the kernel and heap totals from the C library into one snapshot.
 */
#include "engine/platform/Memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace engine {

ProcessMemory ReadProcessMemory() {
    ProcessMemory memory;
    std::uint64_t pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    // If the read fails, both figures stay 0.
    if (statm >> pages >> resident) {
        auto pageSize = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        memory.virtualBytes = pages * pageSize;
        memory.residentBytes = resident * pageSize;
    }
    struct mallinfo2 heap = ::mallinfo2();
    // arena leaves out blocks the allocator mapped separately; hblkhd adds them.
    memory.heapReservedBytes = heap.arena + heap.hblkhd;
    memory.heapUsedBytes = heap.uordblks + heap.hblkhd;
    return memory;
}

} // namespace engine
