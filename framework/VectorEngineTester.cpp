/*
 * Produces the sample points by scaling three direction vectors with 1 to 5 and hands each to the
 * engine as a shared object.
 */
#include "framework/VectorEngineTester.h"

#include <memory>
#include <utility>

namespace QX {

VectorDataTester::VectorDataTester(std::string name, float a, float b, float c) : name(std::move(name)) {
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
    for (const Line& line : {Line{"X", 1, 0}, Line{"Y", 0, 1}, Line{"", 1, 1}}) {
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            // The empty prefix marks the diagonal, whose names join both axes: i = 3 gives "X3Y3"
            // at (3, 3, 0).
            std::string name = *line.prefix != '\0' ? line.prefix + n : "X" + n + "Y" + n;
            const auto f = static_cast<float>(i);
            engine.AddSourceData(std::make_shared<VectorDataTester>(std::move(name), line.x * f, line.y * f, 0.0f));
        }
    }
}

} // namespace QX
