/*
 * Asks condition nodes about characters on the grid and changes those characters directly between
 * the questions. Answers come back from `Ask` as "y" or "n", and an empty answer means that
 * neither child started. The scripts belong to a plain object, so a node reaches a character by
 * name, through the party or as the player. Effects and healing are played with `Act` and then
 * checked by further questions or on the character's record. Steps build on one another within a
 * test, so their order matters.
 */
#include "combat/battle/Battle.h"
#include "rules/effects/EffectProto.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CreatureProto.h"
#include "scenario/nodes/character/CharacterNodeTest.h"

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using testing::Contains;
using testing::HasSubstr;

class CharacterTestNodesTest : public test::CharacterNodeTest {
protected:
    // Covers the conditions that need nothing but a name. Those with further keys are written out
    // and passed to `Ask` directly.
    std::string AskAbout(std::string_view nodeClass, std::string_view name = "Guard")
    {
        return Ask(fmt::format(R"("class": "{}", "objectName": "{}")", nodeClass, name), owner);
    }

    // Neither player nor team mate, so the guard serves as the outsider in the tests about the
    // party.
    Ref<CharacterComponent> guard = Placed("Guard", 3, 3);
};

TEST_F(CharacterTestNodesTest, ConditionsAnswerForTheCharacterAndNoForOneThatIsNotThere)
{
    EXPECT_EQ(AskAbout("CharacterExistsNode"), "y");
    EXPECT_EQ(AskAbout("CharacterExistsNode", "Nobody"), "n");
    Point("Signpost", At(4, 4));
    // An object of that name is not enough; it must carry a character.
    EXPECT_EQ(AskAbout("CharacterExistsNode", "Signpost"), "n");

    Character& record = *guard->GetCharacter();
    EXPECT_EQ(AskAbout("CharacterIsDeadNode"), "n");
    EXPECT_EQ(AskAbout("CharacterHasHurtNode"), "n") << "at full health";
    // Without a name in its class or keys, this condition is about the player, as is IsFemaleNode
    // below.
    EXPECT_EQ(Ask(R"("class": "HasHurtNode")", owner), "n");
    EXPECT_EQ(AskAbout("CharacterIsFemaleNode"), "n");
    EXPECT_EQ(Ask(R"("class": "IsFemaleNode")", owner), "n");
    EXPECT_EQ(AskAbout("CharacterInBattleNode"), "n");
    EXPECT_EQ(AskAbout("PlayerIsVisibleNode"), "y");

    // A single lost point already counts as hurt.
    record.SetHP(record.HP() - 1);
    player->GetCharacter()->SetHP(1);
    const Shared<CreatureProto> woman = BodyOf();
    woman->genderType = CreatureProto::GenderType::Female;
    record.SetCreatureProto(woman);
    // The player is changed along with the guard because the unnamed conditions are asked again
    // below.
    player->GetCharacter()->SetCreatureProto(woman);
    Game::World()->battle().ToBattle(*guard, false);
    EXPECT_EQ(AskAbout("CharacterHasHurtNode"), "y");
    EXPECT_EQ(Ask(R"("class": "HasHurtNode")", owner), "y");
    EXPECT_EQ(AskAbout("CharacterIsFemaleNode"), "y");
    EXPECT_EQ(Ask(R"("class": "IsFemaleNode")", owner), "y");
    EXPECT_EQ(AskAbout("CharacterInBattleNode"), "y");

    guard->Kill(CharacterComponent::KillMode::SetAsDead);
    EXPECT_EQ(AskAbout("CharacterIsDeadNode"), "y");
    EXPECT_EQ(AskAbout("PlayerIsVisibleNode"), "n") << "the dead are not looked for";

    // A missing character counts as a no and the script goes on, but its name has to appear among
    // the errors.
    for (const char* nodeClass : {"CharacterIsDeadNode", "CharacterHasHurtNode", "PlayerIsVisibleNode"}) {
        EXPECT_EQ(AskAbout(nodeClass, "Nobody"), "n") << nodeClass;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nobody"))) << nodeClass;
    }
}

TEST_F(CharacterTestNodesTest, ACharacterExistsInFullOnlyOnceItHasStarted)
{
    // `Placed` would run a frame and so start the character; `Person` leaves it not yet started,
    // which is the state to be tested.
    const Ref<CharacterComponent> newcomer = Person("Newcomer", Caps::None, At(5, 5));
    // Ends in a comma because the `fullCheck` key is added to it.
    const std::string keys = R"("class": "CharacterExistsNode", "objectName": "Newcomer", )";
    EXPECT_EQ(Ask(keys + R"("fullCheck": false)", owner), "y");
    EXPECT_EQ(Ask(keys + R"("fullCheck": true)", owner), "n");
    RunFrames(1);
    EXPECT_EQ(Ask(keys + R"("fullCheck": true)", owner), "y");
}

TEST_F(CharacterTestNodesTest, AllAroundAreDeadWhenEveryoneOutsideThePartyIsOfTheFaction)
{
    const std::string keys = R"("class": "AreAllAroundDeadNode", "filterFractionName": "wolves")";
    // With the guard away only the player is left. Finding nobody to count must give a no, not a
    // yes by default.
    guard->GetSceneObject().SetActive(false);
    EXPECT_EQ(Ask(keys, owner), "n") << "only the party";

    const int wolves = Game::World()->relationship().GetFractionIndex("wolves");
    const Ref<CharacterComponent> first = Placed("Wolf1", 5, 1);
    const Ref<CharacterComponent> second = Placed("Wolf2", 5, 2);
    first->GetCharacter()->FractionIdx = wolves;
    second->GetCharacter()->FractionIdx = wolves;
    first->Kill(CharacterComponent::KillMode::SetAsDead);
    // One of two wolves still lives, and one living member is enough for a no.
    EXPECT_EQ(Ask(keys, owner), "n");
    second->Kill(CharacterComponent::KillMode::SetAsDead);
    EXPECT_EQ(Ask(keys, owner), "y");

    guard->GetSceneObject().SetActive(true);
    // The living guard does not spoil the answer while the filter names the wolves; the next line
    // drops the filter and he does.
    EXPECT_EQ(Ask(keys, owner), "y") << "the guard is of another faction";
    EXPECT_EQ(Ask(R"("class": "AreAllAroundDeadNode")", owner), "n") << "without a faction, the guard counts";
}

