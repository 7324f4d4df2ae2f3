#pragma once
// Starts its nodes one after another and finishes after the last. Built with Append (run
// after the current node) and Join (run beside it), which chain:
// Append(a).Join(b).Append(c) runs a and b together, then c.
#include <memory>

#include "framework/extras/CommandNode.h"

namespace QX {

class CommandSequence : public CommandNode {
public:
    ~CommandSequence() override;

    CommandSequence& Append(std::shared_ptr<CommandNode> command);
    CommandSequence& Join(std::shared_ptr<CommandNode> command);
    void Start() override;

private:
    void OnSubCommondComplate(CommandNode* command);
    CommandNodeEvent SubCommandListener();

    std::shared_ptr<CommandNode> m_FirstCommand;
    // The last node added while building, the one Join joins to, and the one before it.
    std::shared_ptr<CommandNode> m_CurrentCommand;
    std::shared_ptr<CommandNode> m_PreCommand;
    std::shared_ptr<CommandNode> m_RuntimeCurrentNode;
};

} // namespace QX
