#pragma once

#include "foundation/entities/Behavior.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/events/GameEvents.h"
#include "rules/interactive/InteractiveComponent.h"
#include "scenario/ScriptTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <fmt/format.h>

namespace Zelk::test {

/// An owner with a behaviour (a scripted object of the level), whose stopping lets go of its triggers, and characters
/// to set things off.
class TriggerTest : public ScriptTest {
protected:
    TriggerTest()
    {
        behavior = owner->AddComponent<InteractiveComponent>();
        behavior->SetEntity(MakeShared<Behavior>());
    }

    static GameEvents& Events() { return Game::World()->gameEvents(); }
    Entity& Keywords() const { return *behavior->GetEntity(); }

    /// A trigger of these keys, given without braces, whose one child is the actor "a".
    void Await(const std::string& keys, const Ref<SceneObject>& by)
    {
        Play(R"({"t": {"child": ["a"], )" + keys + R"(}, "a": {"class": "ActorNode"}})", by);
    }
    void Await(const std::string& keys) { Await(keys, owner); }

    /// Whether the trigger's child started at the runner's poll that follows.
    static bool Fired()
    {
        Pass();
        return std::exchange(trail, "") == "a";
    }

    static Ref<CharacterComponent> Person(const std::string& name,
                                          Character::CharacterCaps caps = Character::CharacterCaps::None)
    {
        Ref<CharacterComponent> person = engine::Scene::Create(name)->AddComponent<CharacterComponent>();
        person->SetEntity(MakeCharacter(caps));
        return person;
    }

    Ref<BehaviorComponent> behavior;
};

} // namespace Zelk::test
