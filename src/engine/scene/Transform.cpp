/*
 * Stores a local placement and works out world values from it on demand. A change marks the
 * transform and everything below it as stale. The next read of a world value rebuilds the matrix
 * and rotation, parents first, and raises the version. Watchers are told when a transform turns
 * stale, so they hear nothing more until a read has made it fresh again. World setters convert
 * their value through the parent and then take the same path as the local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Guard.h"
#include "engine/core/Type.h"

namespace engine {

void Transform::Describe(Type<Transform>& type)
{
    type.Shorthand("position", &Transform::SetLocalPosition)
        .Shorthand("rotation", &Transform::SetLocalRotation)
        .Shorthand("scale", &Transform::SetLocalScale);
}

Vector3 Transform::LocalEulerAngles() const
{
    return ToEuler(LocalRotation());
}

void Transform::SetLocalPosition(const Vector3& position)
{
    SetLocalPlacement(position, LocalRotation(), LocalScale());
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    SetLocalPlacement(LocalPosition(), rotation, LocalScale());
}

void Transform::SetLocalScale(const Vector3& scale)
{
    SetLocalPlacement(LocalPosition(), LocalRotation(), scale);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees)
{
    SetLocalRotation(FromEuler(degrees));
}

void Transform::SetLocalPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
{
    // Settles a followed pose first, so that the comparison sees up-to-date fields. Equal values
    // then return early, which keeps the world values fresh and the watchers quiet.
    Settled();
    if (position == _localPosition && rotation == _localRotation && scale == _localScale)
        return;
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    Invalidate();
}

Vector3 Transform::Position() const
{
    return LocalToWorld()[3];
}

Quaternion Transform::Rotation() const
{
    Refresh();
    return _rotation;
}

Vector3 Transform::EulerAngles() const
{
    return ToEuler(Rotation());
}

Vector3 Transform::WorldScale() const
{
    // Settles a pose that is due before `_localScale` is read directly. It also counts as a read,
    // so the next change is announced.
    Refresh();
    const Transform* const parent = ParentTransform();
    return parent ? parent->WorldScale() * _localScale : _localScale;
}

void Transform::SetPosition(const Vector3& position)
{
    const Transform* const parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation)
{
    const Transform* const parent = ParentTransform();
    // Takes the parent's rotation out of the world rotation. Normalizing keeps rounding errors
    // from growing over repeated calls.
    SetLocalRotation(parent ? Normalized(Inverse(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees)
{
    SetRotation(FromEuler(degrees));
}

Vector3 Transform::Forward() const
{
    return TransformDirection(Axis::Forward);
}

Vector3 Transform::Right() const
{
    return TransformDirection(Axis::Right);
}

Vector3 Transform::Up() const
{
    return TransformDirection(Axis::Up);
}

void Transform::LookAt(const Vector3& target, const Vector3& up)
{
    // A target at this very position gives no direction, and the rotation stays as it is.
    if (const Vector3 direction = Normalized(target - Position()); direction != Vector3())
        SetRotation(LookRotation(direction, up));
}

const Matrix4& Transform::LocalToWorld() const
{
    Refresh();
    return _localToWorld;
}

Matrix4 Transform::WorldToLocal() const
{
    // Something scaled to nothing has no inverse: every point maps to its origin.
    const Matrix4& matrix = LocalToWorld();
    // One flattened axis is enough: an unrotated scale of (1, 0, 1) has the determinant 0.
    return glm::determinant(glm::mat3(matrix)) == 0 ? Compose({}, NoRotation, {}) : Inverse(matrix);
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    return MultiplyPoint(LocalToWorld(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    return MultiplyPoint(WorldToLocal(), world);
}

Vector3 Transform::TransformDirection(const Vector3& local) const
{
    // Only rotates, so neither position nor scale affects the result.
    return Rotation() * local;
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const
{
    return Inverse(Rotation()) * world;
}

std::uint32_t Transform::Version() const
{
    // Turns a pending change into a new number. Several moves without a read in between raise it
    // by one.
    Refresh();
    return _version;
}

void Transform::Watch(Component& watcher)
{
    // Drops dead entries and an earlier one for the same watcher, so watching twice still brings
    // one call.
    std::erase_if(_watchers, [&](const Ref<Component>& known) { return !known || known == &watcher; });
    _watchers.emplace_back(watcher);
    // A stale transform announces nothing, so without this the new watcher could miss the next
    // change.
    Refresh();
}

void Transform::Unwatch(Component& watcher)
{
    std::erase(_watchers, &watcher);
}

void Transform::StopFollowing(const PendingPose& pose)
{
    // A pose that has since been replaced must not detach its successor.
    if (_pose == &pose)
        _pose = nullptr;
}

const Transform* Transform::ParentTransform() const
{
    const SceneObject* const parent = GetSceneObject().Parent();
    return parent ? parent->_transform : nullptr;
}

void Transform::Invalidate()
{
    // Everything below a stale transform is stale already.
    if (std::exchange(_stale, true))
        return;
    for (const std::unique_ptr<SceneObject>& child : GetSceneObject()._children)
        child->_transform->Invalidate();
    // By index: a watcher that is told may start or stop watching others.
    for (std::size_t i = 0; i < _watchers.size(); ++i) { // NOLINT(modernize-loop-convert)
        // A watcher that is inactive or disabled is passed over.
        if (Component* const watcher = _watchers[i].Get(); watcher && watcher->IsActiveAndEnabled())
            Guarded(watcher, "OnTransformChanged", [watcher] { watcher->OnTransformChanged(); });
    }
}

void Transform::Refresh() const
{
    if (!_stale)
        return;
    // The accessors settle a followed pose; after them the fields can be read directly.
    _localToWorld = Compose(LocalPosition(), LocalRotation(), LocalScale());
    _rotation = _localRotation;
    // Asking for the parent's matrix refreshes the parent first, and so on up to the top. Only
    // then is its `_rotation` current, and no fresh transform is left below a stale one.
    if (const Transform* const parent = ParentTransform()) {
        _localToWorld = parent->LocalToWorld() * _localToWorld;
        _rotation = parent->_rotation * _rotation;
    }
    _stale = false;
    ++_version;
}

} // namespace engine
