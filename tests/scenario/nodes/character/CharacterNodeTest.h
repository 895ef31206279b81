#pragma once

#include "combat/control/PlayerControl.h"
#include "engine/scene/Transform.h"
#include "scenario/ScriptTest.h"
#include "scene/actions/ActionTest.h"

namespace Zelk::test {

/// People on the open grid of `ActionTest`, a player among them, and graphs of one node whose children are actors.
class CharacterNodeTest : public ActionTest {
protected:
    CharacterNodeTest()
    {
        ClassCreator::Register<ActorNode>();
        trail.clear();
        const Ref<PlayerControl> control = player->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
    }

    /// A started person on the cell. Without an animator nothing holds up its walking.
    Ref<CharacterComponent> Placed(std::string_view name, int x, int y,
                                   Character::CharacterCaps caps = Character::CharacterCaps::None, bool animated = true)
    {
        const Vector3 at = At(x, y);
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "{}", "layer": "Character", "position": [{}, {}, {}],
                "components": {{"CharacterComponent": {{}}, "CapsuleCollider": {{}}{}}}}})",
            name, at.x, at.y, at.z, animated ? R"(, "Animator": {})" : ""));
        object->SetName(std::string(name));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        const Shared<Character> record = MakeCharacter(caps);
        record->SetCreatureProto(BodyOf());
        record->SetAP(StartAP);
        person->SetEntity(record);
        RunFrames(1);
        person->SetCell(x, y, false);
        return person;
    }

    static Ref<SceneObject> Point(const std::string& name, const Vector3& position,
                                  const Ref<SceneObject>& parent = nullptr)
    {
        Ref<SceneObject> point = engine::Scene::Create(name);
        if (parent)
            point->SetParent(parent);
        point->GetTransform().SetPosition(position);
        return point;
    }

    /// The node of these keys, given without braces, for `who`, with "y" and "n" as its children: "y", "n", or "" while
    /// it waits or after it stopped.
    std::string Ask(const std::string& keys, const Ref<SceneObject>& who)
    {
        trail.clear();
        Play(R"({"t": {"child": ["y", "n"], )" + keys +
                 R"(}, "y": {"class": "ActorNode"}, "n": {"class": "ActorNode"}})",
             who);
        return trail;
    }

    /// A node of these keys for `who`, whose child is the actor "a"; `trail` tells whether it has started.
    void Act(const std::string& keys, const Ref<SceneObject>& who)
    {
        trail.clear();
        Play(R"({"t": {"child": ["a"], )" + keys + R"(}, "a": {"class": "ActorNode"}})", who);
    }

    static void Pass() { Game::World()->UpdateStates(); }
    static int Running() { return Game::World()->Scripts().RunningCount(); }

    /// Frames of walking until nobody has a path; the animator's easing of the speed is left out.
    void Walk(std::initializer_list<Ref<CharacterComponent>> walkers, int frames = 600)
    {
        for (int frame = 0; frame < frames; ++frame) {
            if (std::ranges::none_of(walkers, [](const auto& walker) { return walker->HasPath(); }))
                return;
            RunFrames(1);
            for (const Ref<CharacterComponent>& walker : walkers) {
                walker->SetMoveSpeed(walker->MoveSpeedDesired());
                walker->UpdateMovement();
            }
        }
    }

    static PathCell Goal(const CharacterComponent& walker)
    {
        const std::optional<Node> last = walker.GetDestination();
        return last ? PathCell{last->x, last->y} : PathCell{-1, -1};
    }

    static PathCell CellOf(const Ref<SceneObject>& object)
    {
        return Pathfinder::GetCell(object->GetTransform().Position());
    }

    Ref<CharacterComponent> player = Placed("Player", 0, 0, Character::CharacterCaps::Player);
    Ref<SceneObject> owner = engine::Scene::Create("Owner");
};

} // namespace Zelk::test
