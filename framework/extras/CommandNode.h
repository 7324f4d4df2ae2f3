#pragma once
// An asynchronous step: started, it reports later (or at once) that it has finished.
// Concrete commands do their work in Start and call FinishCommand when done.
#include <functional>
#include <memory>

namespace QX {

class CommandNode {
public:
    using CommandNodeEvent = std::function<void(CommandNode*)>;

    virtual ~CommandNode() = default;

    virtual void Start() {}

    // The node that follows this one in a sequence.
    const std::shared_ptr<CommandNode>& nextCommand() const { return m_NextCommand; }
    void setNextCommand(std::shared_ptr<CommandNode> next) { m_NextCommand = std::move(next); }
    // Replaces the one listener told when this node finishes; empty means nobody listens.
    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }

protected:
    virtual void FinishCommand();

private:
    CommandNodeEvent m_OnCommandComplate;
    std::shared_ptr<CommandNode> m_NextCommand;
};

} // namespace QX
