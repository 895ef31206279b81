#pragma once

#include <memory>

class btCollisionShape;

namespace engine {

struct ColliderShape;

/// The pointer also owns whatever the shape reads from. Colliders of one mesh share its search tree.
std::shared_ptr<btCollisionShape> MakeBulletShape(ColliderShape shape);

} // namespace engine
