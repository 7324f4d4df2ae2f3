#pragma once
// Memory figures of this process, in bytes.
#include <cstdint>

namespace engine {

struct ProcessMemory {
    std::uint64_t virtualBytes = 0;      // address space reserved (/proc/self/statm size)
    std::uint64_t residentBytes = 0;     // in physical memory (statm resident)
    std::uint64_t heapReservedBytes = 0; // taken from the system by the allocator (mallinfo2)
    std::uint64_t heapUsedBytes = 0;     // handed out by the allocator
};

ProcessMemory ReadProcessMemory();

} // namespace engine
