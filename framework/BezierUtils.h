#pragma once
// Points on quadratic and cubic Bezier curves. The point lists leave out the start point and
// end on the end point: segment i of n is sampled at t = i / n for i = 1 ... n.
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace QX {

class BezierUtils {
public:
    using Vector3 = engine::Vector3;

    static Vector3 Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2);
    static Vector3 Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    static std::vector<Vector3> Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum);
    static void Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData);
    static std::vector<Vector3> Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int segmentNum);
    static void Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData);
};

} // namespace QX
