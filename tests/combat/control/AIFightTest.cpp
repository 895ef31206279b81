/*
 * Runs real battles between two hostile neighbours to see what the AI does with its turn and whom
 * it draws into the fight. The fixture makes the sides hostile but starts nothing, so a test first
 * sets the behaviour or weapon it is about and then calls Fight or fills the queue itself.
 * Outcomes are read from the queue and from the attacker's points.
 */
#include "combat/battle/BattleTest.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/factions/Relationship.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "support/Characters.h"

namespace Zelk::test {
namespace {

/// Two hostile neighbours in battle, with a player looking on who is the last to act.
class AIFightTest : public BattleTest {
protected:
    AIFightTest()
    {
        player = Fighter("Player", 4, Caps::Player);
        attacker = Fighter("Attacker", 10);
        enemy = Fighter("Enemy", 6);
        for (const Ref<CharacterComponent>& one : {player, attacker, enemy})
            one->GetCharacter()->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
        RunFrames(1);
        MakePlayer(player);
        Hold(enemy);
        attacker->GetCharacter()->FractionIdx = 3;
        enemy->GetCharacter()->FractionIdx = 4;
        // Only the sides 3 and 4 are set against each other here, so the attacker and the enemy
        // have a quarrel while the player is left out of it.
        Game::World()->relationship().Set(3, 4, -100);
    }

    /// The attacker starts the battle, so that its turn comes first.
    void Fight()
    {
        Queue().ToBattle(*attacker, false);
        Queue().Register(*enemy);
        Queue().Register(*player);
    }

    Ref<CharacterComponent> player;
    Ref<CharacterComponent> attacker;
    Ref<CharacterComponent> enemy;
};

TEST_F(AIFightTest, ACharacterSwornToBlowItselfUpWithNoScriptToDoItStrikesItsNeighbourInstead)
{
    attacker->GetCharacter()->AddKeyValue("__AI_BEHAVIOR", "5");
    Fight();
    // The points are read once the battle has begun, so the comparison below measures only what
    // the attacker spends in its turn.
    const int full = AP(attacker);
    RunFrames(5);
    ASSERT_TRUE(Queue().IsOwnTurn(*attacker)) << Order();
    EXPECT_EQ(attacker->GetCharacter()->GetValue("_ENTITY_STATE"), "");
    EXPECT_LT(AP(attacker), full) << "no blow was struck";
    // Points can fall by being spent or by being saved when a turn ends. Nothing saved means that
    // they went into the blow.
    EXPECT_EQ(attacker->GetCharacter()->SaveAP(), 0) << "the turn was passed";
}

TEST_F(AIFightTest, OneWhoFleesInBattleDrawsNobodyIntoIt)
{
    attacker->GetCharacter()->AddKeyValue("__AI_BEHAVIOR", "3");
    // The enemy is deliberately not registered. Hostile and close by, it could enter only if the
    // fleeing attacker drew it in.
    Queue().ToBattle(*attacker, false);
    Queue().Register(*player);
    RunFrames(2);
    ASSERT_TRUE(attacker->InBattle());
    EXPECT_FALSE(enemy->InBattle()) << Order();
}

TEST_F(AIFightTest, AWoundedFoeWhoFleesDrawsNobodyIntoANewFight)
{
    const Ref<CharacterComponent> runner = Fighter("Runner", 5);
    runner->GetCharacter()->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
    runner->GetCharacter()->AddKeyValue("__AI_BEHAVIOR", "3");
    // The enemy joins the attacker's side, which leaves the runner as the only possible cause of a
    // fight.
    enemy->GetCharacter()->FractionIdx = attacker->GetCharacter()->FractionIdx;
    RunFrames(1);
    const int full = runner->GetCharacter()->HP();
    // The wound comes before the change of side below; the other way round, the runner would be
    // hostile while still unhurt. A single lost point is enough.
    runner->GetCharacter()->SetHP(full - 1);
    runner->GetCharacter()->FractionIdx = 4;
    RunFrames(3);
    EXPECT_FALSE(Queue().InBattle()) << Order();

    runner->GetCharacter()->SetHP(full);
    RunFrames(3);
    EXPECT_TRUE(Queue().InBattle()) << "one who flees unhurt is hunted down";
}

TEST_F(AIFightTest, AWoodenWeaponInHandIsPutAwayAtTheStartOfTheTurn)
{
    WriteContent("Entities/Weapon/Toy.asset.json", R"({"class": "WeaponProto", "weaponType": "MeleeWeapon",
        "Perks": "WoodWeapon", "Cost": 500, "DamageMin": 10, "DamageMax": 20, "Single": {"AP": 3, "Range": 1}})");
    Character& character = *attacker->GetCharacter();
    character.MainItem[0] = LoadPrototype<EntityProto>("Entities/Weapon/", "Toy")->CreateEntity().As<Weapon>();
    character.MainItemIndex = 0;
    // The weapon is in hand before the battle starts, because it is put away as the attacker's
    // turn begins.
    Fight();
    const Shared<WeaponProto> held = character.GetWeaponProto();
    // Bare hands have a weapon prototype of their own, so an empty-handed fighter still yields
    // one.
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsUnarmed()) << held->Name();
}

} // namespace
} // namespace Zelk::test
