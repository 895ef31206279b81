#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

/// Rings nearer than this are not searched for a free cell of a formation.
constexpr int FormationFirstRing = 5;
constexpr int FormationLastRing = 29;
constexpr int ObstacleFixPolls = 5;

/// The owner's name and the point's: "/Door" gives "Owner/Door", "Door" gives "Owner.Door".
std::string OwnerRelativeName(const Ref<SceneObject>& owner, const std::string& pointName)
{
    const std::string ownerName = owner ? owner->Name() : "";
    return pointName.starts_with('/') ? ownerName + pointName : ownerName + "." + pointName;
}

Pathfinder& RequireGrid()
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        throw std::runtime_error("the level has no walk grid");
    return *grid;
}

/// Whether the character stands on the grid cell under the point; a point off the grid is stood on by nobody.
bool StandsOn(const CharacterComponent& character, const SceneObject& point)
{
    const Node* cell = RequireGrid().FindNode(point.GetTransform().Position());
    return cell && character.GetCell() == PathCell{cell->x, cell->y};
}

/// Puts a character at a point at once, facing the way the point faces.
void TeleportTo(CharacterComponent& character, const SceneObject& point)
{
    character.CloseCommunication();
    const engine::Transform& place = point.GetTransform();
    character.Teleport(place.Position(), true, true);
    character.GetTransform().SetRotation(place.Rotation());
    character.InvalidateDestination();
}

/// Puts a character at a marked place without walking.
class CharacterTeleportNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName).WhenPresent("relative", relative);
    }

protected:
    /// The name of the point, or of the group, for this character.
    Ref<SceneObject> LookUp(const CharacterComponent& character) const
    {
        const std::string name =
            relative ? OwnerRelativeName(sceneObject, pointName) : Expand(pointName, &character.GetSceneObject());
        return engine::Scene::Find(name);
    }

    virtual Ref<SceneObject> ChoosePoint(const CharacterComponent& character)
    {
        return RequireFound(LookUp(character), "point");
    }

    Ref<SceneObject> RequireFound(const Ref<SceneObject>& found, std::string_view what) const
    {
        if (!found)
            Fail(fmt::format("there is no {} \"{}\"", what, pointName));
        return found;
    }

    std::string pointName;
    bool relative = false;

private:
    void Start() override
    {
        CharacterComponent& character = RequireCharacterOn(RequireObject());
        TeleportTo(character, *ChoosePoint(character));
    }
};

/// Puts a character at a random point of a group, or at one whose name holds the filter.
class CharacterTeleportRandomNode final : public CharacterTeleportNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterTeleportNode::DescribeKeys(keys);
        keys.WhenPresent("filter", filter);
    }

private:
    Ref<SceneObject> ChoosePoint(const CharacterComponent& character) override
    {
        const Ref<SceneObject> group = RequireFound(LookUp(character), "group");
        if (filter.starts_with('/'))
            filter.erase(0, 1);
        std::vector<Ref<SceneObject>> points;
        for (const Ref<SceneObject>& child : group->Children()) {
            if (filter.empty() || MatchesFilter(child->Name(), filter))
                points.push_back(child);
        }
        if (points.empty())
            Fail(fmt::format(R"(no point of "{}" matches "{}")", pointName, filter));
        return points[static_cast<std::size_t>(Random::Range(0, static_cast<int>(points.size())))];
    }

    std::string filter;
};

/// Yes when the character stands on the cell of the point.
class CharacterIsStayOnPointNode final : public YesNoNode<FindObjectNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName).WhenPresent("relative", relative);
    }

private:
    bool Test() override
    {
        const CharacterComponent& character = RequireCharacterOn(RequireObject());
        const std::string name = relative ? OwnerRelativeName(sceneObject, pointName) : pointName;
        if (name.empty())
            return false;
        return StandsOn(character, *RequireSceneObject(name.starts_with('$') ? Expand(name) : name, "point"));
    }

    std::string pointName;
    bool relative = false;
};

/// Yes when the character stands on the cell of one point of the group, or of the group itself when it has none.
class CharacterIsStayOnOneOfPointNode final : public YesNoNode<FindObjectNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName).WhenPresent("relative", relative).WhenPresent("filter", filter);
    }

private:
    bool Test() override
    {
        const CharacterComponent& character = RequireCharacterOn(RequireObject());
        const std::string name =
            relative ? OwnerRelativeName(sceneObject, pointName) : Expand(pointName, &character.GetSceneObject());
        const Ref<SceneObject> group = RequireSceneObject(name, "group");
        if (group->ChildCount() == 0)
            return StandsOn(character, *group);
        for (const Ref<SceneObject>& child : group->Children()) {
            if ((filter.empty() || MatchesFilter(child->Name(), filter)) && StandsOn(character, *child))
                return true;
        }
        return false;
    }

    std::string pointName;
    bool relative = false;
    std::string filter;
};

