/*
 * Links nodes into a forward chain and runs it by callback: a chained node's listener starts the
 * node's successor, or finishes the sequence when there is none. Append and Join move the building
 * pointers, while running begins at the first node and follows the links.
 */
#include "framework/extras/CommandSequence.h"

#include <typeinfo>

#include "framework/extras/CommandGroup.h"
#include "framework/Log.h"

namespace QX {

CommandSequence::~CommandSequence() {
    // Nodes that outlive the sequence must not call back into it.
    for (CommandNode* node = m_FirstCommand.get(); node != nullptr; node = node->nextCommand().get()) {
        node->SetCommandNodeEventListener(nullptr);
    }
}

CommandNode::CommandNodeEvent CommandSequence::SubCommandListener() {
    // Captures a raw this, which is why the destructor clears the listener from the chained nodes.
    return [this](CommandNode* command) { OnSubCommondComplate(command); };
}

CommandSequence& CommandSequence::Append(std::shared_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandSequence Can Not Append Null Command.");
        return *this;
    }
    command->SetCommandNodeEventListener(SubCommandListener());
    if (!m_CurrentCommand) {
        m_FirstCommand = command;
    } else {
        m_CurrentCommand->setNextCommand(command);
        // Links only lead forward, so Join needs this to relink the node before the current one.
        m_PreCommand = m_CurrentCommand;
    }
    m_CurrentCommand = std::move(command);
    return *this;
}

CommandSequence& CommandSequence::Join(std::shared_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandSequence Can Not Join Null Command.");
        return *this;
    }
    std::shared_ptr<CommandGroup> group;
    if (!m_CurrentCommand) {
        group = std::make_shared<CommandGroup>();
        group->SetCommandNodeEventListener(SubCommandListener());
        m_FirstCommand = group;
        m_CurrentCommand = group;
    } else if (typeid(*m_CurrentCommand) == typeid(CommandGroup)) {
        group = std::static_pointer_cast<CommandGroup>(m_CurrentCommand);
    } else {
        group = std::make_shared<CommandGroup>();
        group->SetCommandNodeEventListener(SubCommandListener());
        // Puts the group in the current node's place. After Append(a).Append(b), Join(c) links a
        // to a group of b and c; with a alone there is no previous node, and the group becomes the
        // first.
        if (m_CurrentCommand == m_FirstCommand) m_FirstCommand = nullptr;
        if (m_PreCommand) m_PreCommand->setNextCommand(group);
        m_CurrentCommand->SetCommandNodeEventListener(nullptr);
        group->Add(m_CurrentCommand);
        m_CurrentCommand = group;
        if (!m_FirstCommand) m_FirstCommand = group;
    }
    group->Add(std::move(command));
    return *this;
}

void CommandSequence::Start() {
    if (!m_FirstCommand) {
        // An empty sequence still reports, so a group or sequence holding it can go on.
        FinishCommand();
        return;
    }
    m_RuntimeCurrentNode = m_FirstCommand;
    const std::shared_ptr<CommandNode> first = m_FirstCommand;
    first->Start();
}

void CommandSequence::OnSubCommondComplate(CommandNode* command) {
    // A node that finishes inside its own Start re-enters here before that Start returns, so
    // instant nodes nest calls.
    m_RuntimeCurrentNode = command->nextCommand();
    if (m_RuntimeCurrentNode) {
        // Held locally: the node may finish, and the sequence move on, inside its start.
        const std::shared_ptr<CommandNode> next = m_RuntimeCurrentNode;
        next->Start();
    } else {
        FinishCommand();
    }
}

} // namespace QX
