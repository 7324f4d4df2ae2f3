#pragma once
// The single-line layout of the task list: the task screen's column of task cells.
#include "ui/SingleLineLayout.h"

namespace QX {

class USimpleTask : public SingleLineLayout<IUTaskListView> {};

} // namespace QX
