#pragma once
// The grid layout of the task list, as the lottery lays out its nine cells.
#include "ui/GridLayout.h"

namespace QX {

class UTaskListView : public GridLayout<IUTaskListView> {};

} // namespace QX
