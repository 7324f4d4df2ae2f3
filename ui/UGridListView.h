#pragma once
// The grid list: rows of cells of one size, filled row by row (vertical lists) or column by
// column (horizontal lists).
#include "ui/GridLayout.h"

namespace QX {

class UGridListView : public GridLayout<IUListView> {};

} // namespace QX
