#include "combat/battle/Battle.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/effects/EffectProto.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CreatureProto.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zelk {

namespace {

/// A test of the named character; one that is missing answers no, after a word in the log.
template<class Base = FindObjectNode>
class CharacterQuestionNode : public YesNoNode<Base> {
protected:
    bool Test() final { return Ask(RequireCharacterOn(this->RequireObject())); }
    virtual bool Ask(CharacterComponent& character) = 0;
};

/// The one test that takes a missing object or character calmly: it is simply not there.
class CharacterExistsNode final : public YesNoNode<FindObjectNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("fullCheck", fullCheck);
    }

private:
    bool Test() override
    {
        const Ref<SceneObject> object = GetObject();
        const Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr;
        return character && (!fullCheck || character->GetController());
    }

    bool fullCheck = false;
};

class CharacterIsDeadNode final : public CharacterQuestionNode<> {
    bool Ask(CharacterComponent& character) override { return character.IsDead(); }
};

class CharacterInIdleNode final : public CharacterQuestionNode<> {
    bool Ask(CharacterComponent& character) override { return character.InIdleState(); }
};

bool IsFemale(const CharacterComponent& character)
{
    const Shared<CreatureProto> body = RequireRecord(character).creatureProto();
    if (!body)
        throw std::runtime_error(character.GetSceneObject().Path() + " has no body");
    return !body->IsMale();
}

class CharacterIsFemaleNode final : public CharacterQuestionNode<> {
    bool Ask(CharacterComponent& character) override { return IsFemale(character); }
};

class IsFemaleNode final : public YesNoNode<> {
    bool Test() override { return IsFemale(RequirePlayerCharacter()); }
};

class CharacterHasHurtNode final : public CharacterQuestionNode<> {
    bool Ask(CharacterComponent& character) override { return character.HasHurt(); }
};

class HasHurtNode final : public YesNoNode<> {
    bool Test() override { return RequirePlayerCharacter().HasHurt(); }
};

class CharacterInBattleNode final : public CharacterQuestionNode<> {
    bool Ask(CharacterComponent& character) override { return Game::World()->battle().InBattleQueue(character); }
};

/// Whether the player could see the character now.
class PlayerIsVisibleNode final : public CharacterQuestionNode<> {
    bool Ask(CharacterComponent& character) override
    {
        return !character.IsDead() && character.IsActiveAndEnabled() &&
               RequirePlayerCharacter().CheckVisibility(character);
    }
};

/// Yes when everybody outside the party, of the faction when one is named, is dead; the whole scene counts, and
/// nobody at all is no.
class AreAllAroundDeadNode final : public YesNoNode<FindObjectNode> {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("filterFractionName", filterFractionName);
    }

private:
    bool Test() override
    {
        const int faction = Game::World()->relationship().GetFractionIndex(filterFractionName);
        int counted = 0;
        int dead = 0;
        for (const Ref<CharacterComponent>& character : engine::Scene::FindAll<CharacterComponent>()) {
            const Shared<Character> record = character->GetCharacter();
            if (!record || character->IsPlayerOrTeammate())
                continue;
            if (!filterFractionName.empty() && record->FractionIdx != faction)
                continue;
            ++counted;
            dead += character->IsDead() ? 1 : 0;
        }
        return counted > 0 && dead == counted;
    }

    std::string filterFractionName;
};

/// Yes while someone alive outside the party takes the player for an enemy.
class HasEnemyAroundNode final : public YesNoNode<FindObjectNode> {
    bool Test() override
    {
        const CharacterComponent& player = RequirePlayerCharacter();
        return std::ranges::any_of(Game::World()->GetAllCharacters(), [&player](const Ref<CharacterComponent>& other) {
            return other && !other->IsDead() && !other->IsPlayerOrTeammate() && other->IsEnemy(player);
        });
    }
};

class PlayerHasEnemyNode final : public YesNoNode<> {
    bool Test() override { return Game::World()->battle().HasPlayerEnemy(); }
};

