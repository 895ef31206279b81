/*
 * Starts child nodes on conditions of the world that are polled or reported outside `GameEvents`.
 * The distance, time, key and gamepad nodes wait in the runner and test their condition at each
 * `OnUpdate`. The rest node is called back while time is being scrolled and may shorten the
 * duration passed to it. The level-out node leaves the runner at once and fires from its
 * subscription alone.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "scenario/nodes/triggers/TriggerNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// Null stands for a missing object as well as for one without behaviour, so callers need only one
// check.
Ref<BehaviorComponent> BehaviorOf(const Ref<SceneObject>& object)
{
    return object ? object->GetComponent<BehaviorComponent>() : nullptr;
}

/// Waits until the player comes nearer to the object than "distance", or goes farther away, as the object may have
/// to see the player too.
class CharacterDistanceTriggerNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(DistanceCondition, LessThan, GreaterThan);

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("distanceCondition", distanceCondition)
            .Always("distance", distance)
            .WhenPresent("checkVisibility", checkVisibility)
            .WhenPresent("outofbattle", outofbattle)
            .WhenPresent("forceAssignToScriptOwner", forceAssignToScriptOwner);
    }

    void Start() override
    {
        _target = RequireObject();
        // The found object's behaviour is preferred as the one that stops the wait;
        // "forceAssignToScriptOwner" skips it. The owner's is also the fallback when the found
        // object has none.
        Ref<BehaviorComponent> behavior = forceAssignToScriptOwner ? nullptr : BehaviorOf(_target);
        if (!behavior)
            behavior = BehaviorOf(sceneObject);
        // Without any behaviour the node only warns and still waits; no script's stop will then
        // cancel it.
        if (behavior)
            behavior->onStopUpdate.Add(SharedFrom(this), &CharacterDistanceTriggerNode::OnStop);
        else
            Log::Warning("CharacterDistanceTriggerNode::BehaviorComponent not found in {}", Whereabouts());
        Wait();
    }

    void OnUpdate() override
    {
        // A node that was cancelled or has fired must not fire again from a late update.
        if (Result != Waiting)
            return;
        // By default a battle suspends the whole test, including the one for a lost target.
        if (outofbattle && Game::World()->battle().InBattle())
            return;
        if (!_target) {
            Cancel();
            return;
        }
        const Ref<CharacterComponent> player = Game::PlayerCharacter();
        // No player, or a dead one, only postpones the test; the node goes on waiting.
        if (!player || player->IsDead())
            return;
        // Sight is checked only once the distance fits. `Sees` demands a `CharacterComponent` on
        // the target, so "checkVisibility" is meant for targets that are characters.
        if (Holds(player) && (!checkVisibility || Sees(*player)))
            DoneAll();
    }

    bool Holds(const Ref<CharacterComponent>& player) const
    {
        const Vector3 d = player->GetSceneObject().GetTransform().Position() - _target->GetTransform().Position();
        // Squares are compared to spare the root. With "distance" 5 the limit is 25; an offset of
        // (3, 0, 4) also gives 25 and satisfies neither condition, as both are strict.
        const float squared = glm::dot(d, d);
        const float limit = static_cast<float>(distance) * static_cast<float>(distance);
        return distanceCondition == DistanceCondition::LessThan ? squared < limit : squared > limit;
    }

    bool Sees(const CharacterComponent& player) const
    {
        return RequireComponent<CharacterComponent>(_target)->CheckVisibility(player);
    }

    void OnStop() { Cancel(); }

    DistanceCondition distanceCondition = DistanceCondition::LessThan;
    int distance = 0;
    bool checkVisibility = false;
    bool outofbattle = true;
    bool forceAssignToScriptOwner = false;
    Ref<SceneObject> _target;
};

/// Waits for a moment of the world clock: "time" in "mode" units, counted from the time stamp that "offsetValue"
/// names, or from the clock's start.
class TimeDateTriggerNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("time", time).Always("mode", mode).WhenPresent("offsetValue", offsetValue);
    }

    void Start() override
    {
        // The object is optional here: without it, or without its behaviour, the node waits with
        // no stop hook.
        if (const Ref<BehaviorComponent> behavior = BehaviorOf(GetObject()))
            behavior->onStopUpdate.Add(SharedFrom(this), &TimeDateTriggerNode::OnStop);
        Wait();
    }

    void OnUpdate() override
    {
        // A moment already past fires at the first update. The offset is read anew at each poll,
        // so a changed stamp moves the moment.
        if (Result == Waiting && Game::World()->worldTime().Time() >= Offset() + WorldTime::ToTime(time, mode))
            DoneAll();
    }

    std::int64_t Offset() const
    {
        if (offsetValue.empty())
            return 0;
        // With an "offsetValue" the object is required, unlike in `Start`. A stamp of "500" puts
        // the moment 500 clock units later than no offset would.
        const std::string value = RequireEntity(RequireObject())->GetValueOrZero(offsetValue);
        if (const std::optional<std::int64_t> stamp = engine::Text::ParseLong(value))
            return *stamp;
        Log::Warning("Failed to parse time({}) in {}", value, Whereabouts());
        // Text that is no number counts as the clock's start, so the node still works, but from
        // zero.
        return 0;
    }

    void OnStop() { Cancel(); }

    int time = 0;
    WorldTime::TimeMode mode = WorldTime::TimeMode::Minute;
    std::string offsetValue;
};

/// May break off the player's rest, as an attack by night does. "chance" -1 always ends it at once; a team mate
/// that keeps watch prevents the rest.
class OffenseRestNode final : public StateNode {
    static constexpr int Always = -1;
    static constexpr int RollCount = 100;
    static constexpr float ShortestPart = 0.1f;
    static constexpr float LongestPart = 0.9f;
    static constexpr int OutdoorsmanPerPoint = 10;

    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("chance", chance);
    }

    void Start() override
    {
        RequireComponent<BehaviorComponent>(sceneObject)->onStopUpdate.Add(SharedFrom(this), &OffenseRestNode::OnStop);
        Game::World()->onScrollTime().Add(SharedFrom(this), &OffenseRestNode::OnScrollTime);
        Wait();
    }

    /// Answers whether the rest goes on as it was.
    bool OnScrollTime(std::int64_t& duration)
    {
        if (chance == Always) {
            duration = 0;
            DoneAll();
            return false;
        }
        // A watching mate settles it without a roll. Otherwise a roll above the threshold spares
        // the rest: at threshold 21, a 22 spares it and a 21 breaks it off.
        if (TeamKeepsWatch() || engine::Random::Range(0, RollCount) > Threshold())
            return true;
        const float part = engine::Random::Range(ShortestPart, LongestPart);
        // Keeps between a tenth and nine tenths of the rest, cut to a whole number: 1000 with a
        // part of 0.25 becomes 250.
        duration = static_cast<std::int64_t>(static_cast<double>(duration) * static_cast<double>(part));
        // The handler stays subscribed until the script stops, so a later rest is tested again.
        DoneAll();
        return false;
    }

    static bool TeamKeepsWatch()
    {
        for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
            // The player is left out, so only a companion's perk counts.
            if (mate && !mate->IsPlayer() && mate->HasPerk(Perk::SP_DOG_Watchdog))
                return true;
        }
        return false;
    }

    int Threshold() const
    {
        const Ref<CharacterComponent> player = Game::PlayerCharacter();
        const Shared<Character> character = player ? player->GetCharacter() : nullptr;
        if (!character)
            return chance;
        CharacterFinalStats& stats = character->Stats();
        // Luck counts in full, Outdoorsman by whole tens: chance 30, Luck 5 and Outdoorsman 45
        // give 30 - 5 - 4 = 21. Below zero, no roll can break the rest.
        return chance - stats.Luck() - stats.Outdoorsman() / OutdoorsmanPerPoint;
    }

    void OnStop()
    {
        if (const Ref<Game>& game = Game::World())
            game->onScrollTime().Remove(this, &OffenseRestNode::OnScrollTime);
        Cancel();
    }

    int chance = 0;
};

/// Starts its children as the player leaves the level, inside the leaving, while the level is still there. It is
/// never in the runner.
class PlayerLevelOutNode final : public StateNode {
    void Start() override
    {
        const Ref<PlayerControl> player = Require(Game::World()->Player(), "player");
        player->onLevelOut.Add(SharedFrom(this), &PlayerLevelOutNode::OnLevelOut);
        // Cancelling only takes the node out of the runner; the subscription made above is what
        // fires it later.
        Cancel();
    }

    void OnLevelOut()
    {
        // Once the owner is gone, there is nothing left to start the children for.
        if (sceneObject)
            DoneAll();
    }
};

class KeyboardEventNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("keycode", keycode);
    }
    void Start() override { Wait(); }
    void OnUpdate() override
    {
        // Reacts to the release of the key and not to its press.
        if (Result == Waiting && engine::Input::GetKeyUp(keycode))
            DoneAll();
    }

    engine::KeyCode keycode = engine::KeyCode::None;
};

class GamepadEventNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("action", action);
    }
    void Start() override { Wait(); }
    void OnUpdate() override
    {
        // Like the keyboard node, but asks for an action of `InputManager` instead of a key code.
        if (Result == Waiting && InputManager::GetKeyUp(action))
            DoneAll();
    }

    InputManager::GamepadAction action = InputManager::GamepadAction::None;
};

} // namespace

void RegisterWorldTriggerNodes()
{
    ClassCreator::Register<CharacterDistanceTriggerNode, TimeDateTriggerNode, OffenseRestNode, PlayerLevelOutNode,
                           KeyboardEventNode, GamepadEventNode>();
}

} // namespace Zelk
