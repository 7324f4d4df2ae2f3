#pragma once
// While one of these lives, allocations on this thread are not counted by the leak checker
// (sanitizer builds only). For calls into the GL driver (window, context creation) that
// keep allocations for the life of the process.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {
    DriverAllocations() {} // user-provided, so an unused one draws no warning
};
#endif

} // namespace engine
