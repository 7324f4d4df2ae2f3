/*
 * Runs a list of steps in order, one current at a time, and reports progress, tips, begin and end
 * through the container's events. Start enters the first step and Update drives it; both advance
 * through MoveToNextNode, which ends the old step before beginning the next.
 */
#include "framework/ExecuteNode.h"

namespace QX {

void ExecuteNodeContainer::Append(std::shared_ptr<ExecuteNode> item) {
    if (item) m_NodeList.push_back(std::move(item));
}

void ExecuteNodeContainer::Start() {
    // One before the first step, because MoveToNextNode increments before it looks.
    m_CurrentIndex = -1;
    MoveToNextNode();
}

void ExecuteNodeContainer::Update() {
    if (!m_CurrentNode) return;
    // Kept alive for the whole call, whatever its hooks do to the list.
    const std::shared_ptr<ExecuteNode> node = m_CurrentNode;
    node->OnExecute();
    const auto count = static_cast<float>(m_NodeList.size());
    // With 4 steps, index 1 at progress 0.5 gives 0.25 + 0.125 = 0.375.
    m_TotalSchedule = static_cast<float>(m_CurrentIndex) / count + node->progress() / count;
    if (On_ExecuteScheduleEvent) On_ExecuteScheduleEvent(m_TotalSchedule);
    if (node->isFinish()) MoveToNextNode();
}

void ExecuteNodeContainer::MoveToNextNode() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    ++m_CurrentIndex;
    if (m_CurrentIndex < static_cast<std::int32_t>(m_NodeList.size())) {
        m_CurrentNode = m_NodeList[static_cast<std::size_t>(m_CurrentIndex)];
        m_CurrentNode->OnBegin();
        if (m_CurrentIndex == 0 && On_ExecuteContainerBeginEvent) On_ExecuteContainerBeginEvent();
        if (On_ExecuteTipsEvent) On_ExecuteTipsEvent(m_CurrentNode->tips());
        return;
    }
    // Start on an empty list comes straight here.
    m_TotalSchedule = 1;
    m_CurrentNode.reset();
    if (!On_ExecuteContainerEndEvent) return;
    // Taken out first: the subscribers may drop this container.
    const Run<> subscribers = std::move(On_ExecuteContainerEndEvent);
    On_ExecuteContainerEndEvent = nullptr;
    subscribers();
}

} // namespace QX
