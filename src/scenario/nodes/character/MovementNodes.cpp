/*
 * Script nodes that walk, turn and stop characters. Start finds the character and its goal and
 * gives the order through CharacterComponent; a node that calls Wait is then checked in OnUpdate
 * until it ends, while the others give the order and leave it to run. What must outlast a node,
 * such as a chosen walk point or the centre of a wander, is kept as keywords on the character's
 * record, and numbers read back from there are parsed with care. The classes are local to this
 * namespace and reach the scripts through ClassCreator in RegisterCharacterMovementNodes.
 */
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "rules/character/Character.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <array>
#include <fmt/format.h>

namespace Zelk {

namespace {

// A saved point is a pair, the name of the parent object and the child's index in it. One is of no
// use without the other, so they are written and removed together.
constexpr std::string_view SavedGroupKey = "_ENTITY_MOVETOOBJ_PN";
constexpr std::string_view SavedIndexKey = "_ENTITY_MOVETOOBJ_CI";
constexpr float RetryFindPathSeconds = 1.0f;
constexpr float ArrivedFacingDegrees = 10.0f;
// Compared as a square, on the ground plane only: a leader exactly 6 away still counts as far.
constexpr float FollowDistance = 6.0f;
/// A leader further off than this many cells of path is not followed.
constexpr std::size_t FollowPathCells = 30;

bool InBattleQueue(const CharacterComponent& character)
{
    return Game::World()->battle().InBattleQueue(character);
}

void ForgetSavedPoint(Character& record)
{
    record.RemoveKey(SavedGroupKey);
    record.RemoveKey(SavedIndexKey);
}

/// A number that a walk or a wander kept in a keyword; text that is none, as a damaged save may hold, is logged and
/// counts as nothing kept.
std::optional<int> KeptNumber(const Character& record, std::string_view key, const SceneObject& holder)
{
    // Only the form of the text is checked here. Whether the number fits, as an index must, is for
    // the caller to test.
    const std::string text = record.GetValueOrZero(key);
    const std::optional<int> number = engine::Text::ParseInt(text);
    if (!number)
        engine::Log::Warning("{}: the keyword {} holds \"{}\", which is no whole number; it is chosen afresh",
                             holder.Path(), key, text);
    return number;
}

// Height is left out, so a leader on a slope or a floor above counts by its ground distance. The
// result is squared: 3 along x and 4 along z give 25, to be held against a squared limit.
float SquaredFlatDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

/// Walks a character to a marked place, and with "waitEnd" waits until it is there.
class CharacterMoveToNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName)
            .WhenPresent("waitEnd", waitEnd)
            .WhenPresent("relative", relative)
            .WhenPresent("run", run)
            .WhenPresent("keepCourse", keepCourse)
            .WhenPresent("useRotation", useRotation);
    }

protected:
    /// The place to walk to; null when there is none.
    virtual Ref<SceneObject> ChoosePoint()
    {
        // A point kept from before a load wins over the one the keys name, so the walk goes on to
        // where it was heading.
        if (Ref<SceneObject> saved = SavedPoint())
            return saved;
        return engine::Scene::Find(relative ? RelativeName() : pointName);
    }

    /// The place chosen before a save, for a walk that keeps its point across saving and loading.
    Ref<SceneObject> SavedPoint()
    {
        const Shared<Character> record = _walker->GetCharacter();
        if (!saveLoadProtection || !record || !record->HasKey(SavedGroupKey))
            return nullptr;
        const Ref<SceneObject> group = engine::Scene::Find(record->GetValue(SavedGroupKey));
        if (!group) {
            // The keywords name a group that is no longer in the scene, so they go, and the caller
            // chooses a new point.
            ForgetSavedPoint(*record);
            return nullptr;
        }
        // The group may have lost children since the save, and the save may be damaged.
        const std::optional<int> index = KeptNumber(*record, SavedIndexKey, _walker->GetSceneObject());
        // In a group of 3 children the indices 0 to 2 pass and 3 does not. The keywords stay here,
        // as the new choice is remembered by Move.
        if (!index || *index < 0 || *index >= group->ChildCount())
            return nullptr;
        return &group->Child(*index);
    }

    std::string RelativeName() const
    {
        // For an owner "guard", "/door" becomes "guard/door" and "door" becomes "guard.door".
        // Without an owner the prefix is empty.
        const std::string& owner = sceneObject ? sceneObject->Name() : "";
        return pointName.starts_with('/') ? owner + pointName : owner + "." + pointName;
    }

    CharacterComponent& Walker() const { return *_walker; }

    std::string pointName;
    bool waitEnd = false;
    bool relative = false;
    bool run = false;
    bool keepCourse = false;
    // Read only in OnUpdate, so it has an effect only when "waitEnd" or "keepCourse" makes the
    // node wait.
    bool useRotation = false;
    // Not a script key: a derived class sets it in ChoosePoint. While it is false, points are
    // neither restored nor remembered.
    bool saveLoadProtection = false;