/// Yes when the object is nearer to, or further from, the owner than the distance; exactly at it is no either way.
class DistToTargetNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(DistanceCondition, LessThan, GreaterThan);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("distanceCondition", distanceCondition).Always("distance", distance);
    }

private:
    void Start() override
    {
        const Ref<SceneObject> target = RequireObject();
        const Vector3 from = Require(sceneObject, "owner object")->GetTransform().Position();
        const Vector3 off = target->GetTransform().Position() - from;
        const float squared = off.x * off.x + off.y * off.y + off.z * off.z;
        const float limit = static_cast<float>(distance) * static_cast<float>(distance);
        const bool yes = distanceCondition == DistanceCondition::LessThan ? squared < limit : squared > limit;
        Done(yes ? 0 : 1);
    }

    std::string_view OutputsText() const override { return "0 yes, 1 no"; }

    DistanceCondition distanceCondition = DistanceCondition::LessThan;
    int distance = 0;
};

/// A few frames after a level switch or a scene, moves the player and the team mates out of what they stand in.
class PlayerFixPositionIfInObstacleNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("radius", radius).WhenPresent("allignTeamates", allignTeamates);
    }

private:
    void Start() override
    {
        RequirePlayerCharacter().Stop(false);
        Wait();
    }

    void OnUpdate() override
    {
        if (Result != Waiting)
            return;
        // The counter is the node's own: a node that runs again fixes at its first poll.
        if (skipframes-- >= 2)
            return;
        bool moved = Fix(RequirePlayerCharacter());
        for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
            if (mate && Fix(*mate))
                moved = true;
        }
        Done(moved ? 0 : 1);
    }

    std::string_view OutputsText() const override { return "0 when someone was moved, 1 when not"; }

    bool Fix(CharacterComponent& character) const
    {
        const CharacterComponent::FixedPosition fixed = character.FixPositionIfInObstacle(radius);
        if (!fixed.found || !fixed.changed)
            return false;
        character.GetTransform().SetPosition(fixed.position);
        return true;
    }

    int radius = 1;
    bool allignTeamates = true;
    int skipframes = ObstacleFixPolls;
};

/// Lets the party pass through each other, or not.
class PlayerOverlapNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("overlap", overlap);
    }

private:
    void Start() override
    {
        RequirePlayerCharacter().SetDetectCollision(overlap);
        for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
            if (mate)
                mate->SetDetectCollision(overlap);
        }
    }

    bool overlap = false;
};

/// Scatters named objects over a square round a centre, each onto walkable ground where there is some near.
class BuildFormationsNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(Formation, RandomInCircle);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("formation", formation).Always("formationSize", formationSize).Note("values");
        if (const Json* source = keys.Source()) {
            values.clear();
            for (const Json& value : (*source)["values"].Items())
                values.push_back(value.AsString());
        } else if (Json* target = keys.Target(); target && !values.empty()) {
            Json list = Json::Array();
            for (const std::string& value : values)
                list.Add(Json(value));
            target->Set("values", std::move(list));
        }
    }

private:
    void Start() override
    {
        const Vector3 centre = RequireObject()->GetTransform().Position();
        Pathfinder& grid = RequireGrid();
        for (const std::string& name : values) {
            const float u = Random::Range(-formationSize, formationSize);
            const float v = Random::Range(-formationSize, formationSize);
            const Vector3 spot = centre + Vector3(u, 0, v);
            const Node* cell = FreeCellNear(grid, spot);
            RequireSceneObject(name, "object of the formation")
                ->GetTransform()
                .SetPosition(cell ? cell->GetPosition() : centre);
        }
    }

    static const Node* FreeCellNear(Pathfinder& grid, const Vector3& spot)
    {
        const Node* cell = grid.FindAnyNode(spot);
        if (cell && cell->walkable)
            return cell;
        for (int ring = FormationFirstRing; ring <= FormationLastRing; ++ring) {
            if (const Node* found = grid.FindClosestNode(spot, 0, false, ring, false))
                return found;
        }
        return nullptr;
    }

    Formation formation = Formation::RandomInCircle;
    float formationSize = 0;
    std::vector<std::string> values;
};

/// Sets the team mates behind the player.
class PlayerAlignTeamMateNode final : public StateNode {
    void Start() override { Game::World()->AlignTeamMate(RequirePlayerCharacter().GetTransform().Position(), true); }
};

} // namespace

void RegisterPlacementNodes()
{
    ClassCreator::Register<CharacterTeleportNode, CharacterTeleportRandomNode, CharacterIsStayOnPointNode,
                           CharacterIsStayOnOneOfPointNode, DistToTargetNode, PlayerFixPositionIfInObstacleNode,
                           PlayerOverlapNode, BuildFormationsNode, PlayerAlignTeamMateNode>();
}

} // namespace Zelk
