#pragma once
// Demonstration of the worker thread: at creation it hands s_TaskCount text tasks to the
// worker, whose results come back to the main thread and count down, with a log line every
// 10,000.
#include <string>

#include "engine/core/Component.h"
#include "framework/ThreadTask.h"

namespace QX {

class ThreadTaskTester : public engine::MonoBehaviour {
public:
    // Main thread only.
    static inline int s_TaskCount = 500000;

    class ProcessTask : public CalculateResultTask {
    public:
        using CalculateResultTask::CalculateResultTask;
        // On the worker: replaces every "abc" in the text.
        bool Execute() override;
        // On the main thread: counts the result down.
        void ProcessResult() override;

    private:
        std::string m_Context = "askjhdajksdjkashd,abcasjkhdajksdhkjas-abc";
    };

protected:
    void Awake() override;
};

} // namespace QX
