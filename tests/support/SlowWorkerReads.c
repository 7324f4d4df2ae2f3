// Preloaded (LD_PRELOAD) into a run of the game by tests that need its worker threads slow:
// every file read made off the main thread first sleeps CHOPROAD_SLOW_READ_US microseconds
// (200 when unset). The main thread's reads keep their speed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

static void WaitWhenOffTheMainThread(void) {
    if ((pid_t)syscall(SYS_gettid) == getpid()) return;
    const char* text = getenv("CHOPROAD_SLOW_READ_US");
    long micros = text ? atol(text) : 200;
    if (micros > 0) usleep((useconds_t)micros);
}

ssize_t read(int descriptor, void* buffer, size_t count) {
    static ssize_t (*next)(int, void*, size_t);
    if (!next) next = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    WaitWhenOffTheMainThread();
    return next(descriptor, buffer, count);
}

size_t fread(void* buffer, size_t size, size_t count, FILE* file) {
    static size_t (*next)(void*, size_t, size_t, FILE*);
    if (!next) next = (size_t(*)(void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fread");
    WaitWhenOffTheMainThread();
    return next(buffer, size, count, file);
}
