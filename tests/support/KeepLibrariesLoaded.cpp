// Under the leak checker, libraries that the graphics driver loads and later unloads leave
// their long-lived caches unreachable, and the checker reports them as our leaks. Test
// programs therefore keep every loaded library until the process ends.
#if defined(__SANITIZE_ADDRESS__)
extern "C" int dlclose(void*) { return 0; }
#endif
