#pragma once

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "scene/character/CharacterTest.h"
#include "scene/control/CharacterControl.h"

#include <string>

namespace Zelk::test {

/// A controller that lets every turn pass without acting: the queue runs on its own.
class HeldControl final : public CharacterControl {
public:
    static void Describe(engine::Type<HeldControl>&) {}
};

/// Named fighters of chosen Sequence, and the queue written as text.
class BattleTest : public CharacterTest {
protected:
    using Caps = Character::CharacterCaps;

    BattleTest() { engine::Types::Register<HeldControl>(); }

    static Battle& Queue() { return Game::World()->battle(); }

    /// Sequence is Perception plus Agility; Agility stays 5, so the fighter has 7 action points.
    Ref<CharacterComponent> Fighter(const std::string& name, int sequence, Caps caps = Caps::None)
    {
        Ref<CharacterComponent> fighter = MakePerson(caps, At(static_cast<int>(_placed++), 0));
        fighter->GetSceneObject().SetName(name);
        fighter->GetSceneObject().SetLayer(engine::Layers::Find("Character"));
        CharacterProtoStats::StoredForm form;
        form.Perception = sequence - form.Agility;
        fighter->GetCharacter()->ProtoStats().LoadStoredValues(form);
        return fighter;
    }

    /// The fighter neither seeks enemies nor acts in its turns, so that only the queue decides who moves.
    static void Hold(const Ref<CharacterComponent>& fighter)
    {
        if (const Ref<CharacterControl> own = fighter->GetController())
            own->SetEnabled(false);
        const Ref<HeldControl> held = fighter->GetSceneObject().AddComponent<HeldControl>();
        held->SetCharacterComponent(fighter);
        fighter->SetController(held);
    }

    /// After the fighters have started: the game's player is this one.
    static void MakePlayer(const Ref<CharacterComponent>& player)
    {
        Game::World()->SetPlayer(player->GetController().As<PlayerControl>());
    }

    /// "A *B C": the queue in order, the current one starred.
    static std::string Order()
    {
        const Battle& battle = Queue();
        std::string text;
        for (std::size_t index = 0; index < battle.Queue().size(); ++index) {
            const Ref<CharacterComponent>& member = battle.Queue()[index];
            text += text.empty() ? "" : " ";
            text += static_cast<int>(index) == battle.QueueIndex() ? "*" : "";
            text += member ? member->GetSceneObject().Name() : "?";
        }
        return text;
    }

    static int AP(const Ref<CharacterComponent>& fighter) { return fighter->GetCharacter()->AP(); }

private:
    std::size_t _placed = 0;
};

} // namespace Zelk::test
