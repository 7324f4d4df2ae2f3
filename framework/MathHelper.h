#pragma once
// Angle, direction and distance helpers over the engine's vectors. Angles are in degrees.
#include <cstdint>

#include "engine/core/Math.h"

namespace QX {

enum class eMovingDir : std::int32_t {
    kNull = 0,
    kUp = 1,
    kDown = 2,
    kLeft = 3,
    kRight = 4,
    kUp_Right = 5,
    kUp_Left = 6,
    kDown_Right = 7,
    kDown_Left = 8
};

class MathHelper {
public:
    static constexpr float kRadianToDegree = 57.29578f;

    static float AngleOfVector(engine::Vector2 v);
    static float AngleFrom2Position(engine::Vector2 from, engine::Vector2 to);
    // The eight-way facing for an angle as AngleOfVector gives it (straight up and down
    // fall into the diagonal and side sectors).
    static eMovingDir Angle2AnimDir(float angle);
};

// The angle and distance half of the general helper.
namespace Helper {
// Folded into [-180, 180).
float AngleFit(float angle);
// Folded into [0, 360).
float AngleFit2(float angle);
engine::Vector3 EulerFit(engine::Vector3 euler);
// The Euler angles equal to dest that lie nearest to begin on each axis.
engine::Vector3 GetSmoothEulerDest(engine::Vector3 begin, engine::Vector3 dest);
float Angle2Radian(float angle);
float Radian2Angle(float radian);
float Distance(engine::Vector3 pos1, engine::Vector3 pos2);
float Distance2D(engine::Vector3 pos1, engine::Vector3 pos2);
bool IsDistanceLonger(engine::Vector3 pos1, engine::Vector3 pos2, float distance);
engine::Vector3 IgnoreHeight(engine::Vector3 point);
} // namespace Helper

} // namespace QX