/// A node about one timed effect, on one character or on the player with every team mate.
class CharacterEffectNode : public FindMultipleObjectsNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindMultipleObjectsNode::DescribeKeys(keys);
        keys.WhenPresent("proto", proto);
    }

protected:
    /// The effect's prototype, loaded once; null when "proto" names none.
    const Shared<EffectProto>& Prototype()
    {
        if (!_loaded) {
            _loaded = true;
            _prototype = proto.empty() ? nullptr
                                       : ResourceManager::Load<EffectProto>(EntityProto::KindPath("Effect") + proto,
                                                                            ResourceManager::EXT_ASSET);
        }
        return _prototype;
    }

    const Shared<EffectProto>& RequirePrototype()
    {
        if (!Prototype())
            Fail(fmt::format("there is no effect \"{}{}\"", EntityProto::KindPath("Effect"), proto));
        return _prototype;
    }

    std::vector<Ref<CharacterComponent>> Characters() const
    {
        std::vector<Ref<SceneObject>> objects;
        GetObjects(objects);
        std::vector<Ref<CharacterComponent>> characters;
        characters.reserve(objects.size());
        for (const Ref<SceneObject>& object : objects)
            characters.emplace_back(&RequireCharacterOn(object));
        return characters;
    }

private:
    std::string proto;
    Shared<EffectProto> _prototype;
    bool _loaded = false;
};

/// Yes when one of them has the effect running; a prototype that does not exist runs on nobody.
class CharacterHasEffectNode final : public YesNoNode<CharacterEffectNode> {
    bool Test() override
    {
        const Shared<EffectProto>& effect = Prototype();
        if (!effect)
            return false;
        return std::ranges::any_of(
            Characters(), [&effect](const Ref<CharacterComponent>& character) { return character->HasEffect(effect); });
    }
};

/// Each of them rolls the effect's chance on its own.
class CharacterAddEffectNode final : public CharacterEffectNode {
    void Start() override
    {
        const Shared<EffectProto>& effect = RequirePrototype();
        for (const Ref<CharacterComponent>& character : Characters())
            character->BeginEffect(effect, nullptr);
    }
};

class CharacterRemoveEffectNode final : public CharacterEffectNode {
    void Start() override
    {
        const Shared<EffectProto>& effect = RequirePrototype();
        for (const Ref<CharacterComponent>& character : Characters())
            character->RemoveEffect(effect);
    }
};

/// Drops every running effect at once, with blindness and panic, without ending them one by one.
class CharacterClearEffectsNode final : public FindObjectNode {
    void Start() override { RequireRecord(RequireCharacterOn(RequireObject())).ClearAnyEffects(); }
};

/// Heals the player, and with "withTeammate" the team mates, telling the log; a negative amount wounds.
class HealNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("hp", hp).WhenPresent("withTeammate", withTeammate);
    }

private:
    void Start() override
    {
        RequirePlayerCharacter().Heal(hp, true);
        if (!withTeammate)
            return;
        for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
            if (mate)
                mate->Heal(hp, true);
        }
    }

    int hp = 999;
    bool withTeammate = false;
};

/// Full health at once, without a word or a number.
class CharacterHealNode final : public FindObjectNode {
    void Start() override { RequireRecord(RequireCharacterOn(RequireObject())).RestoreHealth(); }
};

} // namespace

void RegisterCharacterTestNodes()
{
    ClassCreator::Register<CharacterExistsNode, CharacterIsDeadNode, CharacterInIdleNode, CharacterIsFemaleNode,
                           IsFemaleNode, CharacterHasHurtNode, HasHurtNode, CharacterInBattleNode, PlayerIsVisibleNode,
                           AreAllAroundDeadNode, HasEnemyAroundNode, PlayerHasEnemyNode, CharacterHasEffectNode,
                           CharacterAddEffectNode, CharacterRemoveEffectNode, CharacterClearEffectsNode, HealNode,
                           CharacterHealNode>();
}

} // namespace Zelk
