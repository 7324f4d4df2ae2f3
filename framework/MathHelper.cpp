/*
 * Gets angles from atan2 and folds them with fmod, so the fit functions accept angles of several
 * turns. GetSmoothEulerDest builds on that folding to turn the short way. Distance2D drops z while
 * IgnoreHeight zeroes y, so the two work in different planes.
 */
#include "framework/MathHelper.h"

#include <cmath>

namespace QX {

float MathHelper::AngleOfVector(engine::Vector2 v) { return std::atan2(v.y, v.x) * kRadianToDegree; }

float MathHelper::AngleFrom2Position(engine::Vector2 from, engine::Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRadianToDegree;
}

// The sectors are uneven: 30 is right, 31 up-right, 91 up-left and 151 left, while -46 is
// down-right and -91 down-left. The input must already lie within -180 to 180, as 350 would count
// as left.
eMovingDir MathHelper::Angle2AnimDir(float angle) {
    if (angle >= -45) {
        if (angle <= 30) return eMovingDir::kRight;
        if (angle <= 90) return eMovingDir::kUp_Right;
        if (angle <= 150) return eMovingDir::kUp_Left;
        return eMovingDir::kLeft;
    }
    if (angle >= -90) return eMovingDir::kDown_Right;
    if (angle >= -135) return eMovingDir::kDown_Left;
    return eMovingDir::kLeft;
}

namespace Helper {

float AngleFit(float angle) {
    // fmod keeps the sign of its input, so one turn at most is added or taken: 270 gives -90, and
    // 180 gives -180.
    float r = std::fmod(angle, 360.f);
    if (r < -180) r += 360;
    if (r >= 180) r -= 360;
    return r;
}

float AngleFit2(float angle) {
    float r = std::fmod(angle, 360.f);
    if (r < 0) r += 360;
    return r;
}

engine::Vector3 EulerFit(engine::Vector3 euler) { return {AngleFit(euler.x), AngleFit(euler.y), AngleFit(euler.z)}; }

engine::Vector3 GetSmoothEulerDest(engine::Vector3 begin, engine::Vector3 dest) {
    // From 350 to 10 the raw step of -340 folds to 20 and the result is 370, so it may lie outside
    // 0 to 360.
    return begin + EulerFit(dest - begin);
}

float Angle2Radian(float angle) { return angle * engine::kPi / 180.f; }

float Radian2Angle(float radian) { return radian * 180.f / engine::kPi; }

float Distance(engine::Vector3 pos1, engine::Vector3 pos2) { return (pos1 - pos2).Magnitude(); }

float Distance2D(engine::Vector3 pos1, engine::Vector3 pos2) {
    return engine::Vector2(pos1.x - pos2.x, pos1.y - pos2.y).Magnitude();
}

bool IsDistanceLonger(engine::Vector3 pos1, engine::Vector3 pos2, float distance) {
    // Comparing squares avoids the root; distance must not be negative, since squaring drops its
    // sign.
    return (pos1 - pos2).SqrMagnitude() > distance * distance;
}

engine::Vector3 IgnoreHeight(engine::Vector3 point) { return {point.x, 0, point.z}; }

} // namespace Helper

} // namespace QX
