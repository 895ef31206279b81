/*
 * Exercises the decisions of AIControl one at a time by setting key values, health and points on a
 * character and calling the control directly. The base fixture builds one body with one character,
 * and no battle queue takes part, so each test plays the turn itself through OnTurnUpdate or
 * CheckHeal. Tables of cases reuse that single character, which means that every case has to set
 * again whatever an earlier one changed. The healing fixture adds consumables written as content,
 * and the behaviour tree test builds separate characters from content of its own.
 */
#include "combat/control/AIControl.h"
#include "engine/scene/SceneObject.h"
#include "foundation/entities/Entity.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Consumable.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

class AIControlTest : public GameTest {
protected:
    // The body gets its entity before the control is added and pointed at it, so the control has a
    // character behind it from the start.
    AIControlTest()
    {
        person = Build(R"({"name": "Raider", "components": {"CharacterComponent": {}}})")
                     ->GetComponent<CharacterComponent>();
        person->SetEntity(character);
        control = person->GetSceneObject().AddComponent<AIControl>();
        control->SetCharacterComponent(person);
        // 32 hit points, in whole quarters, so that the cases below meet the thresholds exactly.
        character->ProtoStats().GetBaseObservable(Stat::Strength).Set(6);
        // The new strength reaches the maximum only when the modifiers are recalculated, so health
        // is restored after that; the other way round it would be filled to the old maximum.
        character->UpdateModifiers();
        character->RestoreHealth();
    }

    /// Loses hit points until `percent` of them are left, rounded down.
    void HurtTo(int percent) { character->SetHP(character->Stats().HitPoints() * percent / 100); }

    Shared<Character> character = MakeCharacter();
    Ref<CharacterComponent> person;
    Ref<AIControl> control;
};

TEST_F(AIControlTest, PanicComesFromTheBehaviourTheRetreatModeOnWoundsOrThePanicCounter)
{
    ASSERT_EQ(character->Stats().HitPoints() % 4, 0) << "the cases below need exact quarters";
    struct Case {
        const char* behavior;
        const char* retreat;
        int percent;
        int panicLeft;
        bool panic;
    };
    // Retreat modes 1, 2 and 3 put the threshold at a half, three quarters and a quarter of the
    // health, which is 16, 24 and 8 of 32 points. Exactly 16 points in mode 1 is no panic yet,
    // while 8 is; in mode 2 the same 16 points are already below 24.
    for (const auto& [behavior, retreat, percent, panicLeft, panic] : {
             Case{"0", "1", 100, 0, false},
             // Thresholds are strict.
             Case{"0", "1", 50, 0, false},
             Case{"0", "1", 25, 0, true},
             Case{"0", "2", 75, 0, false},
             Case{"0", "2", 50, 0, true},
             Case{"0", "3", 25, 0, false},
             // Without a retreat mode only the counter counts, and only for the wounded.
             Case{"0", "0", 25, 0, false},
             Case{"0", "0", 75, 2, true},
             Case{"0", "0", 100, 2, false},
             // Escape and Avoiding are always in panic, unhurt too.
             Case{"2", "0", 100, 0, true},
             Case{"3", "0", 100, 0, true},
             Case{"4", "1", 25, 0, true},
         }) {
        // One character serves all the cases, so both keys, the health and the counter are written
        // anew each time, including those a case does not care about.
        character->AddKeyValue("__AI_BEHAVIOR", behavior);
        character->AddKeyValue("__AI_TACTIC_RETREAT_MODE", retreat);
        character->RestoreHealth();
        if (percent < 100)
            HurtTo(percent);
        character->SetPanicLeft(panicLeft);
        EXPECT_EQ(control->HasPanic(), panic)
            << "behaviour " << behavior << ", retreat " << retreat << ", " << percent << "%, counter " << panicLeft;
    }
}

TEST_F(AIControlTest, AFriendlyFireLimitFollowsTheShotModeOfTheTactic)
{
    // No shot mode has been set yet, so 0.25 is the limit a character starts with; mode 3 cuts it
    // to 0.01.
    EXPECT_FLOAT_EQ(control->GetMaxFriedlyFire(), 0.25f);
    character->AddKeyValue("__AI_TACTIC_SHOT_MODE", "3");
    EXPECT_FLOAT_EQ(control->GetMaxFriedlyFire(), 0.01f);
}