private:
    void Start() override
    {
        // Start may find values of an earlier run, so the pause is cleared first. The walker has
        // to be set before ChoosePoint, which reads the saved keywords from its record.
        _cooldownFindPath = 0;
        _walker = &RequireCharacterOn(RequireObject());
        finalPoint = ChoosePoint();
        Move();
        // "keepCourse" waits even without "waitEnd", because the course is corrected in OnUpdate.
        if (waitEnd || keepCourse)
            Wait();
        else
            DoneAll();
    }

    void Move()
    {
        // Also the end for a ChoosePoint that found no group, an empty one or no matching child.
        // The lines below use the point unchecked, so they rely on Fail not returning.
        if (!finalPoint)
            Fail("Final point cannot find: " + pointName);
        _walker->MoveTo(finalPoint->GetTransform().Position(), 0, run);
        if (saveLoadProtection)
            RememberPoint();
    }

    void RememberPoint()
    {
        const Shared<Character> record = _walker->GetCharacter();
        if (!record)
            return;
        // The index counts among the parent's children, so a point without a parent cannot be
        // kept. Older keywords are dropped then, or a load would lead to the wrong place.
        const SceneObject* group = finalPoint->Parent();
        if (!group) {
            ForgetSavedPoint(*record);
            return;
        }
        record->AddKeyValue(SavedGroupKey, group->Name());
        record->AddKeyValue(SavedIndexKey, std::to_string(finalPoint->SiblingIndex()));
    }

    void OnUpdate() override
    {
        if (Result != Waiting)
            return;
        if (!_walker)
            Fail("the walker is gone");
        // Nothing is judged while a path is left. Death, battle, arrival and facing are looked at
        // only once the walk has ended or been broken off.
        if (_walker->HasPath())
            return;
        if (_walker->IsDead() || InBattleQueue(*_walker)) {
            Cancel();
            return;
        }
        // Set only after a search that gave no path; until it runs out, no new search is made.
        if (_cooldownFindPath > 0) {
            _cooldownFindPath -= engine::Time::DeltaTime();
            return;
        }
        if (!finalPoint)
            Fail("the point of the walk is gone");
        const engine::Transform& point = finalPoint->GetTransform();
        // Standing in the point's cell counts as arrived, not the exact position. Without
        // "keepCourse" this test is skipped, and a walk that stopped short counts as over too.
        if (keepCourse && _walker->GetCell() != Pathfinder::GetCell(point.Position())) {
            Move();
            // Without this pause a blocked point would cost a path search at each update.
            if (!_walker->HasPath())
                _cooldownFindPath = RetryFindPathSeconds;
            return;
        }
        if (useRotation) {
            // Asked for again at each update until the facing is close enough: 12 degrees off
            // keeps the node waiting, 10 lets it finish.
            _walker->SetDestinationOrientation(point.Rotation());
            const float off = engine::Angle(_walker->GetTransform().Rotation(), point.Rotation());
            if (!_walker->IsDead() && off > ArrivedFacingDegrees)
                return;
        }
        // The walk is over, so its point is forgotten; otherwise the next walk that restores its
        // point would return to this one instead of choosing afresh.
        if (const Shared<Character> record = _walker->GetCharacter())
            ForgetSavedPoint(*record);
        DoneAll();
    }

    void OnCancel() override
    {
        // The walker may never have been set or may be gone, hence the test before its record is
        // asked for.
        if (const Shared<Character> record = _walker ? _walker->GetCharacter() : nullptr)
            ForgetSavedPoint(*record);
    }

    Ref<CharacterComponent> _walker;
    Ref<SceneObject> finalPoint;
    float _cooldownFindPath = 0;
};

