#pragma once
// Starts all of its nodes at once and finishes when every one of them has finished.
#include <memory>
#include <vector>

#include "framework/extras/CommandNode.h"

namespace QX {

class CommandGroup : public CommandNode {
public:
    ~CommandGroup() override;

    void Add(std::shared_ptr<CommandNode> command);
    void Start() override;

private:
    void OnSubCommondComplate();

    std::vector<std::shared_ptr<CommandNode>> m_GuideCommandList;
    int m_ComplateCommandCount = 0;
};

} // namespace QX
