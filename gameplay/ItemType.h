#pragma once
// The kinds of road items.
#include <cstdint>

namespace QX {

enum class ItemType : std::int32_t {
    FRUIT = 0,
    PILLOW = 1,
    GOLD = 2,
    STONE = 3,
    BANK = 4,
    SPECIAL = 5,
    Gift = 6,
    Pizza = 7,
    Vegetable = 8,
    Sweet = 9,
};

} // namespace QX
