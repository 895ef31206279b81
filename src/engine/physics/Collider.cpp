/*
 * Links a collider component to its `ColliderProxy`, which is made on first need and stands for it
 * in the physics world. Setters store the value and then report the change, while enabling and
 * disabling enter and leave the world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Type.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/scene/Transform.h"

namespace engine {

Collider::Collider() = default;
// Defined here because destroying `_proxy` needs the whole `ColliderProxy` type.
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type)
{
    type.Extends<Component>().Field("isTrigger", &Collider::_isTrigger).Field("material", &Collider::_material);
}

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    NoteChange();
}

void Collider::SetMaterial(Shared<PhysicsMaterial> material)
{
    _material = std::move(material);
    NoteChange();
}

Ref<Rigidbody> Collider::AttachedBody() const
{
    // Starts at the collider's own object; a disabled body is skipped, and the search goes on
    // upwards.
    for (const SceneObject* object = &GetSceneObject(); object; object = object->Parent()) {
        if (Ref<Rigidbody> body = object->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled())
            return body;
    }
    return nullptr;
}

Bounds Collider::GetBounds()
{
    // `Proxy()` also creates the proxy, so `_proxy` is set on the next line.
    Proxy().Refresh();
    return _proxy->GetBounds();
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance)
{
    Proxy().Refresh();
    return _proxy->Raycast(ray, maxDistance);
}

void Collider::NoteChange()
{
    // Without a proxy there is nothing to bring up to date.
    if (_proxy)
        _proxy->NoteChange();
}

void Collider::OnEnable()
{
    GetTransform().Watch(*this);
    Proxy().Enter();
}

void Collider::OnDisable()
{
    GetTransform().Unwatch(*this);
    Proxy().Leave();
}

void Collider::OnParentChanged()
{
    NoteChange();
}

void Collider::OnTransformChanged()
{
    Proxy().NoteMove();
}

ColliderProxy& Collider::Proxy()
{
    if (!_proxy)
        _proxy = std::make_unique<ColliderProxy>(*this);
    return *_proxy;
}

} // namespace engine
