/*
 * Floods the worker with tasks from Awake; each edits its own text there, then comes back through
 * SendResult to be counted on the main thread.
 */
#include "framework/extras/ThreadTaskTester.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"
#include "framework/ThreadMgr.h"

ENGINE_CLASS(QX::ThreadTaskTester, engine::MonoBehaviour) {}

namespace QX {

void ThreadTaskTester::Awake() {
    ThreadMgr& threads = ThreadMgr::S();
    Log::i("### :" + std::to_string(engine::Time::frameCount()));
    for (int i = 0; i < s_TaskCount; ++i) {
        threads.workThread()->PostTask(std::make_shared<ProcessTask>(threads.mainThread()));
    }
}

bool ThreadTaskTester::ProcessTask::Execute() {
    // The search resumes where the replacement was put, and that holds no "abc", so the loop ends.
    for (std::size_t at = m_Context.find("abc"); at != std::string::npos; at = m_Context.find("abc", at)) {
        m_Context.replace(at, 3, "中文");
    }
    SendResult();
    return true;
}

void ThreadTaskTester::ProcessTask::ProcessResult() {
    --s_TaskCount;
    // From 500000 the first line shows 490000 and the last 0.
    if (s_TaskCount % 10000 == 0) {
        Log::i("Result:" + std::to_string(s_TaskCount) + ":" + std::to_string(engine::Time::frameCount()));
    }
}

} // namespace QX
