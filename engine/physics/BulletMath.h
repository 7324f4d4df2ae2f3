#pragma once
// Conversions between the engine's vectors and rotations and Bullet's.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

} // namespace engine
