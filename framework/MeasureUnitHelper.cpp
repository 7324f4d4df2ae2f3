/*
 * Treats the count as a four-digit number in base 1000, passing carries and borrows up by
 * recursion. The four-argument AddCount, CompareToTotal and GetTotalCount reload from the store
 * first, which discards unsaved changes. The one-part adders touch only the parts in memory, so
 * their caller runs Init before and Save after them.
 */
#include "framework/MeasureUnitHelper.h"

#include <cstdio>

namespace QX {
namespace {

// The index is the level, so changing a key or the order loses or mixes up stored counts.
constexpr const char* kKeys[4] = {"normal_count_key", "thousand_count_key", "mill_count_key", "Bill_count_key"};

} // namespace

void MeasureUnitHelper::Init() {
    for (int level = 0; level < 4; ++level) m_Parts[level] = m_Preferences.GetInt(kKeys[level], 0);
}

void MeasureUnitHelper::Save() {
    for (int level = 0; level < 4; ++level) m_Preferences.SetInt(kKeys[level], m_Parts[level]);
}

bool MeasureUnitHelper::AddToPart(int level, std::int32_t index) {
    std::int32_t result = m_Parts[level] + index;
    // The top part has nothing to carry into, so it may grow past 999.
    if (level == 3) {
        if (result < 0) return false;
        m_Parts[level] = result;
        return true;
    }
    if (result >= m_Scale) {
        m_Parts[level] = result - m_Scale;
        return AddToPart(level + 1, 1);
    }
    if (result < 0) {
        // The borrow comes first and this part is written only if it succeeds, so a failure
        // changes nothing. With 5 thousands and 200 units, adding -300 gives -100, takes one
        // thousand and leaves 4 and 900.
        if (!AddToPart(level + 1, -1)) return false;
        m_Parts[level] = result + m_Scale;
        return true;
    }
    m_Parts[level] = result;
    return true;
}

bool MeasureUnitHelper::AddCount(std::int32_t index) { return AddToPart(0, index); }
bool MeasureUnitHelper::AddThousonudCount(std::int32_t index) { return AddToPart(1, index); }
bool MeasureUnitHelper::AddMillCount(std::int32_t index) { return AddToPart(2, index); }
bool MeasureUnitHelper::AddBillCount(std::int32_t index) { return AddToPart(3, index); }

bool MeasureUnitHelper::AddCount(std::int32_t BCount, std::int32_t MCount, std::int32_t KCount, std::int32_t normal) {
    Init();
    // The chain stops at the first failure; earlier steps stay in memory unsaved until the next
    // Init overwrites them.
    bool added = AddCount(normal) && AddThousonudCount(KCount) && AddMillCount(MCount) && AddBillCount(BCount);
    if (added) Save();
    return added;
}

bool MeasureUnitHelper::CompareToTotal(std::int32_t BCount, std::int32_t MCount, std::int32_t KCount,
                                       std::int32_t normal) {
    Init();
    const std::int32_t wanted[4] = {normal, KCount, MCount, BCount};
    // The highest part that differs decides, which holds while the lower parts of both counts stay
    // within 0 to 999.
    for (int level = 3; level >= 0; --level) {
        if (m_Parts[level] != wanted[level]) return m_Parts[level] > wanted[level];
    }
    return true;
}

std::string MeasureUnitHelper::GetTotalCount() {
    Init();
    static constexpr const char* units[4] = {"", m_Thousand, m_Millsion, m_Billion};
    for (int level = 3; level >= 1; --level) {
        if (m_Parts[level] == 0) continue;
        // 12 millions and 50 thousands give "12.05M"; parts below these two are left out.
        float value = static_cast<float>(m_Parts[level]) + static_cast<float>(m_Parts[level - 1]) / 1000.0f;
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
        return std::string(text) + units[level];
    }
    return std::to_string(m_Parts[0]);
}

} // namespace QX
