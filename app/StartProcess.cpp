/*
 * Runs the queued start steps to their end and then takes the process off its actor. Waking
 * appends the steps, starting hooks the container's end event before setting it going, and each
 * update drives it until that event fires the teardown.
 */
#include "app/StartProcess.h"

#include "framework/AbstractActor.h"
#include "framework/Log.h"
#include "app/StartNodes.h"

namespace QX {

void AbstractStartProcess::Append(std::shared_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_shared<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

void AbstractStartProcess::OnComStart() {
    // With no step appended there is no container, so nothing starts and the finish listener is
    // not called.
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent += Run<>(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    m_ExecuteContainer->Start();
}

void AbstractStartProcess::Update() {
    // Kept alive through the call: the last step's end drops the container.
    if (const std::shared_ptr<ExecuteNodeContainer> container = m_ExecuteContainer) container->Update();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    const std::shared_ptr<ExecuteNodeContainer> container = m_ExecuteContainer;
    if (container) container->On_ExecuteContainerEndEvent -= Run<>(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    // Told before the reset, so a listener can still read the container and its schedule.
    if (m_OnProcessFinish) m_OnProcessFinish();
    m_ExecuteContainer.reset();
    if (AbstractActor* owner = actor()) owner->RemoveCom(this);
}

void StartProcessModule::InitExechuteContainer() {
    Append(std::make_shared<InitEnvironmentNode>());
    Append(std::make_shared<LoadTableNode>());
    Append(std::make_shared<InitModuleNode>());
    Append(std::make_shared<LoginNode>());
}

} // namespace QX
