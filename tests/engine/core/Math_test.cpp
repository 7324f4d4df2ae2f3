/*
 * Checks rotations and matrices by round trips, such as angles to quaternion and back, and by
 * turning axes whose result is known.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // Pitch stays below 90, where yaw and roll stop being distinct, and the angles lie in 0 to
    // 360, so they can be compared directly.
    const Vector3 angles[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 170, 350}};
    for (Vector3 a : angles) {
        ExpectNear(Quaternion::Euler(a).EulerAngles(), a);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // Pitch 90 turns forward to down; yaw 90 then leaves it down.
    ExpectNear(q * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Matrix4x4, InverseUndoesTrs) {
    // The uneven scale makes the inverse undo scale, rotation and translation, not just a rigid
    // move.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{0.5f, -1, 2};
    ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    Vector3 dir = Vector3{1, -1, 2}.Normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
}

} // namespace
} // namespace engine
