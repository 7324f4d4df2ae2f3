/*
 * Captures the return addresses on the current thread's stack, turns each into a module file name
 * and a function name, and formats such frames as text. Names come from the dynamic symbol lookup,
 * so a function it cannot name appears as a module offset.
 */
#include "framework/StackFrames.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "framework/Format.h"

namespace QX {

namespace {

// The function's name, or its offset in the module (for addr2line) when the module does not
// export it.
std::string MethodName(const Dl_info& info, const void* address) {
    const char* symbol = info.dli_sname;
    if (!symbol) {
        char offset[32];
        // Subtracting the load base makes the offset independent of where the module was mapped:
        // 0x7f001234 in a module at 0x7f000000 gives +0x1234.
        std::snprintf(
            offset, sizeof offset, "+0x%zx",
            static_cast<std::size_t>(static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase)));
        return offset;
    }
    int status = 0;
    // The demangled buffer is allocated with malloc, hence free as the deleter. A symbol that does
    // not demangle is returned as it stands.
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(symbol);
}

} // namespace

// Inlining would remove this function's own frame and throw off the fixed offset of two.
__attribute__((noinline)) std::vector<StackFrame> CallerFrames(int skip, int count) {
    if (count <= 0 || skip < 0) return {};
    // This function's own frame and its caller's come first.
    const int wanted = skip + count + 2;
    std::vector<void*> addresses(static_cast<std::size_t>(wanted));
    const int found = backtrace(addresses.data(), wanted);
    std::vector<StackFrame> frames;
    // With skip 1 and count 3, six addresses are requested and indices 3 to 5 kept; a shorter
    // stack gives fewer frames or none.
    for (int i = skip + 2; i < found; ++i) {
        Dl_info info{};
        StackFrame frame;
        if (dladdr(addresses[static_cast<std::size_t>(i)], &info) != 0) {
            if (info.dli_fname) frame.fileName = std::filesystem::path(info.dli_fname).filename().string();
            frame.methodName = MethodName(info, addresses[static_cast<std::size_t>(i)]);
        } else {
            // An address that matches no loaded module still yields a frame, so the depth of the
            // others stays right.
            frame.fileName = "?";
            frame.methodName = "?";
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::string StackText(const std::vector<StackFrame>& frames) {
    std::string text;
    for (const StackFrame& frame : frames)
        text += Format("{0}: {1}() :[{2}]", frame.fileName, frame.methodName, frame.lineNumber) + "\n";
    return text;
}

} // namespace QX
