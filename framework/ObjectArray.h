#pragma once
// The argument array that events, view events and panel openings carry: any values, read
// back by their exact type.
#include <any>
#include <vector>

namespace QX {

using ObjectArray = std::vector<std::any>;

} // namespace QX