TEST_F(CharacterTestNodesTest, EnemiesAroundAreTheLivingWhoTakeThePlayerForAFoe)
{
    EXPECT_EQ(Ask(R"("class": "HasEnemyAroundNode")", owner), "n");
    EXPECT_EQ(Ask(R"("class": "PlayerHasEnemyNode")", owner), "n");
    Relationship& relations = Game::World()->relationship();
    guard->GetCharacter()->FractionIdx = relations.GetFractionIndex("raiders");
    relations.Set(0, guard->GetCharacter()->FractionIdx, -100);
    // Checks the setup: if -100 towards faction 0 did not make the guard a foe, the answers below
    // would say nothing about the nodes.
    ASSERT_TRUE(guard->IsEnemy(*player));
    EXPECT_EQ(Ask(R"("class": "HasEnemyAroundNode")", owner), "y");
    EXPECT_EQ(Ask(R"("class": "PlayerHasEnemyNode")", owner), "n") << "not in a battle";
    // The relation stays as it was and only the battle is new, so the changed answer must come
    // from the battle.
    Game::World()->battle().ToBattle(*guard, false);
    EXPECT_EQ(Ask(R"("class": "PlayerHasEnemyNode")", owner), "y");
    guard->Kill(CharacterComponent::KillMode::SetAsDead);
    EXPECT_EQ(Ask(R"("class": "HasEnemyAroundNode")", owner), "n");
}

TEST_F(CharacterTestNodesTest, EffectsAreTriedOnEachOfThePartyAndTakenOffAgain)
{
    // The nodes name an effect by its file name alone and look for it under Entities/Effect/, so
    // the file has to be there before the first question.
    WriteContent("Entities/Effect/Chill.asset.json",
                 R"({"class": "EffectProto", "_modifiers": [{"_type": "Strength", "_value": -1, "_duration": 2,
                     "_durationMode": "Hour"}]})");
    // `TeamMate` makes this character part of `$TEAM$`, together with the player.
    const Ref<CharacterComponent> mate = Placed("Mate", 2, 0, Caps::TeamMate);
    const std::string team = R"("objectName": "$TEAM$", "proto": "Chill")";
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", )" + team, owner), "n");
    Act(R"("class": "CharacterAddEffectNode", "objectName": "Mate", "proto": "Chill")", owner);
    // One member with the effect is enough for a yes about the party; the next line shows that the
    // player does not have it yet.
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", )" + team, owner), "y");
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", "objectName": "Player", "proto": "Chill")", owner), "n");

    Act(R"("class": "CharacterAddEffectNode", )" + team, owner);
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", "objectName": "Player", "proto": "Chill")", owner), "y");
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", "objectName": "Guard", "proto": "Chill")", owner), "n");

    Act(R"("class": "CharacterRemoveEffectNode", "objectName": "Mate", "proto": "Chill")", owner);
    // The mate was given the effect twice, once by name and once with the party, and a single
    // removal leaves none of it.
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", "objectName": "Mate", "proto": "Chill")", owner), "n");
    // Blindness is a counter of its own and not an effect from a file, yet clearing the effects
    // has to bring it to 0 too.
    player->GetCharacter()->BlindLeft().Set(2);
    Act(R"("class": "CharacterClearEffectsNode", "objectName": "Player")", owner);
    // The mate's effect went by removal and the player's by clearing, so the party as a whole is
    // free of it.
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", )" + team, owner), "n");
    EXPECT_EQ(player->GetCharacter()->BlindLeft().Value(), 0);

    // An unknown effect is simply a no when asked about, but stops the script when it is to be
    // added.
    EXPECT_EQ(Ask(R"("class": "CharacterHasEffectNode", "proto": "Frost")", owner), "n");
    Act(R"("class": "CharacterAddEffectNode", "objectName": "Player", "proto": "Frost")", owner);
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Entities/Effect/Frost")));
}

TEST_F(CharacterTestNodesTest, HealingRestoresThePlayerAndWithTheTeamItsMates)
{
    const Ref<CharacterComponent> mate = Placed("Mate", 2, 0, Caps::TeamMate);
    Character& hero = *player->GetCharacter();
    Character& friendly = *mate->GetCharacter();
    // Read before the wound, as the expected result of a full heal.
    const int most = hero.HP();
    hero.SetHP(1);
    friendly.SetHP(1);
    Act(R"("class": "HealNode")", owner);
    EXPECT_EQ(hero.HP(), most) << "999 is everything";
    EXPECT_EQ(friendly.HP(), 1);

    hero.SetHP(1);
    Act(R"("class": "HealNode", "hp": 2, "withTeammate": true)", owner);
    // Both stood at 1, the mate because the first heal passed it by, so 1 + 2 gives 3 for each.
    EXPECT_EQ(hero.HP(), 3);
    EXPECT_EQ(friendly.HP(), 3);

    // The guard is outside the party, and without an amount the heal by name restores him in full.
    guard->GetCharacter()->SetHP(2);
    Act(R"("class": "CharacterHealNode", "objectName": "Guard")", owner);
    EXPECT_FALSE(guard->HasHurt());
}

} // namespace
} // namespace Zelk
