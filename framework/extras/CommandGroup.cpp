#include "framework/extras/CommandGroup.h"

#include "framework/Log.h"

namespace QX {

CommandGroup::~CommandGroup() {
    // Nodes that outlive the group must not call back into it.
    for (const auto& command : m_GuideCommandList) command->SetCommandNodeEventListener(nullptr);
}

void CommandGroup::Add(std::shared_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandGroup Can Not Add Null Command.");
        return;
    }
    m_GuideCommandList.push_back(std::move(command));
}

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) {
        FinishCommand();
        return;
    }
    m_ComplateCommandCount = static_cast<int>(m_GuideCommandList.size());
    // A copy: a node's start may add to the group.
    const auto commands = m_GuideCommandList;
    for (const auto& command : commands) {
        command->SetCommandNodeEventListener([this](CommandNode*) { OnSubCommondComplate(); });
        command->Start();
    }
}

void CommandGroup::OnSubCommondComplate() {
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

} // namespace QX
