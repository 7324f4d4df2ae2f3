/*
 * Fills a vector engine with named points on waking and, on request, logs the names nearest to an
 * edited target. The points carry their names in a VectorData subclass, which the engine sorts
 * without knowing about them.
 */
#include "framework/extras/VectorEngineTester.h"

#include <memory>
#include <utility>

#include "engine/types/TypeRegistry.h"
#include "framework/Log.h"

ENGINE_CLASS(QX::VectorEngineTester, engine::MonoBehaviour) {
    c.Field("m_Debug", &QX::VectorEngineTester::m_Debug);
    c.Field("m_TargetValue", &QX::VectorEngineTester::m_TargetValue);
    c.Method("OnValidate", &QX::VectorEngineTester::OnValidate);
}

namespace QX {

VectorDataTester::VectorDataTester(std::string dataName, float a, float b, float c) : name(std::move(dataName)) {
    // The components are sized at this first Set, when vectorDimension() already resolves to this
    // class's 3, so index 2 is in range.
    Set(0, a);
    Set(1, b);
    Set(2, c);
}

void AddDemonstrationPoints(VectorEngine& engine) {
    struct Line {
        const char* prefix;
        float x;
        float y;
    };
    // Each line is a direction scaled by 1 to 5; the empty prefix marks the diagonal, whose third
    // point is X3Y3 at (3, 3).
    for (const Line& line : {Line{"X", 1, 0}, Line{"Y", 0, 1}, Line{"", 1, 1}}) {
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            std::string name = *line.prefix != '\0' ? line.prefix + n : "X" + n + "Y" + n;
            const auto f = static_cast<float>(i);
            engine.AddSourceData(std::make_shared<VectorDataTester>(std::move(name), line.x * f, line.y * f, 0.0f));
        }
    }
}

void VectorEngineTester::Awake() {
    m_Engine = std::make_unique<VectorEngine>(3);
    AddDemonstrationPoints(*m_Engine);
}

void VectorEngineTester::OnValidate() {
    if (!m_Debug || !m_Engine) return;
    // Cleared only once an engine exists, so a tick made before Awake is kept for a later call.
    m_Debug = false;
    m_Engine->SortData(VectorDataTester("Target", m_TargetValue.x, m_TargetValue.y, m_TargetValue.z));
    std::string names;
    for (int i = 0; i < 3; ++i) {
        // The cast holds because this private engine is filled only by AddDemonstrationPoints,
        // which adds nothing but VectorDataTester objects.
        if (auto data = m_Engine->GetData(i))
            names += (i > 0 ? "," : "") + static_cast<const VectorDataTester&>(*data).name;
    }
    Log::i("Result:" + names);
}

} // namespace QX
