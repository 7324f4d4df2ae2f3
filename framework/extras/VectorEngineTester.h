#pragma once
// Demonstration of the vector engine: a behaviour holding fifteen named points that, when
// its values are edited with m_Debug ticked, logs the three points closest to its target.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/extras/VectorData.h"
#include "framework/extras/VectorEngine.h"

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

class VectorEngineTester : public engine::MonoBehaviour {
public:
    // The editor's value-changed hook (there is no editor at run time; call it after
    // changing the values). With m_Debug ticked: clears it, sorts against m_TargetValue and
    // logs "Result:" with the three closest names, closest first.
    void OnValidate();

    bool m_Debug = false;
    engine::Vector3 m_TargetValue;

protected:
    void Awake() override;

private:
    std::unique_ptr<VectorEngine> m_Engine;
};

} // namespace QX
