// Leak checks of sanitizer builds read this list: SDL and the GL driver keep allocations
// until the process ends (the driver stays loaded once used, see GLContext.cpp), which are
// theirs and not ours. Every binary links the engine whole, so each gets the list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:swrast_dri\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa\n"
           "leak:libGLX_mesa\n"
           "leak:libglapi\n"
           "leak:libdbus\n";
}