/// Walks to one child of a group, at random; with "restoreDirectionOnSaveLoad" a walk that was saved goes on to the
/// same child after loading.
class CharacterMoveToRandomNode final : public CharacterMoveToNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterMoveToNode::DescribeKeys(keys);
        keys.WhenPresent("restoreDirectionOnSaveLoad", restoreDirectionOnSaveLoad).WhenPresent("filter", filter);
    }

private:
    Ref<SceneObject> ChoosePoint() override
    {
        const Ref<SceneObject> group =
            engine::Scene::Find(relative ? RelativeName() : Expand(pointName, &Walker().GetSceneObject()));
        if (!group || group->ChildCount() == 0)
            return nullptr;
        // Has to come before SavedPoint, which returns nothing while the flag is false, and before
        // Move, which remembers the point by the same flag.
        saveLoadProtection = restoreDirectionOnSaveLoad;
        if (Ref<SceneObject> saved = SavedPoint())
            return saved;
        if (filter.empty())
            return &group->Child(engine::Random::Range(0, group->ChildCount()));

        // Matches are gathered first and drawn from afterwards, so that one draw is enough however
        // few children match.
        std::vector<Ref<SceneObject>> matching;
        for (const Ref<SceneObject>& child : group->Children()) {
            if (MatchesFilter(child->Name(), filter))
                matching.push_back(child);
        }
        // A filter that fits no child gives no point, and Move then fails the node; it does not
        // fall back to the whole group.
        if (matching.empty())
            return nullptr;
        return matching[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(matching.size())))];
    }

    bool restoreDirectionOnSaveLoad = false;
    std::string filter;
};

/// Keeps a character near another while that one walks; it ends once the follower is close, or cannot follow.
class CharacterFollowToNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName);
    }

private:
    void Start() override
    {
        _follower = &RequireCharacterOn(RequireObject());
        cacheObject = engine::Scene::Find(Expand(pointName, &_follower->GetSceneObject()));
        if (!cacheObject)
            Fail(fmt::format("there is no one \"{}\" to follow", pointName));

        const Ref<CameraControl>& camera = CameraControl::Instance();
        const bool worldView = camera && camera->WorldViewMode();
        // The cheap refusals come first. When one of them holds, the node ends without touching
        // the walk the character may already be on.
        if (!worldView && !InBattleQueue(*_follower) && !Busy(true) && FarFromLeader()) {
            const Ref<CharacterComponent> leader = cacheObject->GetComponent<CharacterComponent>();
            // A target that is no character has no say in the matter and can be followed.
            if (!leader || leader->CanFollowThis()) {
                _follower->MoveTo(Destination(), 0, true);
                // The length is known only after the order to walk has been given, so a path that
                // is too long is taken back below: 30 cells are walked, 31 are not.
                if (_follower->Path().size() <= FollowPathCells) {
                    Wait();
                    return;
                }
            }
            _follower->Stop(false);
        }
        DoneAll();
    }

    void OnUpdate() override
    {
        if (Result != Waiting)
            return;
        if (!_follower)
            Fail("the follower is gone");
        // A busy follower is under another order, so the node ends without calling Stop, which
        // would cut that order's walk short.
        const bool busy = Busy(false);
        if (!cacheObject) {
            if (!busy)
                _follower->Stop(false);
            DoneAll();
            return;
        }
        if (busy) {
            DoneAll();
            return;
        }
        // The goal is not renewed here: the follower walks to the place found in Start. If the
        // leader has moved on by the end of that path, the node still ends, and the script has to
        // start it again.
        if (!InBattleQueue(*_follower) && FarFromLeader() && _follower->HasPath())
            return;
        _follower->Stop(false);
        DoneAll();
    }

    bool Busy(bool atStart) const
    {
        // An avoiding character in battle does not begin to follow, but a follow under way is not
        // ended for this reason. A special order counts in both cases.
        const bool avoiding = atStart && Game::World()->battle().InBattle() &&
                              _follower->AiBehavior() == CharacterProto::AIBehavior::Avoiding;
        return avoiding || _follower->IsSpecialOrderActive();
    }

    bool FarFromLeader() const
    {
        return SquaredFlatDistance(_follower->GetTransform().Position(), cacheObject->GetTransform().Position()) >=
               FollowDistance * FollowDistance;
    }

    /// The cell next to the leader on the follower's side, or the leader's own place when no path leads there.
    Vector3 Destination() const
    {
        const Vector3 leader = cacheObject->GetTransform().Position();
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        if (!grid)
            return leader;
        std::vector<Node> path;
        const Shared<Character> record = _follower->GetCharacter();
        const bool useMapCost = !record || !record->InBattle();
        // Searched from the leader to the follower, so the first node of the path lies on the
        // leader's side. The path is read right after the call, which relies on the callback
        // running before FindPath returns.
        grid->FindPath(
            _follower->GetPathId(), leader, _follower->GetTransform().Position(),
            [&path](const std::vector<Node>& found) { path = found; }, true, false, useMapCost);
        return path.empty() ? leader : path.front().GetPosition();
    }

    std::string pointName;
    Ref<CharacterComponent> _follower;
    Ref<SceneObject> cacheObject;
};

