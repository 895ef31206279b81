/*
 * Supplies the shared ground for the character animation tests: it writes a spark template and two
 * controllers into the test content, then builds people that use them. The controllers differ only
 * in their starting state. MakePerson builds the scene object, attaches a character and remembers
 * the newest character and animator, which tests then reach through `character` and Anim(). A
 * derived class that overrides SetUp must call this one first, or the controllers will not exist
 * when a person is built.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "rules/character/Character.h"
#include "scene/body/CharacterAnimEvent.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

/// A person whose animator runs a small controller of its own: "Idle" and the states that the triggers lead to.
class AnimationFixture : public GameTest {
protected:
    static constexpr std::string_view ControllerPath = "Tests/Anim/Person";

    void SetUp() override
    {
        WriteContent("Tests/Anim/Spark.template.json", R"({"name": "Spark"})");
        WriteContent("Tests/Anim/Person.controller.json", Controller("Idle"));
        WriteContent("Tests/Anim/Posing.controller.json", Controller("Pose"));
    }

    /// `defaultState` is where the animator begins.
    static std::string Controller(std::string_view defaultState)
    {
        // This is a format string, so doubled braces come out as single ones and the lone pair
        // after "default" takes the starting state. The triggered transitions have a fade of 0, so
        // a test finds the new state current within a frame or two. Event times, clip lengths and
        // exit times are relied on by the tests' waits. Several parameters are used by no
        // transition here, but the tests or state scripts may set or read them.
        return fmt::format(R"({{
            "parameters": {{"Speed": "float = 1", "HasPath": "bool", "JoyMovement": "bool", "BattleMode": "bool",
                "InBattle": "float", "Panic": "float", "RotationSpeed": "float", "BattleOut": "trigger",
                "Wakeup": "trigger", "StartRotate": "trigger", "StopAnimation": "trigger", "LoopExit": "trigger",
                "ToTalk": "trigger", "ToFlourish": "trigger", "ToLower": "trigger"}},
            "clips": {{
                "Stand": {{"length": 2, "loop": true, "tracks": [{{"property": "scale", "value": [1, 1, 1]}}]}},
                "Flourish": {{"length": 1, "tracks": [{{"property": "scale", "value": [1, 1, 1]}}], "events": [
                    {{"time": 0.1, "name": "SpawnParticle", "string": "Hand", "object": "Tests/Anim/Spark"}},
                    {{"time": 0.2, "name": "SpawnParticle", "string": "Hand", "object": "Tests/Anim/Spark"}},
                    {{"time": 0.5, "name": "AnimReady"}}]}}
            }},
            "default": "{}",
            "states": {{
                "Idle": {{"clip": "Stand", "scripts": [{{"class": "StateIdle"}}], "transitions": [
                    {{"to": "Talk", "when": "ToTalk", "fade": 0}}, {{"to": "Flourish", "when": "ToFlourish", "fade": 0}},
                    {{"to": "Lower", "when": "ToLower", "fade": 0}}]}},
                "Talk": {{"clip": "Stand", "transitions": [{{"to": "Idle", "when": "Wakeup", "fade": 0}}],
                    "scripts": [{{"class": "StateLoopExit", "exitTime": 1}}, {{"class": "HeadLookOverride", "state": false}}]}},
                "Flourish": {{"clip": "Flourish", "next": "Idle"}},
                "Lower": {{"clip": "Stand", "scripts": [{{"class": "AimToIdle"}}],
                    "transitions": [{{"to": "Idle", "when": "Wakeup", "fade": 0}}]}},
                "Pose": {{"clip": "Stand", "scripts": [{{"class": "StatePose"}}],
                    "transitions": [{{"to": "Idle", "when": "Wakeup", "fade": 0}}]}}
            }}}})",
                           defaultState);
    }

    /// With `controller` empty the person has no animator.
    Ref<CharacterComponent> MakePerson(std::string_view controller = ControllerPath)
    {
        // The text carries its own trailing comma, so leaving it out still gives valid JSON. It is
        // inserted as an argument and not formatted again, which is why its braces are doubled
        // only once.
        const std::string animatorJson =
            controller.empty() ? "" : fmt::format(R"("Animator": {{"controller": "{}"}},)", controller);
        const Ref<SceneObject> person = Build(fmt::format(R"({{"name": "Person", "components": {{{}
            "CharacterComponent": {{}}, "CharacterAnimEvent": {{}}}},
            "children": [{{"name": "Hand"}}]}})",
                                                          animatorJson));
        // Returns null if the object could not be built; callers assert on the result before using
        // it.
        if (!person)
            return nullptr;
        Ref<CharacterComponent> component = person->GetComponent<CharacterComponent>();
        character = MakeCharacter();
        // The character is attached before the triggers are set up and the animator is fetched, so
        // both steps work on a person that already has its entity.
        component->SetEntity(character);
        component->SetupAnimatorTriggers();
        animator = component->GetAnimator();
        return component;
    }

    // Refers to the animator of the person made last. It must not be called before MakePerson or
    // for a person made without a controller.
    engine::Animator& Anim() const { return *animator; }

    // Replaced by each MakePerson call. A test that needs an earlier person's character has to
    // keep its own copy of the pointer.
    Shared<Character> character;
    Ref<engine::Animator> animator;
};

} // namespace Zelk::test
