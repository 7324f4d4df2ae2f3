#include "framework/ThreadMgr.h"

#include <cstdlib>
#include <vector>

#include "framework/Log.h"

namespace QX {

namespace {

// Never destroyed: read by the exit hook after other statics may be gone.
std::vector<ThreadHandler*>& WorkersToJoin() {
    static auto* workers = new std::vector<ThreadHandler*>();
    return *workers;
}

void JoinWorkers() {
    for (ThreadHandler* worker : WorkersToJoin()) worker->Join();
}

// Singletons live until the process ends, so their workers are joined by an exit hook
// rather than left running while the process tears down.
void JoinAtExit(ThreadHandler& worker) {
    static const bool registered = std::atexit(JoinWorkers) == 0;
    if (!registered) Log::e("ThreadMgr Could Not Register Exit Hook.");
    WorkersToJoin().push_back(&worker);
}

} // namespace

void ThreadMgr::OnSingletonInit() {
    m_MainThread = MainThreadHandler::S();
    if (!m_MainThread.get()) Log::e("ThreadMgr Without MainThreadHandler.");
    m_WorkThread = std::make_unique<ThreadHandler>("WorkThread");
    JoinAtExit(*m_WorkThread);
}

} // namespace QX