/// By day, the owner walks to one of its waypoints, the children of its name + ".waypoints".
class CharacterPatrolNode final : public StateNode {
    void Start() override
    {
        // At night, or without weather, the node gives no order and reports no failure. A missing
        // or empty waypoint group is an error, but is noticed only by day.
        const Ref<Weather>& weather = Game::World()->GetWeather();
        if (!weather || !weather->IsDay())
            return;
        CharacterComponent& walker = RequireCharacterOn(sceneObject);
        const std::string groupName = sceneObject->Name() + ".waypoints";
        const Ref<SceneObject> group = engine::Scene::Find(groupName);
        if (!group)
            Fail(fmt::format("[CharacterPatrolNode] waypoints node not found: {0}", groupName));
        if (group->ChildCount() == 0)
            Fail(fmt::format("{} holds no waypoints", groupName));
        const SceneObject& point = group->Child(engine::Random::Range(0, group->ChildCount()));
        walker.MoveTo(point.GetTransform().Position(), 0, false);
    }
};

/// The owner wanders a step at a time around the cell where it first wandered.
class CharacterSwingNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("swingRadius", swingRadius);
    }

private:
    static constexpr std::string_view AnchorX = "_SWING_X";
    static constexpr std::string_view AnchorY = "_SWING_Y";

    void Start() override
    {
        CharacterComponent& walker = RequireCharacterOn(sceneObject);
        Character& record = RequireRecord(walker);
        if (record.PanicLeft() > 0)
            return;
        const PathCell cell = walker.GetCell();
        // With nothing kept, the present cell becomes the anchor. The distance is then 0, and the
        // first run takes a random step.
        PathCell anchor = cell;
        // The key is looked for first, so that a first wander logs no warning. If either number is
        // unusable, both are written anew, so that the anchor never mixes an old and a new
        // coordinate.
        const std::optional<int> keptX =
            record.HasKey(AnchorX) ? KeptNumber(record, AnchorX, *sceneObject) : std::nullopt;
        const std::optional<int> keptY = keptX ? KeptNumber(record, AnchorY, *sceneObject) : std::nullopt;
        if (keptX && keptY) {
            anchor = {*keptX, *keptY};
        } else {
            record.AddKeyValue(AnchorX, std::to_string(cell.X));
            record.AddKeyValue(AnchorY, std::to_string(cell.Y));
        }

        const bool mayRun = !walker.IsHuman();
        const std::int64_t dx = anchor.X - cell.X;
        const std::int64_t dy = anchor.Y - cell.Y;
        // With radius 5, an offset of 3 and 4 gives 25 and leaves the walker free to wander; 4 and
        // 4 give 32 and send it back. The squares are taken in 64 bits, as those of large offsets
        // do not fit an int.
        if (dx * dx + dy * dy > std::int64_t{swingRadius} * swingRadius) {
            // The cell's Y runs along the world's z axis.
            const Vector3 home(static_cast<float>(anchor.X) * Pathfinder::CellSize, 0,
                               static_cast<float>(anchor.Y) * Pathfinder::CellSize);
            if (const std::optional<Vector3> step = FirstStep(walker, home))
                walker.MoveTo(*step, 0, mayRun);
            return;
        }
        // The step is not held against the radius. It may lead one cell outside, and the next run
        // then turns the walker back.
        const Step step = Steps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Steps.size())))];
        const Vector3 towards =
            Vector3(static_cast<float>(step.x), 0, static_cast<float>(step.z)) * Pathfinder::CellSize;
        walker.MoveTo(walker.GetTransform().Position() + towards, 0, mayRun);
    }

    /// The walker would straighten a whole path, so one step is planned from the grid's own.
    static std::optional<Vector3> FirstStep(const CharacterComponent& walker, const Vector3& towards)
    {
        const Ref<Pathfinder> grid = Pathfinder::Instance();
        if (!grid)
            return std::nullopt;
        std::vector<Node> path;
        // Searched from the walker outwards, unlike the follower's search, so the first node is
        // the walker's next step.
        grid->FindPath(
            walker.GetPathId(), walker.GetTransform().Position(), towards,
            [&path](const std::vector<Node>& found) { path = found; }, true, true, true);
        if (path.empty())
            return std::nullopt;
        return path.front().GetPosition();
    }

    struct Step {
        int x;
        int z;
    };
    /// Two of the diagonals are never taken.
    static constexpr std::array<Step, 6> Steps{{{1, 1}, {-1, -1}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

    int swingRadius = 5;
};

/// The player walks up to the owner, who then steps aside.
class CharacterGoAwayNode final : public StateNode {
    void Start() override { RequirePlayerCharacter().GoAway(RequireCharacterOn(sceneObject)); }
};

/// Ends the character's walk and its queued action, and forgets a point it kept.
class CharacterStopNode final : public FindObjectNode {
    void Start() override
    {
        CharacterComponent& character = RequireCharacterOn(RequireObject());
        // Without this, a later walk that restores its point would take up the one stopped here.
        if (const Shared<Character> record = character.GetCharacter())
            ForgetSavedPoint(*record);
        character.Stop(false);
        character.StopAction();
    }
};

class StopAnyActionNode final : public StateNode {
    // Acts on the player, whoever owns the script.
    void Start() override { RequirePlayerCharacter().StopAction(); }
};

/// Turns a character to face a point; it does not wait for the turn.
class CharacterRotateToNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("pointName", pointName).WhenPresent("waitEnd", waitEnd);
    }

