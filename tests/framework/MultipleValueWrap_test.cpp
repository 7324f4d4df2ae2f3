/*
 * Checks that adding, setting and an explicit fire each run the update callback once the value is
 * in place, and that the shared simulation multipliers read 1.
 */
#include "framework/MultipleValueWrap.h"

#include <gtest/gtest.h>

#include "framework/SimulationValueControl.h"

namespace QX {
namespace {

TEST(MultipleValueWrapTest, EveryChangeAnnouncesItself) {
    MultipleValueWrap wrap(2.0f);
    wrap.AddMultipleValue(0.5f); // no listener yet: no error
    std::vector<float> seen;
    wrap.On_ValueUpdateEvent = QX::Run<>([&] { seen.push_back(wrap.value()); });
    wrap.AddMultipleValue(1.0f);
    wrap.SetMultipleValue(4.0f);
    wrap.FireValueUpdateEvent();
    // 2 + 0.5 + 1 is 3.5, the set gives 4, and the explicit fire reports 4 again without a change.
    EXPECT_EQ(seen, (std::vector<float>{3.5f, 4.0f, 4.0f}));
}

TEST(MultipleValueWrapTest, SimulationMultipliersStartAtOne) {
    SimulationValueControl& control = SimulationValueControl::S();
    for (MultipleValueWrap* wrap :
         {&control.starPrice, &control.BultgangValue, &control.hammerSpeed, &control.tapMultiple, &control.noteSpeed}) {
        EXPECT_EQ(wrap->value(), 1.0f);
    }
}

} // namespace
} // namespace QX
