#pragma once
// The calls on the current thread's stack, for diagnostics. Release builds carry no line
// table: a frame names its module file and its function when the module exports it (else
// its offset in the module, for addr2line), and its line reads 0.
#include <string>
#include <vector>

namespace QX {

struct StackFrame {
    std::string fileName;
    std::string methodName;
    int lineNumber = 0;
};

// Up to `count` frames, starting `skip` frames above the caller of this function.
std::vector<StackFrame> CallerFrames(int skip, int count);
// One line per frame: "{0}: {1}() :[{2}]" with file, method and line, each ending in '\n'.
std::string StackText(const std::vector<StackFrame>& frames);

} // namespace QX
