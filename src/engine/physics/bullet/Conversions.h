#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

// Bullet's formulas hold in a left-handed space as they do in a right-handed one, so nothing is mirrored.
namespace engine {

inline btVector3 ToBullet(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform Placement(Vector3 position, Quaternion rotation = NoRotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace engine
