#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/PendingPose.h"

namespace engine {

/// Where a scene object is. World values are worked out when they are asked for.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    const Vector3& LocalPosition() const { return Settled()._localPosition; }
    const Quaternion& LocalRotation() const { return Settled()._localRotation; }
    const Vector3& LocalScale() const { return Settled()._localScale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPlacement(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    /// Exact unless a rotated child sits in an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void LookAt(const Vector3& target, const Vector3& up = {0, 1, 0});

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    /// Differs from its last reading whenever the world placement may have changed since.
    std::uint32_t Version() const;

    /// Calls the watcher's `OnTransformChanged` when the world placement changes. After one call there is no other
    /// until someone has read a world value, so a run of moves costs one call.
    void Watch(Component& watcher);
    void Unwatch(Component& watcher);

    /// The pose must stop this before it goes.
    void Follow(PendingPose& pose) { _pose = &pose; }
    void StopFollowing(const PendingPose& pose);
    void NotePoseDue() { Invalidate(); }

private:
    friend class Lifecycle;
    friend class SceneObject;

    const Transform& Settled() const
    {
        if (_pose)
            _pose->Settle();
        return *this;
    }

    const Transform* ParentTransform() const;
    void Invalidate();
    void Refresh() const;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};

    mutable Matrix4 _localToWorld{1};
    mutable Quaternion _rotation{1, 0, 0, 0};
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;
    std::vector<Ref<Component>> _watchers;
    PendingPose* _pose = nullptr;
};

} // namespace engine
