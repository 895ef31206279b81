#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <concepts>

namespace engine {

class Template;

/// The one running scene.
class Scene {
public:
    /// Of the scene that was loaded last.
    static const std::string& Name();

    /// At the end of this frame, replaces all objects by those of "Scenes/<name>.scene.json". When that file is missing
    /// or damaged, it is an error and the running scene stays.
    static void Load(std::string name);

    /// Makes an empty object, as the last child of `parent` or as the last root.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// In their order, without those kept across loads.
    static std::vector<Ref<SceneObject>> Roots();

    /// An active object by its name or the end of its path; a leading "/" makes the path start at a root.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    template<class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : AllRoots()) {
            if (search == Search::IncludeInactive || root->ActiveSelf()) {
                for (Ref<T>& component : root->GetComponentsInChildren<T>(search))
                    found.push_back(std::move(component));
            }
        }
        return found;
    }

    template<class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly)
    {
        const std::vector<Ref<T>> found = FindAll<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// `Roots`, followed by those kept across loads.
    static std::vector<Ref<SceneObject>> AllRoots();

    /// Makes the object a root that `Load` leaves alone.
    static void KeepAcrossLoads(SceneObject& object);

    // The frame's steps, in their order.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunGUIPass();
    static void RunDestruction();
    static void RunRequestedLoad();

    /// Destroys every object, also those kept across loads.
    static void Reset();
};

/// Copies a template's root, or any other object, with all that is below it. The copy has the original's name, local
/// placement and authored fields; references within the original lead to the same places within the copy.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = nullptr);
Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent = nullptr);

/// As above, placed in the world before any callback runs.
Ref<SceneObject> Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             const Ref<SceneObject>& parent = nullptr);
Ref<SceneObject> Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                             const Ref<SceneObject>& parent = nullptr);

/// Copies the component's whole object and answers the copy's `T`.
template<std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<SceneObject> parent = nullptr)
{
    return Instantiate(original.GetSceneObject(), parent)->template GetComponent<T>();
}

/// Destroys a scene object or a component at the end of the frame, or of the first frame after `delaySeconds` of
/// scaled time. Until then it lives as before. Null is passed over.
void Destroy(Ref<Object> target, float delaySeconds = 0);

/// Destroys it now. Its memory still lasts until the end of the frame, so `this` stays valid in a running callback.
void DestroyImmediate(const Ref<Object>& target);

} // namespace engine
