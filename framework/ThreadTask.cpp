/*
 * Posts a task's result step to its source thread, wrapped in a ResultTask; shared_from_this
 * requires the task to be held by a shared_ptr.
 */
#include "framework/ThreadTask.h"

namespace QX {

void CalculateResultTask::SendResult() {
    if (m_SourceThread != nullptr) m_SourceThread->PostTask(std::make_shared<ResultTask>(shared_from_this()));
}

bool ResultTask::Execute() {
    if (m_Task) m_Task->ProcessResult();
    return true;
}

} // namespace QX
