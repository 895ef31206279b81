/*
 * Holds the state of the running scene and offers the operations on its tree, most of which end in
 * `Lifecycle`. Objects hang below one of two hidden holders: the scene holder, which a load
 * empties, and the kept holder, which it leaves alone. New objects and copies are first added
 * dormant and then awakened. `Load` and `Destroy` only note a request, which `RunRequestedLoad`
 * and `RunDestruction` carry out later.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/TemplateFile.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

struct Doomed {
    Ref<Object> target;
    double due;
};

struct SceneState {
    std::string name;
    // There is room for one request, so a second `Load` before the end of the frame replaces the
    // first.
    std::optional<std::string> requestedLoad;
    std::vector<Doomed> doomed;
};

SceneState state;

SceneObject& OrSceneHolder(const Ref<SceneObject>& parent)
{
    return parent ? *parent : Lifecycle::SceneHolder();
}

// Depth first, testing an object before its children. An inactive child is skipped with all that
// is below it.
template<class Test>
SceneObject* FindActiveBelow(const SceneObject& parent, Test test)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if (!child.ActiveInHierarchy())
            continue;
        if (SceneObject* const found = test(child) ? &child : FindActiveBelow(child, test))
            return found;
    }
    return nullptr;
}

template<class Test>
SceneObject* FindActive(Test test)
{
    SceneObject* const found = FindActiveBelow(Lifecycle::SceneHolder(), test);
    return found ? found : FindActiveBelow(Lifecycle::KeptHolder(), test);
}

// Compares names from the last one upwards. For "/A/B" the object must be called "B"; its parent
// is then tested against "/A", where the slash at 0 demands that "A" be a root.
bool PathEndsWith(const SceneObject& object, std::string_view path)
{
    // Without a slash `npos + 1` wraps to 0, so the whole path is taken as the name.
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    if (slash == 0)
        return !object.Parent();
    return object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, slash));
}

/// Whether `a` comes before `b` in the order in which the tree is walked: the scene before what is kept across loads,
/// a parent before its children, and children in their order.
bool ComesFirst(const SceneObject& a, const SceneObject& b)
{
    const auto line = [](const SceneObject& object) {
        std::vector<const SceneObject*> ancestors;
        for (const SceneObject* at = &object; at; at = at->Parent())
            ancestors.push_back(at);
        std::ranges::reverse(ancestors);
        return ancestors;
    };
    const std::vector<const SceneObject*> first = line(a);
    const std::vector<const SceneObject*> second = line(b);
    // `Parent` hides the holder, so each line begins at a root; `IsWithin` does see the holder and
    // can tell the two trees apart.
    const bool firstKept = first.front()->IsWithin(Lifecycle::KeptHolder());
    if (firstKept != second.front()->IsWithin(Lifecycle::KeptHolder()))
        return !firstKept;
    // The first place where the lines differ holds two siblings, whose order decides: for R, A, X
    // and R, B it is depth 1, so A is compared with B. When one line ends there, that object is an
    // ancestor of the other and comes first.
    const std::size_t depth = static_cast<std::size_t>(std::ranges::mismatch(first, second).in1 - first.begin());
    if (depth == first.size() || depth == second.size())
        return depth == first.size();
    return first[depth]->SiblingIndex() < second[depth]->SiblingIndex();
}

/// Also destroys what the dying objects make on their way out.
void DestroyChildren(SceneObject& holder)
{
    while (holder.ChildCount() > 0) {
        for (const Ref<SceneObject>& root : holder.Children())
            DestroyImmediate(root);
    }
}

} // namespace

const std::string& Scene::Name()
{
    return state.name;
}

void Scene::Load(std::string name)
{
    state.requestedLoad = std::move(name);
}

Ref<SceneObject> Scene::Create(std::string name, const Ref<SceneObject>& parent)
{
    SceneObject& object = Lifecycle::AddDormantChild(OrSceneHolder(parent), std::move(name));
    Lifecycle::Awaken(object);
    return object;
}

std::vector<Ref<SceneObject>> Scene::Roots()
{
    return Lifecycle::SceneHolder().Children();
}

std::vector<Ref<SceneObject>> Scene::AllRoots()
{
    std::vector<Ref<SceneObject>> roots = Roots();
    std::ranges::copy(Lifecycle::KeptHolder().Children(), std::back_inserter(roots));
    return roots;
}

Ref<SceneObject> Scene::Find(std::string_view path)
{
    // The active objects of that name, of which the first in the tree's order is the answer.
    SceneObject* found = nullptr;
    // Only the last name is looked up, "Door" for "Hall/Door"; the rest of the path is checked for
    // each candidate. The costlier comparison of places is made only from the second match on.
    Lifecycle::ForEachActiveNamed(path.substr(path.rfind('/') + 1), [&](SceneObject& named) {
        if (PathEndsWith(named, path) && (!found || ComesFirst(named, *found)))
            found = &named;
        return false;
    });
    return found;
}

// Walks the tree object by object, the scene before what is kept, so its cost grows with the
// number of active objects.
Ref<SceneObject> Scene::FindWithTag(std::string_view tag)
{
    return FindActive([tag](const SceneObject& object) { return object.Tag() == tag; });
}

void Scene::KeepAcrossLoads(SceneObject& object)
{
    if (!object.IsDestroyed())
        Lifecycle::Reparent(object, Lifecycle::KeptHolder(), Keep::WorldPlacement);
}

void Scene::RunStarts()
{
    Lifecycle::RunStarts();
}

void Scene::RunUpdates()
{
    Lifecycle::RunUpdates();
}

void Scene::RunLateUpdates()
{
    Lifecycle::RunLateUpdates();
}

void Scene::RunGUIPass()
{
    Lifecycle::RunGUIPass();
}

void Scene::RunDestruction()
{
    // The list grows while it is walked, since what dies may doom others.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The entry is copied because destroying its target may add to the list and move its
        // elements.
        if (const Doomed entry = state.doomed[i]; entry.target && entry.due <= Time::Now())
            Guarded(entry.target.Get(), "Destroy", [&] { DestroyImmediate(entry.target); });
    }
    // Entries go by their time, not by success, so one whose destruction failed is not tried again
    // in the next frame.
    std::erase_if(state.doomed, [](const Doomed& entry) { return !entry.target || entry.due <= Time::Now(); });
    Lifecycle::FreeDestroyed();
}

void Scene::RunRequestedLoad()
{
    // The request is cleared before it is served. A failed load is thus not repeated, and a load
    // requested while this one runs is kept for the next call.
    const std::optional<std::string> name = std::exchange(state.requestedLoad, std::nullopt);
    if (!name)
        return;
    // Loaded before anything is destroyed, so that on failure the running scene is still whole.
    const Shared<SceneAsset> scene = Assets::Load<SceneAsset>("Scenes/" + *name);
    if (!scene) {
        // A damaged one has been reported already, with the object and field at fault.
        if (!Assets::Exists(fmt::format("Scenes/{}{}", *name, SceneAsset::FileSuffix)))
            Log::Error("The scene \"{}\" cannot be loaded", *name);
        return;
    }

    DestroyChildren(Lifecycle::SceneHolder());
    Lifecycle::FreeDestroyed();
    // Set between the two steps: what the dying objects run still reads the old name, and what the
    // new ones run reads the new name.
    state.name = *name;
    Lifecycle::BecomeRoots(scene->Root());
}

void Scene::Reset()
{
    // Emptying one holder may put new objects below the other, so both are emptied until neither
    // has a root left. The state is cleared last, which also discards loads and destructions
    // requested on the way.
    while (!AllRoots().empty()) {
        DestroyChildren(Lifecycle::SceneHolder());
        DestroyChildren(Lifecycle::KeptHolder());
    }
    Lifecycle::FreeDestroyed();
    state = {};
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent)
{
    SceneObject& copy = Lifecycle::AddDormantCopy(OrSceneHolder(parent), original);
    Lifecycle::Awaken(copy);
    return copy;
}

Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent)
{
    return Instantiate(original.Root(), parent);
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             const Ref<SceneObject>& parent)
{
    SceneObject& copy = Lifecycle::AddDormantCopy(OrSceneHolder(parent), original);
    // The copy is still dormant here. Placing it after `Awaken` would let its callbacks see the
    // original's placement.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    Lifecycle::Awaken(copy);
    return copy;
}

Ref<SceneObject> Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                             const Ref<SceneObject>& parent)
{
    return Instantiate(original.Root(), position, rotation, parent);
}

void Destroy(Ref<Object> target, float delaySeconds)
{
    // With a delay of 2 at time 10 the entry is due at 12 and goes in the first `RunDestruction`
    // at 12 or later. Without a delay it is due at once, so the next run takes it.
    if (target)
        state.doomed.push_back({std::move(target), Time::Now() + delaySeconds});
}

void DestroyImmediate(const Ref<Object>& target)
{
    if (const Ref<SceneObject> object = target.As<SceneObject>())
        Lifecycle::DestroyNow(*object);
    else if (const Ref<Component> component = target.As<Component>())
        Lifecycle::DestroyNow(*component);
    else if (target)
        throw std::logic_error(target->Whereabouts() + " is no scene object or component");
}

} // namespace engine
