#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The scene's inner workings: who is whose parent, and which callback each component is owed.
///
/// Any callback may change anything, so no operation here assumes that it is the only one under way. Each first
/// changes the flags, and then `Reconcile`s the components concerned: that compares what a component has been told
/// with what is true by now, and delivers the difference. Raw pointers are safe throughout, because memory is freed
/// only by `FreeDestroyed`.
class Lifecycle {
public:
    /// The hidden parents of the scene's roots, and of the roots that are kept across loads.
    static SceneObject& SceneHolder();
    static SceneObject& KeptHolder();
    static std::unique_ptr<SceneObject> MakeTemplateHolder();

    /// Adds an object that stays inactive, whatever its own flag says, until `Awaken`.
    static SceneObject& AddDormantChild(SceneObject& parent, std::string name);
    /// Gives a dormant object the components and children of another.
    static void CopyInto(const SceneObject& original, SceneObject& copy);
    /// Makes a dormant child of `parent` that is a copy of `original`.
    static SceneObject& AddDormantCopy(SceneObject& parent, const SceneObject& original);
    static void Awaken(SceneObject& object);
    /// Copies the children of `top` into the scene. All of them are there and active before the first callback.
    static void BecomeRoots(const SceneObject& top);

    static void RefreshActivity(SceneObject& object);
    /// Calls `visit` for every object of the scene, or kept across loads, that is active and has this name, in no
    /// particular order, until it answers true.
    template<class Visit>
    static void ForEachActiveNamed(std::string_view name, Visit visit)
    {
        const auto named = ActiveByName().find(name);
        if (named == ActiveByName().end())
            return;
        for (SceneObject* object : named->second) {
            if (visit(*object))
                return;
        }
    }
    static void Rename(SceneObject& object, std::string name);
    static void Unindex(SceneObject& object);
    static void Reconcile(Component& component);
    static void Reparent(SceneObject& object, SceneObject& parent, Keep keep);
    static void NotifyChildrenChanged(SceneObject& parent);

    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);
    static void FreeDestroyed();

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunGUIPass();

private:
    friend class Component;

    /// One of the callbacks that a frame makes on all components that want it.
    struct Pass {
        const char* name;
        Component::PassSlot Component::*membership;
        ActiveList<Component> components;
    };

    struct State;
    static State& TheState();
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    /// The active objects by their names. Each object knows its list and its place there, so that it leaves the index
    /// at no cost; a list that empties stays for the next object of that name.
    using NameIndex = std::unordered_map<std::string, std::vector<SceneObject*>, NameHash, std::equal_to<>>;
    static NameIndex& ActiveByName();
    static void Index(SceneObject& object);

    static std::unique_ptr<SceneObject> MakeObject(std::string name);
    static void Link(std::unique_ptr<SceneObject> object, SceneObject& parent);
    static std::unique_ptr<SceneObject> Unlink(SceneObject& object);
    /// An object or component of a copy, beside its original and the class whose fields it takes from that.
    struct CopiedPart {
        const Object* original;
        Object* copy;
        const TypeInfo* type;
    };

    static void CopyShape(const SceneObject& original, SceneObject& copy, std::vector<CopiedPart>& parts);

    static void SpreadActivity(SceneObject& object, std::vector<Component*>& concerned);
    static void CollectComponents(const SceneObject& object, std::vector<Component*>& components);
    static void JoinPasses(Component& component);
    static void LeavePasses(Component& component);
    static void LeaveForGood(Component& component, Component::PassSlot Component::*membership);
    static void SayFarewell(Component& component);
    static void ExpireAll(SceneObject& object);
};

} // namespace engine
