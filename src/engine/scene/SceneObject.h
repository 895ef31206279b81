#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeFwd.h"
#include "engine/core/Wanted.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Transform;

enum class Search { ActiveOnly, IncludeInactive };

/// Which of an object's placements stays as it is when the object gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named place in the scene's tree that carries a `Transform` and other components. See `Scene` for making one.
class SceneObject final : public Object {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    static void Describe(Type<SceneObject>& type);

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// "Root/Child/This".
    std::string Path() const;
    std::string Whereabouts() const override { return Path(); }

    bool ActiveSelf() const { return _activeSelf; }
    /// Never true inside a template.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }

    /// Null for a root.
    SceneObject* Parent() const { return _parent && !_parent->IsHolder() ? _parent : nullptr; }
    /// Becomes the last child, or with null the last root. Throws when `parent` lies below this object.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPlacement);
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    /// A copy, so that the caller may change the tree while walking it.
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows a path of child names, active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of this name anywhere below, depth first.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// On an active object the component is created and enabled before this returns.
    template<class T>
    Ref<T> AddComponent()
    {
        T* const component = new T();
        Attach(component);
        return component;
    }

    Ref<Component> AddComponent(const TypeInfo& type);

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// In all of these `T` may be an interface.
    template<class T>
    Ref<T> GetComponent() const
    {
        return ObjectCast<T>(FindComponent(Wanted::Of<T>()));
    }

    /// Looks at this object, then at those above it.
    template<class T>
    Ref<T> GetComponentInParent() const
    {
        return ObjectCast<T>(FindComponentAbove(Wanted::Of<T>()));
    }

    /// Looks at this object, then depth first at those below it.
    template<class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        return ObjectCast<T>(FindComponentBelow(Wanted::Of<T>(), search));
    }

    template<class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return RefsTo<T>(FindComponents(Wanted::Of<T>()));
    }

    template<class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        return RefsTo<T>(FindComponentsBelow(Wanted::Of<T>(), search));
    }

    Object* FindComponent(Wanted wanted) const;

private:
    friend class Lifecycle;
    friend class Transform;

    explicit SceneObject(std::string name);

    /// A holder is the hidden parent of the scene's roots or of a template's root.
    bool IsHolder() const { return _isHolder; }

    void Attach(Component* component);
    void CollectComponents(Wanted wanted, std::vector<Object*>& found) const;
    void CollectComponentsBelow(Wanted wanted, Search search, std::vector<Object*>& found) const;
    Object* FindComponentAbove(Wanted wanted) const;
    Object* FindComponentBelow(Wanted wanted, Search search) const;
    std::vector<Object*> FindComponents(Wanted wanted) const;
    std::vector<Object*> FindComponentsBelow(Wanted wanted, Search search) const;

    template<class T>
    static std::vector<Ref<T>> RefsTo(const std::vector<Object*>& objects)
    {
        std::vector<Ref<T>> refs;
        refs.reserve(objects.size());
        for (Object* object : objects)
            refs.emplace_back(ObjectCast<T>(object));
        return refs;
    }

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isHolder = false;
    bool _dying = false;
    SceneObject* _parent = nullptr;
    /// While active: the index's list of the active objects of this name, and this one's place in it.
    std::vector<SceneObject*>* _namesakes = nullptr;
    std::size_t _namesakeSlot = 0;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

} // namespace engine
