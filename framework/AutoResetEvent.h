#pragma once
// A wake-up signal that releases one wait and resets itself. A signal given while nobody
// waits is kept, so the next wait returns at once and no wake-up is lost.
#include <condition_variable>
#include <mutex>

namespace QX {

class AutoResetEvent {
public:
    void Set();
    void Wait();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Signal;
    bool m_Signalled = false;
};

} // namespace QX
