#pragma once
// Demonstration data of the vector engine: named points of three components.
#include <string>

#include "framework/VectorData.h"
#include "framework/VectorEngine.h"

namespace QX {

class VectorDataTester : public VectorData {
public:
    VectorDataTester(std::string name, float a, float b, float c);
    int vectorDimension() const override { return 3; }

    std::string name;
};

// X1..X5 at (1,0) to (5,0), Y1..Y5 at (0,1) to (0,5) and X1Y1..X5Y5 at (1,1) to (5,5), in
// that order, all with third component 0.
void AddDemonstrationPoints(VectorEngine& engine);

} // namespace QX
