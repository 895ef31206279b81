#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace engine {

class Collider;
class ColliderProxy;
class PhysicsMaterial;
class Rigidbody;
struct ColliderShape;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A shape that queries find and bodies rest on, or a volume that notices what enters it (see `ITriggerListener`).
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    const Shared<PhysicsMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(Shared<PhysicsMaterial> material);

    /// The nearest enabled body on this object or above it.
    Ref<Rigidbody> AttachedBody() const;

    /// In world space, current right after a move, and known for a disabled collider too.
    Bounds GetBounds();
    /// Against this collider alone, enabled or not. A ray that starts inside it misses it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity);

protected:
    /// The shape on an object of the given world scale.
    virtual ColliderShape Shape(Vector3 scale) const = 0;
    void NoteChange();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderProxy;
    friend class Rigidbody;

    void OnParentChanged() override;
    void OnTransformChanged() override;

    ColliderProxy& Proxy();

    bool _isTrigger = false;
    Shared<PhysicsMaterial> _material;
    std::unique_ptr<ColliderProxy> _proxy;
};

} // namespace engine