TEST_F(AIControlTest, ATurnWithNothingToFightEndsAndKeepsItsPoints)
{
    struct Case {
        const char* behavior;
        const char* capturePoint;
    };
    // Passive leaves at once; anyone else finds nobody around; a node to hold that the level lacks is forgotten.
    for (const auto& [behavior, capturePoint] : {Case{"1", nullptr}, Case{"0", nullptr}, Case{"0", "12"}}) {
        character->AddKeyValue("__AI_BEHAVIOR", behavior);
        if (capturePoint)
            character->AddKeyValue("__AI_CAPTUREPOINT_ID", capturePoint);
        character->SetAP(8);
        // The saved points are cleared first, so the 8 found afterwards can only come from this
        // turn.
        character->SetSaveAP(0);
        control->OnTurnUpdate();
        // An ended turn moves what is left instead of discarding it: 8 action points become 0, and
        // 8 are saved.
        EXPECT_EQ(character->AP(), 0) << behavior;
        EXPECT_EQ(character->SaveAP(), 8) << behavior;
        // A value of -1 stands for no node to hold. The last case asks for node 12 and must come
        // back to -1 within the same turn.
        EXPECT_EQ(person->AiCapturePointID(), -1) << behavior;
    }
}

TEST_F(AIControlTest, ARoleWithASoundTreeLeavesItsTurnsToItAndABrokenTreeLeavesThemToTheTactics)
{
    struct Case {
        const char* role;
        const char* tree;
        bool builtIn;
    };
    for (const auto& [role, tree, builtIn] : {
             Case{"Driller", R"({"entry": "root", "states": {"root": {"class": "BehaviorStateNode", "child": ["wait"]},
                      "wait": {"class": "SucceederNode"}}})",
                  false},
             // The holder has no behaviour node in its first slot.
             Case{"Dreamer", R"({"entry": "root", "states": {"root": {"class": "BehaviorStateNode"}}})", true},
         }) {
        // The role name ties three things together: the tree, the prototype that points at the
        // tree, and the record that names the prototype. The content has to be written before the
        // record is loaded from it.
        WriteContent(fmt::format("Entities/Character/Trees/{}.json", role), tree);
        WriteContent(
            fmt::format("Entities/Character/{}.asset.json", role),
            fmt::format(R"({{"class": "CharacterProto", "aiBehaviorTree": "Entities/Character/Trees/{}"}})", role));
        const Shared<Character> record =
            Entity::LoadFromString(
                fmt::format(R"({{"class": "Character", "proto": "BaseMale11", "character": "{}"}})", role))
                .As<Character>();
        ASSERT_TRUE(record && record->CharProto());
        const Ref<CharacterComponent> body =
            Build(R"({"name": "Tree Raider", "components": {"CharacterComponent": {}}})")
                ->GetComponent<CharacterComponent>();
        body->SetEntity(record);
        const Ref<AIControl> ai = body->GetSceneObject().AddComponent<AIControl>();
        ai->SetCharacterComponent(body);
        // Starting the control by hand makes it take up the tree. The holder without a child is
        // reported as an error here, and that error is what sends the turn to the built-in logic.
        ai->OnStart();
        EXPECT_EQ(TakeErrors().empty(), !builtIn) << tree;

        record->SetAP(8);
        // The tree of the first case only succeeds and never ends the turn, so all 8 points remain
        // even after a second update. The built-in logic finds nobody to fight and brings them to
        // 0.
        ai->OnTurnUpdate();
        ai->OnTurnUpdate();
        EXPECT_EQ(record->AP(), builtIn ? 0 : 8) << "only the built-in logic ends the turn here: " << tree;
    }
}

class AIHealTest : public AIControlTest {
protected:
    // Only the salve qualifies as a remedy in battle. The field salve has the same healing effect
    // but is barred from battle, and the tea is allowed but acts on radiation instead of health.
    AIHealTest()
    {
        WriteContent("Entities/Effect/Mend.asset.json",
                     R"({"class": "EffectProto", "_applyers": [{"_type": "Health", "_value": [5]}]})");
        WriteContent("Entities/Effect/Calm.asset.json",
                     R"({"class": "EffectProto", "_applyers": [{"_type": "Radiation", "_value": [5]}]})");
        WriteContent("Entities/Consumable/Salve.asset.json",
                     R"({"class": "ConsumableProto", "_effects": ["Entities/Effect/Mend"]})");
        WriteContent("Entities/Consumable/FieldSalve.asset.json",
                     R"({"class": "ConsumableProto", "_effects": ["Entities/Effect/Mend"], "canUseInBattle": false})");
        WriteContent("Entities/Consumable/Tea.asset.json",
                     R"({"class": "ConsumableProto", "_effects": ["Entities/Effect/Calm"]})");
    }

