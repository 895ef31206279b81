#pragma once

#include "engine/core/ActiveList.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeFwd.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <cstddef>
#include <new>

namespace engine {

class Transform;

/// A piece of behaviour on a scene object.
///
/// `OnCreate` and `OnEnable` run inside the instantiation or activation that first makes the object active; `Start`
/// runs later, before the first `Update`. `OnDisable` precedes `OnDestroy`, and `OnDestroy` comes only after an
/// `OnCreate`. A failure in any of them is logged and costs that one call.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Components of a size lie side by side, so that a frame's passes over them read memory in order.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

    /// A component whose `Describe` names no base extends this class.
    using FamilyRoot = Component;
    static void Describe(Type<Component>& type);

    /// Not yet known inside the constructor.
    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const std::string& Name() const { return _object->Name(); }
    std::string Whereabouts() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    template<class T>
    Ref<T> GetComponent() const
    {
        return _object->GetComponent<T>();
    }

    template<class T>
    Ref<T> GetComponentInParent() const
    {
        return _object->GetComponentInParent<T>();
    }

    template<class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        return _object->GetComponentInChildren<T>(search);
    }

    /// Runs the routine up to its first wait. It dies when the object is deactivated or this component destroyed, but
    /// not when the component is only disabled. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A clip has written one of the described fields, behind the back of its setter.
    virtual void OnFieldAnimated() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// This object or one above it has a new parent. Like the next two, it reaches only running components.
    virtual void OnParentChanged() {}
    /// A child has come, gone or changed its place.
    virtual void OnChildrenChanged() {}
    /// See `Transform::Watch`. It should only take a note.
    virtual void OnTransformChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;

    // These three are private because each takes the component off its list: who does not override them pays for
    // one call, and no more.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGUI();

    enum class Stage : std::uint8_t { Fresh, Creating, Created, Started, Destroying };

    /// The component's place in one of the passes that a frame makes over components.
    struct PassSlot {
        ListSlot slot;
        bool wanted = true;
    };

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _running = false;
    Stage _stage = Stage::Fresh;
    PassSlot _update;
    PassSlot _lateUpdate;
    PassSlot _gui;
    std::vector<RoutineHandle> _routines;
};

} // namespace engine
