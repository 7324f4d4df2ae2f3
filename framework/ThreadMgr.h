#pragma once
// Owns the general worker thread "WorkThread" and the main thread's task loop. Obtain it
// first on the main thread: it may create the main-thread handler's scene object. The worker
// runs until the process exits, which stops and joins it.
#include <memory>

#include "engine/core/Object.h"
#include "framework/MainThreadHandler.h"
#include "framework/TSingleton.h"
#include "framework/ThreadHandler.h"

namespace QX {

class ThreadMgr : public TSingleton<ThreadMgr> {
public:
    void OnSingletonInit() override;

    IThreadHandler* workThread() const { return m_WorkThread.get(); }
    // Null once the handler's scene object is gone. Main thread only.
    IThreadHandler* mainThread() const { return m_MainThread.get(); }

private:
    std::unique_ptr<ThreadHandler> m_WorkThread;
    engine::Ref<MainThreadHandler> m_MainThread;
};

} // namespace QX
