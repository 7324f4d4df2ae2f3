#pragma once
// Three ad units of one kind from the high, medium and low priority ids, in that order:
// each linked to the unit below it and to the highest. Loading starts at the high unit; a
// load failure hands the load down, a close or a failure to show sends it back to the top.
#include <array>
#include <memory>
#include <string>
#include <vector>

template <class Unit>
struct AdUnitWaterfall {
    static void Build(std::vector<std::unique_ptr<Unit>>& list, const std::array<std::string, 3>& ids) {
        auto high = std::make_unique<Unit>();
        auto medium = std::make_unique<Unit>();
        auto low = std::make_unique<Unit>();
        high->init(ids[0], medium.get(), high.get());
        medium->init(ids[1], low.get(), high.get());
        low->init(ids[2], nullptr, high.get());
        list.push_back(std::move(high));
        list.push_back(std::move(medium));
        list.push_back(std::move(low));
    }
};