private:
    void Start() override
    {
        CharacterComponent& turner = RequireCharacterOn(RequireObject());
        const std::string name = Expand(pointName, &turner.GetSceneObject());
        // An empty "pointName" means the owner itself. A given name is looked up as a hierarchical
        // one first and by a plain scene search only when that finds nothing.
        Ref<SceneObject> point = pointName.empty() ? nullptr : GameUtils::FindHierarchicalSceneObject(name);
        if (!point)
            point = pointName.empty() ? sceneObject : engine::Scene::Find(name);
        if (!point)
            Fail(fmt::format("there is no point \"{}\"", name));
        turner.LookAt(point->GetTransform().Position(), true);
        if (waitEnd)
            Wait();
    }

    void OnUpdate() override
    {
        // The wait lasts only until the next update and does not look at the facing.
        if (Result == Waiting)
            DoneAll();
    }

    std::string pointName;
    bool waitEnd = false;
};

/// Scales the character's walking and running, here and on the world map, until changed again.
class CharacterMoveMultiplierNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("multiplier", multiplier);
    }

private:
    void Start() override { RequireCharacterOn(RequireObject()).SetupMoveMultiplier(multiplier); }

    float multiplier = 1.0f;
};

/// The character's AI takes where it stands next as the home it returns to.
class CharacterResetBackPositionNode final : public FindObjectNode {
    void Start() override
    {
        Character& record = RequireRecord(RequireCharacterOn(RequireObject()));
        // All three go together, so that no part of the old home is left beside the new one.
        for (const std::string_view key : {"_INIT_X", "_INIT_Y", "_INIT_R"})
            record.RemoveKey(key);
    }
};

} // namespace

// A node class added above must be listed here as well, since nothing outside can name it.
void RegisterCharacterMovementNodes()
{
    ClassCreator::Register<CharacterMoveToNode, CharacterMoveToRandomNode, CharacterFollowToNode, CharacterPatrolNode,
                           CharacterSwingNode, CharacterGoAwayNode, CharacterStopNode, StopAnyActionNode,
                           CharacterRotateToNode, CharacterMoveMultiplierNode, CharacterResetBackPositionNode>();
}

} // namespace Zelk