    // Puts a stack of the named consumable into the inventory and returns that same stack, so that
    // a test can watch its count fall as the control uses it up.
    Shared<Item> Carry(std::string_view name, int count)
    {
        Shared<Item> item = LoadPrototype<EntityProto>("Entities/Consumable/", name)->CreateEntity().As<Item>();
        item->SetCount(count);
        character->GetInventory().Add(item);
        return item;
    }
};

TEST_F(AIHealTest, AWoundedCharacterUsesTheLastHealingConsumableThatMayBeUsedInBattle)
{
    const Shared<Item> salve = Carry("Salve", 2);
    // These two go in after the salve on purpose: the control takes the last suitable item, so
    // either would be picked first if its check were missed.
    Carry("FieldSalve", 1);
    Carry("Tea", 1);
    character->SetAP(6);
    // Forty percent of 32 is 12.8, rounded down to 12 points.
    HurtTo(40);
    const int wounded = character->HP();
    control->CheckHeal();
    EXPECT_EQ(salve->Count(), 1);
    EXPECT_EQ(character->AP(), 4);
    EXPECT_GT(character->HP(), wounded) << "the salve's effect heals";
    // The first salve has healed, so the character is wounded again to bring it back under the
    // threshold.
    HurtTo(40);
    control->CheckHeal();
    // The field salve and the tea remain. Each use costs 2 points, hence 6, then 4, then 2.
    EXPECT_EQ(character->GetInventory().Count(), 2) << "the last of a stack leaves the inventory";
    EXPECT_EQ(character->AP(), 2);
}

TEST_F(AIHealTest, TheHealModeSetsTheThresholdAndTooFewPointsHealNothing)
{
    ASSERT_EQ(character->Stats().HitPoints() % 4, 0) << "the cases below need exact quarters";
    struct Case {
        const char* healMode;
        int percent;
        int ap;
        bool heals;
    };
    // Mode 0 heals at 16 of 32 points but not at 24, mode 1 at 8 but not at 16, mode 2 already at
    // 24, and mode 3 not even at 8. The last case is wounded enough for mode 2 but has 1 point
    // where a use costs 2.
    for (const auto& [healMode, percent, ap, heals] : {
             Case{"0", 50, 5, true},
             Case{"0", 75, 5, false},
             Case{"1", 25, 5, true},
             Case{"1", 50, 5, false},
             Case{"2", 75, 5, true},
             Case{"3", 25, 5, false},
             Case{"2", 25, 1, false},
         }) {
        const Shared<Item> salve = Carry("Salve", 3);
        character->AddKeyValue("__AI_TACTIC_HEAL_MODE", healMode);
        character->RestoreHealth();
        HurtTo(percent);
        character->SetAP(ap);
        control->CheckHeal();
        // One use takes the stack from 3 to 2; any other count means that nothing, or too much,
        // was used.
        EXPECT_EQ(salve->Count() == 2, heals) << "mode " << healMode << " at " << percent << "% with " << ap << " AP";
        EXPECT_EQ(character->AP(), heals ? ap - 2 : ap);
        // The used stack is taken out so that the next case finds only its own fresh one.
        character->GetInventory().Remove(salve);
    }
}

TEST_F(AIControlTest, ExperienceRaisesAsManyLevelsAsItPaysFor)
{
    CharacterProtoStats& stats = character->ProtoStats();
    // The rate is read before any level is gained, so that the expected points do not depend on
    // what the new levels change.
    const int skillRate = character->Stats().SkillRate();
    stats.ExperiencePointsObservable.Set(Game::CalcUpLevelXP(2, false));
    // The experience is already in place, so collecting 0 only triggers the check. One call must
    // pay out both levels, with the skill points of each.
    control->OnCollectExp(0);
    EXPECT_EQ(stats.GetBase(Stat::Level), 3);
    EXPECT_EQ(stats.FreeSkillPointsObservable.Value(), 2 * skillRate);
    // A second call with nothing new must not pay for the same levels again.
    control->OnCollectExp(0);
    EXPECT_EQ(stats.GetBase(Stat::Level), 3);
}

} // namespace
} // namespace Zelk::test
