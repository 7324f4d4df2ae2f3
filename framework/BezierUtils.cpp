/*
 * Evaluates quadratic and cubic Bezier curves at one parameter or as evenly stepped points. The
 * vector forms size a buffer and pass it to the span forms, which fill it through Sample.
 */
#include "framework/BezierUtils.h"

#include <algorithm>

namespace QX {

namespace {

// The parameter runs from 1/n to 1: four points use 0.25, 0.5, 0.75 and 1, so the start point is
// left out and the last one is the curve's end.
template <typename PointAt>
void Sample(std::span<engine::Vector3> outData, PointAt pointAt) {
    const float count = static_cast<float>(outData.size());
    for (std::size_t i = 0; i < outData.size(); ++i) outData[i] = pointAt(static_cast<float>(i + 1) / count);
}

} // namespace

engine::Vector3 BezierUtils::Calculate2OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// The weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
engine::Vector3 BezierUtils::Calculate3OrderPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<engine::Vector3> BezierUtils::Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, int segmentNum) {
    // A negative count becomes 0, since the cast would turn it into a huge size.
    std::vector<Vector3> points(static_cast<std::size_t>(std::max(segmentNum, 0)));
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

void BezierUtils::Get2OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, std::span<Vector3> outData) {
    Sample(outData, [&](float t) { return Calculate2OrderPoint(t, p0, p1, p2); });
}

std::vector<engine::Vector3> BezierUtils::Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                          int segmentNum) {
    std::vector<Vector3> points(static_cast<std::size_t>(std::max(segmentNum, 0)));
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void BezierUtils::Get3OrderPoints(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, std::span<Vector3> outData) {
    Sample(outData, [&](float t) { return Calculate3OrderPoint(t, p0, p1, p2, p3); });
}

} // namespace QX
