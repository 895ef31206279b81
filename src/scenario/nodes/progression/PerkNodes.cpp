/*
 * Grants, takes and tests perks for scenario nodes, and defines the two lookups through which
 * nodes reach a character's record. A node's fields are tied to script keys in DescribeKeys; Start
 * then performs the change, or Test gives the answer of a yes-or-no node. Player nodes go through
 * RequirePlayerRecord and character nodes through RequireCharacter, and both end in
 * RequireRecordOf, so a missing or invalid record throws before a perk is touched.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/conditions/PerkEffect.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/nodes/progression/ProgressionNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

Character& RequirePlayerRecord()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        throw std::runtime_error("there is no player");
    return RequireRecordOf(*player);
}

Character& RequireRecordOf(const CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    // A record can exist and still be invalid; both cases throw, so callers use the reference
    // without a check of their own.
    if (!record || !record->IsValid())
        throw std::runtime_error(character.GetSceneObject().Path() + " has no character with a role");
    // The local shared pointer ends here, so the reference is good only while something else holds
    // the record. Use it within the node's call and do not store it.
    return *record;
}

namespace {

std::string PerkName(Perk perk)
{
    // The key is built from the lower-cased enumerator name: Perk::Jaeger looks up "perks.jaeger".
    // Renaming an enumerator therefore changes the text key too.
    return Localization::Localize("perks." + engine::Text::ToLower(engine::EnumName(perk)));
}

/// A node that names one perk.
class PlayerPerkNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        // The base's keys are described before the node's own; without this call they would be
        // lost to the derived node.
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("perk", perk);
    }

protected:
    Perk perk = Perk::None;
};

/// A perk node that may tell the game log what it did.
class PlayerPerkMessageNode : public PlayerPerkNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        PlayerPerkNode::DescribeKeys(keys);
        keys.WhenPresent("showMsg", showMsg);
    }

protected:
    bool showMsg = true;
};

/// The message goes out even when the player holds the perk already.
class PlayerAddPerkNode final : public PlayerPerkMessageNode {
    void Start() override
    {
        // Fetched before the message, so that nothing is announced when there is no player to
        // receive the perk.
        Character& player = RequirePlayerRecord();
        if (showMsg)
            Game::World()->Msg(true, "notification.you.perk", PerkName(perk));
        player.ProtoStats().PerksObservable.Add(perk);
    }
};

class PlayerRemovePerkNode final : public PlayerPerkMessageNode {
    void Start() override
    {
        Character& player = RequirePlayerRecord();
        // Sent without asking whether the player holds the perk.
        if (showMsg)
            Game::World()->Msg(true, "notification.you.perkout", PerkName(perk));
        player.ProtoStats().PerksObservable.Remove(perk);
    }
};

class HasPlayerPerkNode final : public YesNoNode<PlayerPerkNode> {
    bool Test() override { return RequirePlayerRecord().HasPerk(perk); }
};

/// A node that names one perk of the character found by "objectName".
class CharacterPerkNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("perk", perk);
    }

protected:
    Character& RequireCharacter() const { return RequireRecordOf(*RequireTarget<CharacterComponent>()); }

    Perk perk = Perk::None;
};

/// A role that does not keep statistics of its own is shared by everyone of it, so it is left alone.
class CharacterAddPerkNode final : public CharacterPerkNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        CharacterPerkNode::DescribeKeys(keys);
        keys.WhenPresent("showMsg", showMsg);
    }

private:
    void Start() override
    {
        Character& target = RequireCharacter();
        // This case logs and returns normally, whereas a target without a valid record throws.
        if (!target.CharProto()->StoreStats) {
            engine::Log::Warning("SKIP CharacterAddPerkNode for {}", objectName);
            return;
        }
        // The flag chooses the route as well as the message: with it the perk goes through
        // PerkEffect::AddPerk, without it straight into the perk list.
        if (showMsg)
            PerkEffect::AddPerk(target, perk);
        else
            target.ProtoStats().PerksObservable.Add(perk);
    }

    // Silent by default, unlike the player's perk nodes.
    bool showMsg = false;
};

class CharacterHasPerkNode final : public YesNoNode<CharacterPerkNode> {
    bool Test() override { return RequireCharacter().HasPerk(perk); }
};

/// A hunter skins game with any blade; anyone else needs a weapon made for the job.
class PlayerHasWeaponPerkNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("perk", perk);
    }

    bool Test() override
    {
        const Character& player = RequirePlayerRecord();
        // The shortcut holds for Skinning alone; for another weapon perk a Jaeger is judged by the
        // items like anyone else.
        if (perk == WeaponPerk::Skinning && player.HasPerk(Perk::Jaeger))
            return true;
        return player.HasItemWithWeaponPerkItem(perk);
    }

    WeaponPerk perk = WeaponPerk::Skinning;
};

} // namespace

void RegisterPerkNodes()
{
    // The node classes are local to this file, so a new one has to be added to this list to be
    // registered.
    ClassCreator::Register<PlayerAddPerkNode, PlayerRemovePerkNode, HasPlayerPerkNode, CharacterAddPerkNode,
                           CharacterHasPerkNode, PlayerHasWeaponPerkNode>();
}

} // namespace Zelk
