/*
 * Registers the task list and its alignment; SingleLineLayout does the layout.
 */
#include "ui/USimpleTask.h"

#include "engine/types/TypeRegistry.h"

ENGINE_CLASS(QX::USimpleTask, QX::IUTaskListView) { c.Field<QX::Alignment>("alignment", &QX::USimpleTask::alignment); }
