#pragma once
// Tuning multipliers a simulation can scale prices, speeds and tap rewards with at run time.
#include "framework/MultipleValueWrap.h"
#include "framework/TSingleton.h"

namespace QX {

class SimulationValueControl : public TSingleton<SimulationValueControl> {
public:
    MultipleValueWrap starPrice{1.0f};
    MultipleValueWrap BultgangValue{1.0f};
    MultipleValueWrap hammerSpeed{1.0f};
    MultipleValueWrap tapMultiple{1.0f};
    MultipleValueWrap noteSpeed{1.0f};
};

} // namespace QX
