/*
 * Implements a node of the scene's tree, which owns its components and its children and is
 * searched through them. Changes that reach beyond the node, such as those of name, activity and
 * parent, are passed to `Lifecycle`. The `_parent` field may lead to a hidden holder while
 * `Parent` answers null for a root, so walks over `_parent` include the holder and walks over
 * `Parent` end at the root.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Scalar.h"
#include "engine/core/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

// The component list owns the transform, as its first element; `_transform` is only a shortcut to
// it.
SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(new Transform())
{
    _transform->_object = this;
    _components.emplace_back(_transform);
}

SceneObject::~SceneObject()
{
    // The scene deactivates what it destroys first; this is for one that dies active all the same.
    Lifecycle::Unindex(*this);
}

void SceneObject::Describe(Type<SceneObject>& type)
{
    type.Operation("SetActive", &SceneObject::SetActive)
        .Operation("SetAsFirstSibling", &SceneObject::SetAsFirstSibling)
        .Operation("SetAsLastSibling", &SceneObject::SetAsLastSibling);
}

void SceneObject::SetName(std::string name)
{
    // An active object is listed under its name in an index, so the name cannot simply be
    // assigned.
    Lifecycle::Rename(*this, std::move(name));
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::Count)
        throw std::out_of_range("there is no layer " + std::to_string(layer));
    _layer = layer;
}

std::string SceneObject::Path() const
{
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active)
{
    // Acts only on a real change, and the new value is in place before the activity is worked out
    // again.
    if (std::exchange(_activeSelf, active) != active)
        Lifecycle::RefreshActivity(*this);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep)
{
    // A call with the present parent changes nothing, not even the order among siblings; the same
    // goes for null on a root.
    if (_dying || parent == Parent())
        return;
    // `IsWithin` also holds for the object itself, so this refuses both itself and its descendants
    // as parent, either of which would close the tree into a ring.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be moved below itself");
    Lifecycle::Reparent(*this, parent ? *parent : Lifecycle::SceneHolder(), keep);
}

// Follows `_parent`, so a holder counts as an ancestor too; `Scene::Find` relies on this to tell
// kept objects from the scene's.
bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    const SceneObject* object = this;
    while (object && object != &ancestor)
        object = object->_parent;
    return object != nullptr;
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *_children[static_cast<std::size_t>(index)];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const std::unique_ptr<SceneObject>& child : _children)
        children.emplace_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const std::unique_ptr<SceneObject>& child : _children) {
        // Siblings may share a name. When the first "A" has no child "B", the search for "A/B"
        // goes on with the next "A".
        if (child->_name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    for (const std::unique_ptr<SceneObject>& child : _children) {
        if (child->_name == name)
            return child.get();
        if (Ref<SceneObject> found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const
{
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    // A linear search. Roots have an index as well, since their holder is their `_parent`.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    // Any index is accepted and brought into range, so -5 means the first place and a huge one the
    // last.
    const auto to = _parent->_children.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to)
        return;
    // Rotating shifts only the siblings between the two places. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    Lifecycle::NotifyChildrenChanged(*_parent);
}

void SceneObject::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type)
{
    // A second transform is refused because each object has had its own since construction.
    if (!type.IsA(TypeOf<Component>()) || &type == &TypeOf<Transform>())
        throw ContentError("a " + type.Name() + " cannot be added to an object");
    // Ownership is let go here and taken up by the component list in `Attach`.
    auto* const component = static_cast<Component*>(type.Create().release());
    Attach(component);
    return component;
}

void SceneObject::Attach(Component* component)
{
    component->_object = this;
    _components.emplace_back(component);
    // Comes last, so that whatever it runs finds the component with its object set and in the
    // list.
    Lifecycle::Reconcile(*component);
}

Object* SceneObject::FindComponent(Wanted wanted) const
{
    for (const std::unique_ptr<Component>& component : _components) {
        if (wanted.accepts(*component))
            return component.get();
    }
    return nullptr;
}

// Ends at the root, as `Parent` hides the holder. Whether the objects on the way are active plays
// no part.
Object* SceneObject::FindComponentAbove(Wanted wanted) const
{
    for (const SceneObject* object = this; object; object = object->Parent()) {
        if (Object* const found = object->FindComponent(wanted))
            return found;
    }
    return nullptr;
}

// The object it starts from is searched even when inactive; `search` matters only for those below.
Object* SceneObject::FindComponentBelow(Wanted wanted, Search search) const
{
    if (Object* const own = FindComponent(wanted))
        return own;
    for (const std::unique_ptr<SceneObject>& child : _children) {
        // Tests the child's own switch and not `ActiveInHierarchy`, which is never true in a
        // template; thus the search works there too.
        if (!child->_activeSelf && search == Search::ActiveOnly)
            continue;
        if (Object* const found = child->FindComponentBelow(wanted, search))
            return found;
    }
    return nullptr;
}

void SceneObject::CollectComponents(Wanted wanted, std::vector<Object*>& found) const
{
    for (const std::unique_ptr<Component>& component : _components) {
        if (wanted.accepts(*component))
            found.push_back(component.get());
    }
}

// Collects in the order in which `FindComponentBelow` searches, and skips the same children, so
// the first entry is what that method would answer.
void SceneObject::CollectComponentsBelow(Wanted wanted, Search search, std::vector<Object*>& found) const
{
    CollectComponents(wanted, found);
    for (const std::unique_ptr<SceneObject>& child : _children) {
        if (child->_activeSelf || search == Search::IncludeInactive)
            child->CollectComponentsBelow(wanted, search, found);
    }
}

std::vector<Object*> SceneObject::FindComponents(Wanted wanted) const
{
    std::vector<Object*> found;
    CollectComponents(wanted, found);
    return found;
}

std::vector<Object*> SceneObject::FindComponentsBelow(Wanted wanted, Search search) const
{
    std::vector<Object*> found;
    CollectComponentsBelow(wanted, search, found);
    return found;
}

} // namespace engine
