/*
 * Converts the gradient's entries one for one in their stored order; StockColors is not included.
 */
#include "ui/CustomColorConfig.h"

namespace QX {

std::vector<engine::Color> CustomColorConfig::colors() const {
    std::vector<engine::Color> result;
    result.reserve(Colors.size());
    for (const ColorEntry& entry : Colors) result.push_back(entry.color());
    return result;
}

} // namespace QX
