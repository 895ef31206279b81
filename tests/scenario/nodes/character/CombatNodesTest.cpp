/*
 * Drives attack, shot, stun, sleep and clean-up nodes with a shooter and a target on the grid. A
 * scripted shot at a person gives the shooter a perk and then waits: the test fires with `Attack`,
 * and the next `Pass` lets the node see it, take the perk back and start its child. The perk
 * therefore shows whether a script has tidied up after itself, also when it is stopped or the
 * shooter drops out. The remaining nodes are checked directly after `Act`, without a further poll.
 */
#include "combat/battle/Battle.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "scenario/nodes/character/CharacterNodeTest.h"

namespace Zelk {
namespace {

using testing::Contains;
using testing::HasSubstr;

class CombatNodesTest : public test::CharacterNodeTest {
protected:
    // Held by the shooter while a scripted shot at a person is pending; a perk left behind would
    // outlast the script that gave it.
    bool HoldsCutScenePerk() const { return shooter->HasPerk(Perk::CutSceneAttack); }

    Ref<CharacterComponent> shooter = Placed("Shooter", 1, 1);
    Ref<CharacterComponent> target = Placed("Target", 1, 4);
};

TEST_F(CombatNodesTest, AnAttackBringsBothIntoTheBattleAndAsksForItOnlyWhenNoneRuns)
{
    int asked = 0;
    // Counts the requests for a battle and checks the order of the arguments: the victim comes
    // first, then the aggressor.
    Game::World()->gameEvents().onCharacterWantBattleEvent.Add(
        this, [&](const Ref<CharacterComponent>& victim, const Ref<CharacterComponent>& aggressor) {
            ++asked;
            EXPECT_EQ(victim, target);
            EXPECT_EQ(aggressor, shooter);
        });
    owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    // `$foe$` is looked up among the keys of the owner's entity, so the plain owner needs an
    // entity before the script is played.
    owner->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue("foe", "Target");
    const std::string keys = R"("class": "CharacterAttackNode", "objectName": "Shooter", "targetName": "$foe$")";
    Act(keys, owner);
    EXPECT_EQ(test::trail, "a");
    const Battle& battle = Game::World()->battle();
    EXPECT_TRUE(battle.InBattle());
    EXPECT_TRUE(battle.InBattleQueue(*shooter));
    EXPECT_TRUE(battle.InBattleQueue(*target));
    EXPECT_EQ(asked, 1);

    // The same attack again: the count stays at 1, since the request is made only when no battle
    // is running.
    Act(keys, owner);
    EXPECT_EQ(asked, 1) << "the battle runs already";
}

TEST_F(CombatNodesTest, AScriptedShotHoldsTheHittingPerkUntilItHasLanded)
{
    Act(R"("class": "CharacterShootHimNode", "objectName": "Shooter", "targetName": "$SELF$")",
        target->GetSceneObject());
    EXPECT_EQ(test::trail, "");
    EXPECT_TRUE(HoldsCutScenePerk());
    EXPECT_EQ(shooter->mTarget, Ref<ITargetable>(target)) << "$SELF$ is the owner";
    // A poll before the shot must change nothing: the node waits for the attack, not for a number
    // of polls.
    Pass();
    EXPECT_EQ(test::trail, "");
    // Fired by hand, as no animation or turn does it here. The node notices at the `Pass` that
    // follows.
    shooter->Attack();
    Pass();
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(HoldsCutScenePerk());

    Point("Barrel", At(4, 4));
    Act(R"("class": "CharacterShootToPointNode", "objectName": "Shooter", "targetName": "Barrel")", owner);
    ASSERT_TRUE(shooter->HasAttackTarget());
    // A point has no character to aim at, so the target is the spot itself, and the shot gets no
    // perk.
    EXPECT_EQ(shooter->mTarget->TargetPosition(), At(4, 4));
    EXPECT_FALSE(HoldsCutScenePerk()) << "a shot at a point may miss";
    shooter->Attack();
    Pass();
    EXPECT_EQ(test::trail, "a");

    // A shot that is refused at once ends at the first poll.
    shooter->GetCharacter()->SetShotMode(ShotMode::Jam);
    // The jammed weapon leaves no shot to wait for, so the child starts without a call of `Attack`
    // or `Pass`.
    Act(R"("class": "CharacterShootHimNode", "objectName": "Shooter", "targetName": "Target")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(HoldsCutScenePerk());
}

TEST_F(CombatNodesTest, AScriptStoppedDuringAScriptedShotTakesThePerkAway)
{
    const std::string keys = R"("class": "CharacterKillHimNode", "objectName": "Shooter", "targetName": "Target")";
    Act(keys, owner);
    ASSERT_TRUE(HoldsCutScenePerk());
    // Stopping comes in the middle of the wait, with neither a shot nor a poll, so the perk has to
    // be taken back by the stop itself.
    Game::World()->StopState(*owner);
    EXPECT_FALSE(HoldsCutScenePerk());

    // The shooter's own script stops as its behaviour starts again, while the graph is still held somewhere else.
    const Shared<StateNode> kept =
        StateNode::LoadSequenceFromString(R"({"entry": "k", "states": {"k": {)" + keys + R"(}}})", "Kept");
    // `kept` holds on to the graph, so its nodes are not destroyed when the script ends. The perk
    // must go because the script stopped, not because a node was freed.
    Game::World()->PlayState(kept, shooter->GetSceneObject(), false);
    ASSERT_TRUE(HoldsCutScenePerk());
    // Starting the behaviour again stops the scripts that the shooter itself owns, which is why
    // this graph was played for him.
    shooter->NeedUpdate(false);
    EXPECT_FALSE(HoldsCutScenePerk());
    Game::World()->StopStates();

    // A script of another owner is not the shooter's: its behaviour starting again leaves the shot as it is.
    Act(keys, owner);
    shooter->NeedUpdate(false);
    EXPECT_TRUE(HoldsCutScenePerk());
    Game::World()->StopStates();
    EXPECT_FALSE(HoldsCutScenePerk());

    // A shooter put away or dead before its shot lands will never land it: the script goes on.
    const std::string shot = R"("class": "CharacterShootHimNode", "objectName": "Shooter", "targetName": "Target")";
    Act(shot, owner);
    ASSERT_TRUE(HoldsCutScenePerk());
    // No shot is fired from here on: the poll has to see that the shooter is inactive and end the
    // wait.
    shooter->GetSceneObject().SetActive(false);
    Pass();
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(HoldsCutScenePerk());
    // Active again, so that the next script finds a shooter able to start a shot.
    shooter->GetSceneObject().SetActive(true);

    Act(shot, owner);
    ASSERT_TRUE(HoldsCutScenePerk());
    // Comes last, as the shooter is not brought back to life for another case.
    shooter->Kill(CharacterComponent::KillMode::SetAsDead);
    Pass();
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(HoldsCutScenePerk());
}

TEST_F(CombatNodesTest, AKillingAttackKillsOnlyATargetThatIsStillThere)
{
    const std::string keys = R"("class": "CharacterKillHimNode", "objectName": "Shooter", "targetName": "Target")";
    Act(keys, owner);
    shooter->Attack();
    Pass();
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(target->IsDead());
    EXPECT_FALSE(HoldsCutScenePerk());

    // The first target is dead, so a living one takes over its name; renaming the body keeps the
    // name from meaning two characters.
    const Ref<CharacterComponent> other = Placed("Other", 4, 4);
    other->GetSceneObject().SetName("Target");
    target->GetSceneObject().SetName("Body");
    Act(keys, owner);
    // Goes while the shot is still pending. The script then has nobody to kill but must still end
    // and give the perk back.
    engine::DestroyImmediate(other->GetSceneObject());
    Pass();
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(HoldsCutScenePerk()) << "the perk goes whatever became of the target";
}

TEST_F(CombatNodesTest, KillingByFactionAndWoundingAct)
{
    // Three different cases stand side by side: the shooter in no faction, the target with the
    // bandits and the player in faction 0. The node names no faction and kills the shooter alone.
    shooter->GetCharacter()->FractionIdx = Game::World()->relationship().GetFractionIndex("");
    target->GetCharacter()->FractionIdx = Game::World()->relationship().GetFractionIndex("bandits");
    player->GetCharacter()->FractionIdx = 0;
    Act(R"("class": "CharactersKillAllNode")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(shooter->IsDead()) << "\"\" is those of no faction";
    EXPECT_FALSE(target->IsDead());
    EXPECT_FALSE(player->IsDead());

    Character& record = *target->GetCharacter();
    const int most = record.HP();
    Act(R"("class": "CharacterDamageNode", "objectName": "Target", "damage": 3)", owner);
    EXPECT_EQ(record.HP(), most - 3);
    // Negative damage heals: after losing 3 and gaining 2 the target stands at its starting health
    // minus 1.
    Act(R"("class": "CharacterDamageNode", "objectName": "Target", "damage": -2)", owner);
    EXPECT_EQ(record.HP(), most - 1);
    Act(R"("class": "CharacterDamageNode", "objectName": "Target", "damage": 1000)", owner);
    // Damage beyond what is left may take health to 0 or below; the script goes on either way.
    EXPECT_LE(record.HP(), 0);
    EXPECT_EQ(test::trail, "a");

    // A fresh character for each of the two killing nodes, because the target's health is already
    // used up.
    const Ref<CharacterComponent> quiet = Placed("Quiet", 5, 5);
    Act(R"("class": "CharacterSetAsDeadNode", "objectName": "Quiet")", owner);
    EXPECT_TRUE(quiet->IsDead());
    const Ref<CharacterComponent> loud = Placed("Loud", 5, 6);
    Act(R"("class": "CharacterKillNode", "objectName": "Loud")", owner);
    EXPECT_TRUE(loud->IsDead());
}

TEST_F(CombatNodesTest, StunsAreSetAndClearedAndThePlayerCanBeAwaitedStunned)
{
    Character& record = *target->GetCharacter();
    struct Case {
        const char* mode;
        int stun;
    };
    // The order matters: each mode that clears follows one that sets 99999, so a 0 proves that a
    // stun was removed and not that there never was one.
    for (const Case c :
         {Case{"ApplyUnlimStun", 99999}, Case{"ResetStunLeft", 0}, Case{"MoveToUnlimStun", 99999}, Case{"Wakeup", 0}}) {
        Act(fmt::format(R"("class": "CharacterStunNode", "objectName": "Target", "stunMode": "{}")", c.mode), owner);
        EXPECT_EQ(test::trail, "a") << c.mode;
        EXPECT_EQ(record.StunLeft(), c.stun) << c.mode;
    }
    Act(R"("class": "CharacterStunNode", "objectName": "Target")", owner);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("stunMode"))) << "the mode must be there";

    // Starts to wait while the player is not stunned, so the first poll must leave it waiting.
    Act(R"("class": "PlayerWaitStunNode")", owner);
    Pass();
    EXPECT_EQ(test::trail, "");
    Act(R"("class": "CharacterStunNode", "objectName": "Player", "stunMode": "ApplyUnlimStun")", owner);
    // The stun script has just written its own "a". Clearing it means that the next "a" can only
    // come from the waiting script.
    test::trail.clear();
    Pass();
    EXPECT_EQ(test::trail, "a") << "the wait ends at its next poll";

    Act(R"("class": "PlayerSkipTurnNode")", owner);
    // Characters are placed with `StartAP`, and skipping the turn uses up all of it.
    EXPECT_EQ(player->GetCharacter()->AP(), 0);
}

TEST_F(CombatNodesTest, ASleeperGoesToItsBedUnlessItTalksOrSleepsAlready)
{
    Character& record = *target->GetCharacter();
    const std::string keys = R"("class": "CharacterSleepNode", "objectName": "Target")";
    // Having no bed is no failure: the script goes on and the character stays awake.
    Act(keys, owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(target->InSleepState()) << "no bed";

    // The bed is found by the character's name followed by ".sleep". It stands half a unit off the
    // centre of cell 5, 5, so lying on the bed can be told from standing on the cell.
    Point("Target.sleep", At(5, 5) + Vector3(0.5f, 0, 0));
    // The bed is already there, so the conversation is the one thing that keeps the target awake.
    target->InDialog = true;
    Act(keys, owner);
    EXPECT_FALSE(target->InSleepState()) << "in a conversation";
    target->InDialog = false;

    Act(keys, owner);
    EXPECT_TRUE(target->InSleepState());
    EXPECT_TRUE(record.HasKey("_SLEEPING"));
    EXPECT_EQ(target->GetTransform().Position().x, At(5, 5).x + 0.5f) << "at the bed, not the cell's centre";
    EXPECT_EQ(target->GetCell(), (PathCell{5, 5}));

    // No name is given: the sleeper owns the script and is the one to be woken. The `_SLEEPING`
    // key has to go together with the state.
    Act(R"("class": "CharacterWakeupNode", "force": true)", target->GetSceneObject());
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(target->InSleepState());
    EXPECT_FALSE(record.HasKey("_SLEEPING"));
}

TEST_F(CombatNodesTest, BodiesAreClearedAwayOutsideBattleUnlessTheirLootScriptLeavesThemSomething)
{
    WriteContent("Entities/Item/Bone.asset.json", R"({"class": "ItemProto"})");
    const Ref<CharacterComponent> looted = Placed("Looted", 5, 1);
    const Ref<CharacterComponent> rich = Placed("Rich", 5, 2);
    // The bone goes in before the death, so the body already holds something when the clean-up
    // looks at it.
    rich->GetCharacter()->GetInventory().Add(
        LoadPrototype<ItemProto>("Entities/Item/", "Bone")->CreateEntity().As<Item>());
    for (const Ref<CharacterComponent>& body : {looted, rich, target})
        body->Kill(CharacterComponent::KillMode::SetAsDead);

    // By default a body is put away only if its inventory is empty, so two of the three dead
    // disappear.
    Act(R"("class": "CleanCorpsesNode")", owner);
    EXPECT_EQ(test::trail, "a");
    EXPECT_FALSE(looted->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(target->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(rich->GetSceneObject().ActiveSelf()) << "it still holds a bone";
    EXPECT_TRUE(shooter->GetSceneObject().ActiveSelf()) << "alive";

    // Switching the key off drops the condition on the inventory, and the body with the bone goes
    // too. The key must be spelled as it is here.
    Act(R"("class": "CleanCorpsesNode", "cleanIfEmptyInventoty": false)", owner);
    EXPECT_FALSE(rich->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Zelk
