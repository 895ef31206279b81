/*
 * Keeps the tree of objects, their activity and the callbacks of their components in step. A
 * change of parent, flag or life first updates the tree; `SpreadActivity` then carries the active
 * flag downwards and gathers the components concerned, and `Reconcile` gives each the callbacks it
 * is due. Components that begin to run wait for `RunStarts`, which moves them into the frame's
 * passes. Destroyed objects and components are unlinked at once but stay in memory, in the shared
 * state, until `FreeDestroyed`.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Guard.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

struct Lifecycle::State {
    std::unique_ptr<SceneObject> scene = MakeActiveHolder();
    std::unique_ptr<SceneObject> kept = MakeActiveHolder();
    std::vector<Ref<Component>> awaitingStart;
    Pass update{"Update", &Component::_update, {}};
    Pass lateUpdate{"LateUpdate", &Component::_lateUpdate, {}};
    Pass gui{"OnGUI", &Component::_gui, {}};
    std::array<Pass*, 3> passes{&update, &lateUpdate, &gui};
    std::vector<std::unique_ptr<Object>> destroyed;
    NameIndex activeByName;

    static std::unique_ptr<SceneObject> MakeActiveHolder()
    {
        // The flag is set by hand, because `SpreadActivity` finds an object without a parent
        // inactive. A plain template holder keeps it false, and so everything below that stays
        // dormant.
        std::unique_ptr<SceneObject> holder = MakeTemplateHolder();
        holder->_activeInHierarchy = true;
        return holder;
    }

    template<class Call>
    static void Run(Pass& pass, Call call)
    {
        pass.components.ForEach(
            [&](Component& component) { Guarded(&component, pass.name, [&] { call(component); }); });
    }
};

namespace {

// The item must be in the list, for the result of the search is used unchecked.
template<class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item)
{
    // From the back, because lists are mostly emptied from there.
    const auto place =
        std::find_if(list.rbegin(), list.rend(), [&](const auto& listed) { return listed.get() == &item; });
    std::unique_ptr<T> taken = std::move(*place);
    // A reverse iterator's `base` lies one past its element. For the last of three, `place.base()`
    // is index 3 and `next(place).base()` is index 2, the element itself.
    list.erase(std::next(place).base());
    return taken;
}

/// A list borrowed for one operation and given back for the next. Activating, moving or copying a row of a list, and
/// all that its callbacks do within that, then allocates no list once the lists have grown.
template<class T>
class BorrowedList {
public:
    BorrowedList()
    {
        std::vector<std::vector<T>>& spare = Spare();
        if (!spare.empty()) {
            // The list leaves the spares while it is in use, so an operation nested in a callback
            // gets another one.
            _list = std::move(spare.back());
            spare.pop_back();
        }
    }

    ~BorrowedList()
    {
        // Clearing keeps the capacity, which is what the next borrower gains.
        _list.clear();
        Spare().push_back(std::move(_list));
    }

    BorrowedList(const BorrowedList&) = delete;
    BorrowedList& operator=(const BorrowedList&) = delete;

    std::vector<T>& List() { return _list; }

private:
    /// Never destroyed, like the scene's state.
    static std::vector<std::vector<T>>& Spare()
    {
        static std::vector<std::vector<T>>& spare = *new std::vector<std::vector<T>>();
        return spare;
    }

    std::vector<T> _list;
};

} // namespace

/// Never destroyed: a scene that is still there at exit gets no callbacks from a half-dismantled process.
Lifecycle::State& Lifecycle::TheState()
{
    static State& state = *new State();
    return state;
}

SceneObject& Lifecycle::SceneHolder()
{
    return *TheState().scene;
}

SceneObject& Lifecycle::KeptHolder()
{
    return *TheState().kept;
}

Lifecycle::NameIndex& Lifecycle::ActiveByName()
{
    return TheState().activeByName;
}

// The object must not be in the index yet. The pointer to the list stays valid as the map grows,
// because an `unordered_map` does not move its elements on rehashing, and no list is ever erased.
void Lifecycle::Index(SceneObject& object)
{
    NameIndex& index = ActiveByName();
    auto named = index.find(std::string_view(object._name));
    if (named == index.end())
        named = index.emplace(object._name, std::vector<SceneObject*>()).first;
    object._namesakes = &named->second;
    object._namesakeSlot = named->second.size();
    named->second.push_back(&object);
}

void Lifecycle::Unindex(SceneObject& object)
{
    // The last namesake fills the gap, so nothing is searched or shifted. Taking A out of [A, B,
    // C] puts C into slot 0 and leaves [C, B]. An object that is itself the last is written over
    // itself and popped. A second call finds null and does nothing.
    std::vector<SceneObject*>* const namesakes = std::exchange(object._namesakes, nullptr);
    if (!namesakes)
        return;
    SceneObject* const last = namesakes->back();
    (*namesakes)[object._namesakeSlot] = last;
    last->_namesakeSlot = object._namesakeSlot;
    namesakes->pop_back();
}

void Lifecycle::Rename(SceneObject& object, std::string name)
{
    // Only active objects are indexed, so a dormant one must not enter the index through a change
    // of name.
    const bool indexed = object._namesakes != nullptr;
    Unindex(object);
    object._name = std::move(name);
    if (indexed)
        Index(object);
}

std::unique_ptr<SceneObject> Lifecycle::MakeTemplateHolder()
{
    std::unique_ptr<SceneObject> holder = MakeObject("");
    holder->_isHolder = true;
    return holder;
}

std::unique_ptr<SceneObject> Lifecycle::MakeObject(std::string name)
{
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

// Does not touch activity. The object keeps its old flag until `SpreadActivity` compares it with
// the new parent.
void Lifecycle::Link(std::unique_ptr<SceneObject> object, SceneObject& parent)
{
    object->_parent = &parent;
    object->_transform->Invalidate();
    parent._children.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Lifecycle::Unlink(SceneObject& object)
{
    // The object must have a parent. Its pointer is cleared first, and ownership passes to the
    // caller.
    return TakeOut(std::exchange(object._parent, nullptr)->_children, object);
}

SceneObject& Lifecycle::AddDormantChild(SceneObject& parent, std::string name)
{
    Link(MakeObject(std::move(name)), parent);
    return *parent._children.back();
}

SceneObject& Lifecycle::AddDormantCopy(SceneObject& parent, const SceneObject& original)
{
    // Linked only when complete, because `parent` may lie inside the original.
    std::unique_ptr<SceneObject> copy = MakeObject(original._name);
    // If copying throws, the half-made copy is dropped and `parent` has not changed.
    CopyInto(original, *copy);
    Link(std::move(copy), parent);
    return *parent._children.back();
}

// The first half of a copy: it builds all objects and components and notes each beside its
// original, but leaves the described fields to `CopyInto`.
void Lifecycle::CopyShape(const SceneObject& original, SceneObject& copy, std::vector<CopiedPart>& parts)
{
    const Transform& placement = original.GetTransform();
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._transform->SetLocalPlacement(placement.LocalPosition(), placement.LocalRotation(), placement.LocalScale());
    // Both classes are final, so their descriptions need no look-up by the object.
    parts.push_back({&original, &copy, &TypeOf<SceneObject>()});
    parts.push_back({&placement, copy._transform, &TypeOf<Transform>()});

    copy._components.reserve(original._components.size());
    copy._children.reserve(original._children.size());
    for (const std::unique_ptr<Component>& component : original._components) {
        // The copy was made with a transform of its own, which has already been paired above.
        if (component.get() == &placement)
            continue;
        const TypeInfo* const type = Types::Of(*component);
        if (!type)
            throw std::logic_error(component->Whereabouts() + " cannot be copied: its class is not registered");
        parts.push_back({component.get(), copy.AddComponent(*type).Get(), type});
    }
    for (const std::unique_ptr<SceneObject>& child : original._children)
        CopyShape(*child, AddDormantChild(copy, child->_name), parts);
}

// Fields are copied only after the whole shape exists. A component may refer to an object that
// comes later in the tree, and remapping can turn that into a reference to its copy only if the
// pair is already known.
void Lifecycle::CopyInto(const SceneObject& original, SceneObject& copy)
{
    BorrowedList<CopiedPart> borrowedParts;
    std::vector<CopiedPart>& parts = borrowedParts.List();
    CopyShape(original, copy, parts);

    BorrowedList<Remapping::Pair> borrowedPairs;
    std::vector<Remapping::Pair>& pairs = borrowedPairs.List();
    pairs.reserve(parts.size());
    for (const CopiedPart& part : parts)
        pairs.emplace_back(part.original, part.copy);
    const Remapping remapping(pairs);
    for (const CopiedPart& part : parts) {
        // `dynamic_cast` to a void pointer gives the address of the complete object, which may
        // differ from that of its `Object` part.
        part.type->CopyFields(dynamic_cast<const void*>(part.original), dynamic_cast<void*>(part.copy));
        part.type->RemapFields(dynamic_cast<void*>(part.copy), remapping);
    }
}

void Lifecycle::Awaken(SceneObject& object)
{
    // Noted beforehand, because a callback may move or destroy the object.
    SceneObject* const parent = object._parent;
    RefreshActivity(object);
    if (parent)
        NotifyChildrenChanged(*parent);
}

void Lifecycle::BecomeRoots(const SceneObject& top)
{
    // Copying all roots under one temporary parent lets references from one root to another be
    // remapped. That parent is never active, and it goes at the end of the call with whatever
    // components it got from `top`.
    const std::unique_ptr<SceneObject> copy = MakeObject("");
    CopyInto(top, *copy);

    std::vector<Component*> concerned;
    for (std::unique_ptr<SceneObject>& root : std::exchange(copy->_children, {})) {
        Link(std::move(root), SceneHolder());
        // Only flags change in this loop. Callbacks wait until the last root is linked.
        SpreadActivity(*SceneHolder()._children.back(), concerned);
    }
    for (Component* component : concerned)
        Reconcile(*component);
}

// Sets flags and the name index, and calls no component. An object is active if its own flag is
// set, it is not dying and its parent is active.
void Lifecycle::SpreadActivity(SceneObject& object, std::vector<Component*>& concerned)
{
    const bool active = object._activeSelf && !object._dying && object._parent && object._parent->_activeInHierarchy;
    // The children depend on this object's flag alone and on their own, so when it has not changed
    // there is nothing to pass on.
    if (active == object._activeInHierarchy)
        return;

    object._activeInHierarchy = active;
    if (active)
        Index(object);
    else
        Unindex(object);
    for (const std::unique_ptr<Component>& component : object._components) {
        if (component.get() != object._transform)
            concerned.push_back(component.get());
    }
    for (const std::unique_ptr<SceneObject>& child : object._children)
        SpreadActivity(*child, concerned);
}

void Lifecycle::RefreshActivity(SceneObject& object)
{
    BorrowedList<Component*> borrowed;
    std::vector<Component*>& concerned = borrowed.List();
    SpreadActivity(object, concerned);
    // Routines end with the object's activity, not with a component's enabled flag, which is why
    // this is done here and not in `Reconcile`. They are stopped before the first callback.
    if (!object._activeInHierarchy) {
        for (Component* component : concerned)
            component->StopAllRoutines();
    }
    for (Component* component : concerned)
        Reconcile(*component);
}

// May be called at any time, also from within the callbacks it makes. If nothing has changed since
// the last call, it does nothing.
void Lifecycle::Reconcile(Component& component)
{
    using Stage = Component::Stage;
    const SceneObject& object = *component._object;

    if (component._stage == Stage::Fresh && object._activeInHierarchy) {
        // Set before the call, so that a nested `Reconcile` neither repeats `OnCreate` nor enables
        // the component too early. If `OnCreate` destroys the component, the stage is `Destroying`
        // afterwards and must stay so.
        component._stage = Stage::Creating;
        Guarded(&component, "OnCreate", [&] { component.OnCreate(); });
        if (component._stage == Stage::Creating)
            component._stage = Stage::Created;
    }

    // A component at `Destroying` does not count as existing, so `SayFarewell` gets its
    // `OnDisable` from here.
    const bool exists = component._stage == Stage::Created || component._stage == Stage::Started;
    const bool shouldRun = exists && component._enabled && object._activeInHierarchy;
    if (shouldRun == component._running)
        return;

    // Recorded before the callback, so that a nested call compares with the new state and does not
    // deliver the same callback twice.
    component._running = shouldRun;
    if (!shouldRun) {
        LeavePasses(component);
        Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
        return;
    }
    // The passes are joined before `OnEnable`. If that callback disables the component, the nested
    // call takes it off again; joining afterwards would leave a stopped component in the passes.
    // One that is disabled and enabled again before its start is listed twice, and `RunStarts`
    // skips the second entry by its stage.
    if (component._stage == Stage::Started)
        JoinPasses(component);
    else
        TheState().awaitingStart.emplace_back(component);
    Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::JoinPasses(Component& component)
{
    for (Pass* pass : TheState().passes) {
        if (Component::PassSlot& membership = component.*pass->membership; membership.wanted)
            pass->components.Add(component, membership.slot);
    }
}

void Lifecycle::LeavePasses(Component& component)
{
    for (Pass* pass : TheState().passes)
        pass->components.Remove((component.*pass->membership).slot);
}

// Unlike `LeavePasses`, this lasts: with `wanted` cleared, `JoinPasses` passes the component over
// when it is enabled again.
void Lifecycle::LeaveForGood(Component& component, Component::PassSlot Component::*membership)
{
    (component.*membership).wanted = false;
    (*std::ranges::find(TheState().passes, membership, &Pass::membership))
        ->components.Remove((component.*membership).slot);
}

// Lists an object's own components before those of its children, transforms and inactive objects
// included.
void Lifecycle::CollectComponents(const SceneObject& object, std::vector<Component*>& components)
{
    for (const std::unique_ptr<Component>& component : object._components)
        components.push_back(component.get());
    for (const std::unique_ptr<SceneObject>& child : object._children)
        CollectComponents(*child, components);
}

void Lifecycle::Reparent(SceneObject& object, SceneObject& parent, Keep keep)
{
    Transform& transform = *object._transform;
    // Read before the move, since world values depend on the parent.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.WorldScale();

    SceneObject& oldParent = *object._parent;
    Link(Unlink(object), parent);
    if (keep == Keep::WorldPlacement) {
        const Vector3 parentScale = parent._transform->WorldScale();
        // A world scale of 6 under a parent of scale 2 needs a local scale of 3. With a zero on
        // any axis of the parent there is no such quotient, and the local scale stays as it is.
        const bool canUndoScale = parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0;
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(canUndoScale ? scale / parentScale : transform.LocalScale());
    }

    BorrowedList<Component*> borrowed;
    std::vector<Component*>& moved = borrowed.List();
    // Collected before any callback can alter the tree. Whether a component is running is asked
    // only when its turn comes, so one that the move has just enabled hears `OnParentChanged` too,
    // after its `OnEnable`.
    CollectComponents(object, moved);
    RefreshActivity(object);
    for (Component* component : moved) {
        if (component->_running)
            Guarded(component, "OnParentChanged", [&] { component->OnParentChanged(); });
    }
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
}

void Lifecycle::NotifyChildrenChanged(SceneObject& parent)
{
    // By index: a handler may add components to the parent.
    for (std::size_t i = 0; i < parent._components.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Component& component = *parent._components[i]; component._running)
            Guarded(&component, "OnChildrenChanged", [&] { component.OnChildrenChanged(); });
    }
}

void Lifecycle::SayFarewell(Component& component)
{
    using Stage = Component::Stage;
    // The old stage decides about `OnDestroy`: a `Fresh` component never had its `OnCreate`, and
    // one already at `Destroying` is having its farewell further up the call stack.
    const Stage stage = std::exchange(component._stage, Stage::Destroying);
    Reconcile(component);
    if (stage != Stage::Fresh && stage != Stage::Destroying)
        Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
    // Comes last, to catch routines that the callbacks above have started.
    component.StopAllRoutines();
}

void Lifecycle::ExpireAll(SceneObject& object)
{
    object._dying = true;
    object.Expire();
    for (const std::unique_ptr<Component>& component : object._components)
        component->Expire();
    for (const std::unique_ptr<SceneObject>& child : object._children)
        ExpireAll(*child);
}

void Lifecycle::DestroyNow(SceneObject& object)
{
    // Turns away a nested call for the same object. The flag also makes `SpreadActivity` find the
    // object inactive, so that the refresh below disables the whole tree.
    if (std::exchange(object._dying, true))
        return;
    RefreshActivity(object);

    // A callback may move objects out of the dying tree, which saves them, or into it.
    const auto isOwedFarewell = [&](const Component* component) {
        return component->_stage != Component::Stage::Destroying && component->_object->IsWithin(object);
    };
    std::vector<Component*> components;
    CollectComponents(object, components);
    // Each round collects afresh, because a farewell may have added components or moved objects
    // in. The loop ends once no component in the tree is still owed one.
    while (std::ranges::any_of(components, isOwedFarewell)) {
        for (Component* component : components) {
            if (isOwedFarewell(component))
                SayFarewell(*component);
        }
        components.clear();
        CollectComponents(object, components);
    }

    ExpireAll(object);
    // Read only now, as a callback may have moved the dying object, and before `Unlink` clears it.
    SceneObject& parent = *object._parent;
    TheState().destroyed.push_back(Unlink(object));
    NotifyChildrenChanged(parent);
}

void Lifecycle::DestroyNow(Component& component)
{
    SceneObject& object = *component._object;
    if (&component == object._transform)
        throw std::logic_error("the transform of " + object.Path() + " can only be destroyed with its object");
    if (component._stage == Component::Stage::Destroying)
        return;

    // The component is still among its object's components during its farewell and is taken out
    // afterwards.
    SayFarewell(component);
    component.Expire();
    TheState().destroyed.push_back(TakeOut(object._components, component));
}

void Lifecycle::FreeDestroyed()
{
    // The list is swapped out before it is cleared, so that a destructor which destroys more adds
    // to a fresh list. The loop then frees that as well.
    while (!TheState().destroyed.empty())
        std::exchange(TheState().destroyed, {}).clear();
}

void Lifecycle::RunStarts()
{
    // The list grows while it is walked: what one start creates starts in the same step.
    std::vector<Ref<Component>>& waiting = TheState().awaitingStart;
    for (std::size_t i = 0; i < waiting.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* const component = waiting[i].Get();
        // Entries can be out of date: the component may be gone, disabled or already started. A
        // disabled one loses nothing, since `Reconcile` lists it again when it is enabled.
        if (!component || !component->_running || component->_stage != Component::Stage::Created)
            continue;
        // Stage and passes come before the call. A `Start` that disables its component then takes
        // it off the passes, and enabling it later does not start it again.
        component->_stage = Component::Stage::Started;
        JoinPasses(*component);
        Guarded(component, "Start", [&] { component->Start(); });
    }
    waiting.clear();
}

void Lifecycle::RunUpdates()
{
    // Each component is guarded by itself, so a failure costs one call and not the rest of the
    // pass.
    State::Run(TheState().update, [](Component& component) { component.Update(); });
}

void Lifecycle::RunLateUpdates()
{
    State::Run(TheState().lateUpdate, [](Component& component) { component.LateUpdate(); });
}

void Lifecycle::RunGUIPass()
{
    State::Run(TheState().gui, [](Component& component) { component.OnGUI(); });
}

} // namespace engine
