/*
 * Plays small JSON script nodes that change faction relations, AI behaviour and running scripts,
 * then checks the world and the characters they touched. Act plays a node and test::trail holds
 * the letters of the actors that ran, so "a" means the script went on past the node and "" means
 * it stopped there. Ask gives "y" or "n" for a node that decides a condition. Errors pile up until
 * TakeErrors collects them, and Running counts the scripts still alive.
 */
#include "foundation/entities/Behavior.h"
#include "foundation/entities/BehaviorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/factions/Relationship.h"
#include "rules/interactive/InteractiveComponent.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scenario/nodes/character/CharacterNodeTest.h"

namespace Zelk {
namespace {

using Caps = Character::CharacterCaps;
using testing::Contains;
using testing::HasSubstr;

class FactionNodesTest : public test::CharacterNodeTest {
protected:
    static Relationship& Relations() { return Game::World()->relationship(); }

    // The mate begins in the party and the guard outside it, so a test can watch one leave while
    // the other serves as a stranger.
    Ref<CharacterComponent> mate = Placed("Mate", 1, 1, Caps::TeamMate);
    Ref<CharacterComponent> guard = Placed("Guard", 3, 3);
};

TEST_F(FactionNodesTest, AMateTurnedHostileLeavesThePartyWithATenthOfItsExperience)
{
    CharacterProtoStats& stats = mate->GetCharacter()->ProtoStats();
    // A tenth of 1234 is 123.4, and the observable is expected to hold 123, with the fraction
    // dropped.
    stats.ExperiencePointsObservable.Set(1234);
    Act(R"("class": "CharacterSetRelationshipNode", "objectName": "Mate", "fraction": "bandits", "value": "1")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(mate->IsTeamMate()) << "a relation above 0 keeps it in the party";
    EXPECT_EQ(mate->GetCharacter()->GetFraction(), "bandits");
    EXPECT_EQ(Relations().Get("player", "bandits"), 1);

    // Zero is the border: the faction stays "bandits" and just the relation falls from 1 to 0,
    // which is enough to put the mate out of the party and cut its experience.
    Act(R"("class": "CharacterSetRelationshipNode", "objectName": "Mate", "fraction": "bandits", "value": "0")", owner);
    EXPECT_FALSE(mate->IsTeamMate());
    EXPECT_EQ(stats.ExperiencePointsObservable.Value(), 123);
    EXPECT_EQ(mate->GetCharacter()->GetRelationshipToPlayer(), 0);

    // No object is called "Nobody", yet the node still writes the player's relation to "traders",
    // runs its child and reports no error.
    Act(R"("class": "CharacterSetRelationshipNode", "objectName": "Nobody", "fraction": "traders", "value": "-5")",
        owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_EQ(Relations().Get("player", "traders"), -5) << "without the character only the relation changes";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(FactionNodesTest, RelationsBetweenFactionsDecideWhoIsAnEnemy)
{
    EXPECT_EQ(Ask(R"("class": "FractionIsEnemyRelationshipNode", "fractionA": "wolves", "fractionB": "sheep")", owner),
              "n")
        << "a pair never set has the default relation";
    // A relation of 0 already makes two factions enemies, so the same pair that answered "n" by
    // default now answers "y".
    Act(R"("class": "SetRelationShipBetweenFractionsNode", "fraction1": "wolves", "fraction2": "sheep",
           "value": "0")",
        owner);
    // The "$prey$" in the next node is filled in from the key values of the owner's entity, so the
    // owner needs an entity holding "prey" first; fractionB then reads "sheep".
    owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    owner->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue("prey", "sheep");
    EXPECT_EQ(Ask(R"("class": "FractionIsEnemyRelationshipNode", "fractionA": "wolves", "fractionB": "$prey$")", owner),
              "y");

    guard->GetCharacter()->SetFraction("guards");
    const auto guardHates = [this](std::string_view fraction) {
        return Ask(fmt::format(R"("class": "CharacterIsEnemyNode", "objectName": "Guard", "fraction": "{}")", fraction),
                   owner);
    };
    EXPECT_EQ(guardHates("player"), "n");
    // This node names a single faction and the other side is the player, which is why the guard's
    // answer about "player" turns from "n" to "y".
    Act(R"("class": "FractionSetRelationshipNode", "fraction": "guards", "value": "-1")", owner);
    EXPECT_EQ(guardHates("player"), "y");
    // A missing character counts as no enemy: the answer is "n", with an error that names it.
    EXPECT_EQ(Ask(R"("class": "CharacterIsEnemyNode", "objectName": "Nobody", "fraction": "player")", owner), "n");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nobody")));
}

TEST_F(FactionNodesTest, TheAIsBehaviourIsSetOnlyOnTheLivingUnlessAskedOtherwise)
{
    // The extra keys are pasted straight after the last value, so a non-empty argument must begin
    // with a comma.
    const auto set = [this](std::string_view more) {
        Act(fmt::format(R"("class": "CharacterSetAIBehaviorNode", "objectName": "Guard", "aibehavior": "Escape"{})",
                        more),
            owner);
    };
    // The guard has to be dead before the first order, because the default refusal applies to the
    // dead; the child runs all the same.
    guard->Kill(CharacterComponent::KillMode::SetAsDead);
    set("");
    EXPECT_FALSE(guard->GetCharacter()->HasKey("__AI_BEHAVIOR"));
    EXPECT_EQ(test::trail, "a");
    set(R"(, "onlyActiveAndAlive": "false")");
    // The record keeps the behaviour as the text of its number, and AiBehavior() turns "2" back
    // into Escape.
    EXPECT_EQ(guard->GetCharacter()->GetValue("__AI_BEHAVIOR"), "2");
    EXPECT_EQ(guard->AiBehavior(), CharacterProto::AIBehavior::Escape);

    EXPECT_TRUE(guard->CanFollowThis());
    Act(R"("class": "CharacterSetCanFollowNode", "objectName": "Guard")", owner);
    EXPECT_FALSE(guard->CanFollowThis()) << "without \"active\" following is forbidden";
    Act(R"("class": "CharacterSetCanFollowNode", "objectName": "Guard", "active": "true")", owner);
    EXPECT_TRUE(guard->CanFollowThis());
}

TEST_F(FactionNodesTest, ABehaviourIsNamedByItsWholePathAndAShortPathChangesNothing)
{
    WriteContent("Entities/Behavior/Patrol.json", R"({"entry": "p", "states": {"p": {"class": "ActorNode"}}})");
    // Fetched once and read after each node, so the checks also show that the nodes change this
    // same object in place.
    const Shared<Behavior> behavior = guard->GetBehavior();

    Act(R"("class": "PlayBehaviorNode", "objectName": "Guard", "behavior": "Entities/Behavior/Patrol")", owner);
    EXPECT_EQ(behavior->BehaviorID, "Patrol");
    EXPECT_EQ(test::trail, "pa") << "the behaviour starts at once, before the node's children";

    // The ID is "Patrol" already, so the ID alone would not show a refusal; the empty trail and
    // the error do.
    Act(R"("class": "PlayBehaviorNode", "objectName": "Guard", "behavior": "Patrol")", owner);
    EXPECT_EQ(behavior->BehaviorID, "Patrol");
    EXPECT_EQ(test::trail, "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("\"Patrol\"")));

    // Leaving out "behavior" clears the ID and lets the script go on.
    Act(R"("class": "PlayBehaviorNode", "objectName": "Guard")", owner);
    EXPECT_FALSE(behavior->BehaviorID);
    EXPECT_EQ(test::trail, "a");
}

TEST_F(FactionNodesTest, StoppingAndRestartingTheScriptsOfAnObject)
{
    // A state that hangs never finishes by itself, so it stays in the Running() count until
    // something stops it.
    WriteContent("Entities/Behavior/Idle.json",
                 R"({"entry": "i", "states": {"i": {"class": "ActorNode", "act": "Hang"}}})");
    const Ref<SceneObject> pump = engine::Scene::Create("Pump");
    const Shared<Interactive> record = MakeShared<Interactive>();
    record->BehaviorID = "Idle";
    pump->AddComponent<InteractiveComponent>()->SetEntity(record);
    // This script is separate from the pump's behaviour and is there to show whether "stopState"
    // reaches it.
    Play(R"({"h": {"class": "ActorNode", "act": "Hang"}})", pump);
    ASSERT_EQ(Running(), 1);

    Act(R"("class": "CharacterNeedUpdateNode", "objectName": "Pump")", owner);
    EXPECT_EQ(Running(), 2) << "without \"stopState\" the running script goes on beside the restarted behaviour";
    EXPECT_EQ(test::trail, "ia");
    EXPECT_EQ(test::updates["i"], 0);
    Pass();
    EXPECT_EQ(test::updates["i"], 1) << "the behaviour's first poll comes with the next pass";

    // Two scripts run before this, the "h" script and the "i" behaviour; both are stopped and the
    // behaviour is started again, which leaves one.
    Act(R"("class": "CharacterNeedUpdateNode", "objectName": "Pump", "stopState": "true")", owner);
    EXPECT_EQ(Running(), 1);

    guard->GetCharacter()->BehaviorID = "Idle";
    ASSERT_FALSE(guard->IsInited());
    Act(R"("class": "CharacterNeedUpdateNode", "objectName": "Guard", "stopState": "true")", owner);
    // The one script counted here is still the pump's.
    EXPECT_EQ(Running(), 1) << "a character that has not started yet is left alone";

    Act(R"("class": "StopBehaviorNode", "objectName": "Pump")", owner);
    EXPECT_EQ(Running(), 0);
    Play(R"({"h": {"class": "ActorNode", "act": "Hang"}})", owner);
    // The owner has a hanging script already. The stop node ends it and then starts "a", which
    // hangs in turn, so one is left; two would mean that the first had survived.
    Play(R"({"s": {"class": "StopBehaviorNode", "child": ["a"]}, "a": {"class": "ActorNode", "act": "Hang"}})", owner);
    EXPECT_EQ(Running(), 1) << "the stop node's own children still run for the owner it stopped";
}

} // namespace
} // namespace Zelk
