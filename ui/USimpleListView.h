#pragma once
// The single-line list: one column (vertical) or one row (horizontal) of cells of one size.
#include "ui/SingleLineLayout.h"

namespace QX {

class USimpleListView : public SingleLineLayout<IUListView> {};

} // namespace QX
