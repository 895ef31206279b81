#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Prelude.h"

#include <initializer_list>

namespace engine {
class Collider;
}

namespace Zelk {

class EntityComponent;
class Node;
struct PathCell;

/// Operations on texts, and the scene queries that scripts and characters share.
class GameUtils {
public:
    /// In a script's object name, the player together with the team mates.
    static constexpr std::string_view TeamMarker = "__PLAYER_AND_TEAM";

    /// Replaces each "$NAME$" by a value of the game, or by a keyword of `storage` or else of the player. Inserted
    /// values are expanded in turn; a text that would never stop growing is given back as far as it got, once a
    /// warning has said so.
    static std::string ParseValue(const Ref<EntityComponent>& storage, std::string_view text);
    /// Turns the bracket markup of dialogs and logs into rich text. The brackets of a coloured span stay visible.
    static std::string ToStyleText(std::string_view phrase);
    static bool IsTeam(std::string_view text) { return text == TeamMarker; }

    /// Truncates toward zero.
    static int IntPercent(int value, int percent);
    /// From "rrggbb…"; opaque. Digits that are missing or no hexadecimal read as 0.
    static Color HexToColor(std::string_view hex);
    /// Coloured by how the value compares with its initial value; plain when equal.
    static std::string GetColorValue(int value, int initial, std::string_view postive, std::string_view negative);
    /// Signed: "+3" in the positive colour, "-3" in the negative one, "0" plain.
    static std::string GetColorModifier(int value, std::string_view postive, std::string_view negative);
    static std::string GetColorInt(int value, std::string_view color);

    /// A root of that name, else an active object, else whatever lies at that path below a root.
    static Ref<SceneObject> FindHierarchicalSceneObject(std::string_view name);

    /// The uppermost components of that class in the active scene, depth first, leaving out the objects named in
    /// `ignore` and all below them.
    template<class T>
    static std::vector<Ref<T>> FindAllComponentsInObjects(std::initializer_list<std::string_view> ignore)
    {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : engine::Scene::Roots())
            CollectUppermost(*root, ignore, found);
        return found;
    }

    /// Its own entity component, else the one that its `ProxyComponent` leads to.
    static Ref<EntityComponent> GetEntityFromObject(const SceneObject* object);
    /// Destroys the children, last first, and detaches them at once.
    static void DestroyChildren(Transform& transform);
    /// Those of the object itself, then all on it and below it; so the object's own come twice.
    static std::vector<Ref<engine::Collider>> GetColliders(const engine::Component& target);

    /// The walkable cells of a rectangle of the grid, from and to inclusive, that are not locked for the owner.
    static std::vector<Node*> GetNodesWalkableInBox(const PathCell& from, const PathCell& to, int ownerPathId);
    /// The cells from which a character can use the object: its place points, or else the cells around its colliders.
    /// A cell may come more than once.
    static std::vector<Node*> GetInteractiveEntityWalkableNodes(const EntityComponent& target, int ownerPathID,
                                                                float addDist);

private:
    static Ref<SceneObject> InternalFindSceneObject(std::string_view name);

    template<class T>
    static void CollectUppermost(const SceneObject& object, std::initializer_list<std::string_view> ignore,
                                 std::vector<Ref<T>>& found)
    {
        for (const std::string_view name : ignore) {
            if (object.Name() == name)
                return;
        }
        if (const Ref<T> component = object.GetComponent<T>()) {
            found.push_back(component);
            return;
        }
        for (const Ref<SceneObject>& child : object.Children())
            CollectUppermost(*child, ignore, found);
    }
};

} // namespace Zelk
