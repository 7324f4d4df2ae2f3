#include "framework/extras/CommandNode.h"

namespace QX {

void CommandNode::FinishCommand() {
    if (!m_OnCommandComplate) return;
    // A copy: the listener may replace itself while it runs.
    CommandNodeEvent listener = m_OnCommandComplate;
    listener(this);
}

} // namespace QX
