/*
 * Checks a count that is split into four parts of up to 999 and kept in a preference store under
 * four keys. The tests write the parts straight into an in-memory store, call the helper and read
 * the store back, so they also pin down the key names and the order billions, millions, thousands,
 * units.
 */
#include "framework/MeasureUnitHelper.h"

#include <gtest/gtest.h>

#include "tests/support/ClockAndPreferenceFakes.h"

namespace QX {
namespace {

class MeasureUnitHelperTest : public ::testing::Test {
protected:
    void Store(std::int32_t b, std::int32_t m, std::int32_t k, std::int32_t n) {
        m_Preferences.SetInt("Bill_count_key", b);
        m_Preferences.SetInt("mill_count_key", m);
        m_Preferences.SetInt("thousand_count_key", k);
        m_Preferences.SetInt("normal_count_key", n);
    }
    // A key that was never written shows up as -1, which no expected result contains.
    std::vector<std::int32_t> Stored() const {
        return {m_Preferences.GetInt("Bill_count_key", -1), m_Preferences.GetInt("mill_count_key", -1),
                m_Preferences.GetInt("thousand_count_key", -1), m_Preferences.GetInt("normal_count_key", -1)};
    }

    test::MemoryPreferences m_Preferences;
    // Declared after m_Preferences because members are built in declaration order and the helper
    // is constructed from that store.
    MeasureUnitHelper m_Helper{m_Preferences};
};

TEST_F(MeasureUnitHelperTest, CarriesAndBorrows) {
    struct Case {
        std::vector<std::int32_t> before;
        std::vector<std::int32_t> add; // B, M, K, units
        bool added;
        std::vector<std::int32_t> after;
    };
    // A borrow runs through empty parts: 1B less one unit becomes 0, 999, 999, 999. A change that
    // would take the whole count below zero is refused and leaves the store as it was: with 5K
    // 500, taking 5K 501 leaves units at -1 and no thousand to borrow from.
    const std::vector<Case> cases = {
        {{0, 0, 0, 999}, {0, 0, 0, 1}, true, {0, 0, 1, 0}},
        {{0, 0, 1, 0}, {0, 0, 0, -1}, true, {0, 0, 0, 999}},
        {{0, 0, 0, 0}, {0, 0, 0, -1}, false, {0, 0, 0, 0}},
        {{1, 0, 0, 0}, {0, 0, 0, -1}, true, {0, 999, 999, 999}},
        {{0, 999, 999, 999}, {0, 0, 0, 1}, true, {1, 0, 0, 0}},
        {{0, 0, 5, 500}, {0, 0, -5, -501}, false, {0, 0, 5, 500}},
        {{2, 0, 0, 0}, {-3, 0, 0, 0}, false, {2, 0, 0, 0}},
        {{0, 0, 0, 0}, {4, 3, 2, 1}, true, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        Store(c.before[0], c.before[1], c.before[2], c.before[3]);
        EXPECT_EQ(m_Helper.AddCount(c.add[0], c.add[1], c.add[2], c.add[3]), c.added);
        EXPECT_EQ(Stored(), c.after) << c.before[0] << "," << c.before[1] << "," << c.before[2] << "," << c.before[3];
    }
}

TEST_F(MeasureUnitHelperTest, ComparesTheWholeCount) {
    Store(5, 3, 1, 0);
    struct Case {
        std::int32_t b, m, k, n;
        bool atLeast;
    };
    // The highest differing part decides. Against the stored 5, 3, 1, 0, the count 1, 3, 2, 0 is
    // covered although its thousands are larger, and an equal count is covered too.
    for (Case c :
         {Case{5, 3, 1, 0, true}, Case{5, 3, 1, 1, false}, Case{5, 3, 0, 999, true}, Case{4, 999, 999, 999, true},
          Case{6, 0, 0, 0, false}, Case{1, 3, 2, 0, true}, Case{5, 4, 0, 0, false}}) {
        EXPECT_EQ(m_Helper.CompareToTotal(c.b, c.m, c.k, c.n), c.atLeast)
            << c.b << "," << c.m << "," << c.k << "," << c.n;
    }
}

TEST_F(MeasureUnitHelperTest, TotalText) {
    struct Case {
        std::vector<std::int32_t> parts;
        const char* text;
    };
    // The highest non-zero part gives the letter and the next one the decimals, without trailing
    // zeros: 12 and 500 read 12.5K, not 12.500K.
    for (const Case& c : {Case{{1, 234, 0, 0}, "1.234B"}, Case{{0, 5, 0, 0}, "5M"}, Case{{0, 0, 12, 500}, "12.5K"},
                          Case{{0, 0, 0, 999}, "999"}, Case{{0, 0, 0, 0}, "0"}}) {
        Store(c.parts[0], c.parts[1], c.parts[2], c.parts[3]);
        EXPECT_EQ(m_Helper.GetTotalCount(), c.text);
    }
}

} // namespace
} // namespace QX
