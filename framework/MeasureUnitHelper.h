#pragma once
// A non-negative count kept in four thousand-based parts (billions, millions, thousands,
// units) in the preference store.
#include <cstdint>
#include <string>

#include "framework/Preferences.h"

namespace QX {

class MeasureUnitHelper {
public:
    static constexpr const char* m_Billion = "B";
    static constexpr const char* m_Millsion = "M";
    static constexpr const char* m_Thousand = "K";
    static constexpr std::int32_t m_Scale = 1000;

    explicit MeasureUnitHelper(IPreferences& preferences) : m_Preferences(preferences) {}

    // Reloads the four parts from the store.
    void Init();
    // Adds the units, thousands, millions and billions in that order; saves and returns true
    // only when every step succeeded. Each part is expected below 1000 in magnitude.
    bool AddCount(std::int32_t BCount, std::int32_t MCount, std::int32_t KCount, std::int32_t normal);
    // Adds to one part, carrying into or borrowing from the next; a borrow with all higher
    // parts 0 fails and changes nothing.
    bool AddCount(std::int32_t index);
    bool AddThousonudCount(std::int32_t index);
    bool AddMillCount(std::int32_t index);
    // Succeeds when the billions do not become negative.
    bool AddBillCount(std::int32_t index);
    void Save();
    // True when the kept count is at least the given one.
    bool CompareToTotal(std::int32_t BCount, std::int32_t MCount, std::int32_t KCount, std::int32_t normal);
    // The largest non-zero part with the next as a fraction: "1.234B", "5M", "999".
    std::string GetTotalCount();

private:
    // Adds to parts[level] (0 units ... 3 billions).
    bool AddToPart(int level, std::int32_t index);

    IPreferences& m_Preferences;
    std::int32_t m_Parts[4] = {0, 0, 0, 0}; // units, thousands, millions, billions
};

} // namespace QX
