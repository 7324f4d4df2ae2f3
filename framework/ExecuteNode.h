#pragma once
// Start steps: each is begun, driven once per frame until it says it is finished, and
// ended before the next one begins. A step begins in the frame in which the one before was
// found finished and is first driven in the following frame, so every step takes at least
// one frame. Main thread only; nothing here catches a step's exception.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Run.h"

namespace QX {

class ExecuteNode {
public:
    virtual ~ExecuteNode() = default;

    virtual float progress() const { return m_Progress; }
    virtual void set_progress(float value) { m_Progress = value; }
    virtual const std::string& tips() const { return m_Tips; }
    virtual void set_tips(std::string value) { m_Tips = std::move(value); }
    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}

    bool isFinish() const { return m_IsFinish; }
    void set_isFinish(bool value) { m_IsFinish = value; }

private:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

class ExecuteNodeContainer {
public:
    Run<float> On_ExecuteScheduleEvent;
    Run<std::string> On_ExecuteTipsEvent;
    Run<> On_ExecuteContainerBeginEvent;
    Run<> On_ExecuteContainerEndEvent;

    // A null step is ignored.
    void Append(std::shared_ptr<ExecuteNode> item);
    void Start();
    // Drives the current step once; called each frame.
    void Update();

    float totalSchedule() const { return m_TotalSchedule; }
    ExecuteNode* currentNode() const { return m_CurrentNode.get(); }

private:
    void MoveToNextNode();

    std::vector<std::shared_ptr<ExecuteNode>> m_NodeList;
    std::int32_t m_CurrentIndex = -1;
    std::shared_ptr<ExecuteNode> m_CurrentNode;
    float m_TotalSchedule = 0;
};

} // namespace QX
