/*
 * Sends hits, wounds and heals through a victim's component and checks what they do to its record,
 * its weapon and the game log. SetUp makes a victim and an attacker, and most tests strike through
 * Hit, then read the shared record and the lines that LogLines filters out. Reading the log
 * empties it, so tests call TakeInfos first to drop what came before.
 */
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Item.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;
using Aim = CharacterComponent::Aim;

class CharacterDamageTest : public CharacterTest {
protected:
    void SetUp() override
    {
        victim = MakePerson(Caps::None, {1, 0, 1});
        attacker = MakePerson(Caps::None, {5, 0, 1});
        // One frame lets both components start before the record is changed and measured.
        RunFrames(1);
        record = victim->GetCharacter();
        record->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
        // Read last, once the creature prototype is in place, so that it is the number the victim
        // really starts a test with.
        full = record->HP();
    }

    // Fixes the arguments that most tests don't care about. The disarming test calls Damage
    // itself, because it needs a value that is 0 here.
    void Hit(int damage, int stunTurn = 0, bool crit = false, Aim aim = Aim::Torso)
    {
        victim->Damage(damage, attacker->GetTransform().Position(), *attacker, aim, false, false, 0, crit, stunTurn,
                       DamageTypeParam::Normal, false, 0, 0, 0);
    }

    /// The lines of the game log that hold the text; without a HUD they go to the engine's log.
    std::vector<std::string> LogLines(std::string_view key)
    {
        std::vector<std::string> lines;
        // TakeInfos hands over the whole log, so lines without the key are gone too, and a second
        // call sees only what was logged since.
        for (const std::string& line : TakeInfos()) {
            if (line.find(key) != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

    Ref<CharacterComponent> victim;
    Ref<CharacterComponent> attacker;
    Shared<Character> record;
    int full = 0;
};

TEST_F(CharacterDamageTest, APrologueHeroNeverFallsBelowTenFromAHitButIsStunnedTheLonger)
{
    record->ProtoStats().PerksObservable.Add(Perk::Prologue);
    // Setting the hit points to 30 further down must be a loss, or the damage received would not
    // be above 0.
    ASSERT_GT(full, 30);

    // This hit alone would leave 5 hit points; the floor lifts the result to 10.
    Hit(full - 5);
    EXPECT_EQ(record->HP(), 10);
    EXPECT_EQ(record->StunLeft(), 2) << "a stun of 1 turn grown from none";

    // Damage received already counts twice against the floor.
    record->SetStunLeft(0);
    record->SetHP(30);
    const int received = full - 30;
    Hit(25);
    // The hit may take at most 30 - 10 - received. With 45 hit points at the start, 15 were
    // received, so 5 of the 25 get through and 25 remain; from a start of 50 upwards nothing gets
    // through.
    EXPECT_EQ(record->HP(), 30 - std::max(0, 30 - 10 - received));
}

TEST_F(CharacterDamageTest, AHitWithoutDamageStillStunsAndTakesTheActionPoints)
{
    record->SetAP(6);
    // No damage, but a stun of 2 turns: the record then holds 3, one more than was asked for, and
    // the 6 action points are gone.
    Hit(0, 2);
    EXPECT_EQ(record->HP(), full);
    EXPECT_EQ(record->StunLeft(), 3);
    EXPECT_EQ(record->AP(), 0);
    EXPECT_FALSE(victim->IsDead());
}

TEST_F(CharacterDamageTest, TheLogLineNamesThePartOfACriticalOnAHumanAndIsPlainOtherwise)
{
    TakeInfos();
    Hit(3, 0, true, Aim::Eyes);
    EXPECT_THAT(LogLines("damage"), testing::ElementsAre(testing::StartsWith("Right in the eyes: ")));
    Hit(3, 0, true, Aim::None);
    EXPECT_THAT(LogLines("damage"), testing::IsEmpty()) << "a critical aimed at nothing tells nothing";
    Hit(3);
    EXPECT_THAT(LogLines("damage"), testing::ElementsAre(testing::EndsWith(" takes 3 damage.")));
    // Three hits of 3 make 9, so the critical aimed at nothing did its damage although it left no
    // line.
    EXPECT_EQ(record->HP(), full - 9);
}

TEST_F(CharacterDamageTest, AKillingHitKillsAtOnceAndAWoundWithoutAHitInTheNextFrame)
{
    TakeInfos();
    // Goes through Damage, which carries out the death within the call: the record is dead before
    // any frame runs.
    Hit(full + 4);
    EXPECT_TRUE(record->InDead());
    EXPECT_THAT(LogLines(" is dead."), testing::SizeIs(1));

    const Ref<CharacterComponent> other = MakePerson(Caps::None, {9, 0, 1});
    RunFrames(1);
    const Shared<Character> otherRecord = other->GetCharacter();
    otherRecord->SetHP(3);
    // Takes 3 hit points down to -2 and stops there. IsDead() already answers true from then on,
    // while InDead() of the record turns true only in the next frame.
    other->DirectDamage(5);
    EXPECT_EQ(otherRecord->HP(), -2);
    EXPECT_TRUE(other->IsDead());
    EXPECT_FALSE(otherRecord->InDead());
    RunFrames(1);
    EXPECT_TRUE(otherRecord->InDead());
}

TEST_F(CharacterDamageTest, ADisarmingHitLaysTheWeaponInTheLevelUnlessItHasNoShapeThere)
{
    struct Case {
        std::string_view weapon;
        bool dropped;
    };
    for (const Case test : {Case{"ScrapPistol", true}, Case{"Fist", false}}) {
        const Shared<Item> held =
            LoadPrototype<WeaponProto>("Entities/Weapon/", test.weapon)->CreateEntity().As<Item>();
        record->MainItem[0] = held;
        // The first case leaves this flag true, so it has to be cleared before the second one.
        victim->SetAICheckDropWeapon(false);
        TakeInfos();
        // The 100 near the end, which Hit leaves at 0, is what makes this a disarming hit.
        victim->Damage(1, attacker->GetTransform().Position(), *attacker, Aim::Torso, false, false, 0, false, 0,
                       DamageTypeParam::Normal, false, 0, 100, 0);
        EXPECT_EQ(record->MainItem[0] == nullptr, test.dropped) << test.weapon;
        // A weapon gets a component of its own only when it lies in the level; the fist stays in
        // the slot and gets none.
        EXPECT_EQ(held->GetEntityComponent() != nullptr, test.dropped) << test.weapon;
        EXPECT_EQ(victim->AICheckDropWeapon(), test.dropped) << test.weapon;
        EXPECT_THAT(LogLines("loses hold"), testing::SizeIs(test.dropped ? 1 : 0)) << test.weapon;
    }
}

TEST_F(CharacterDamageTest, HealingTellsOnlyThePartyAndNeverGoesAboveTheHitPoints)
{
    TakeInfos();
    // A negative heal works as a wound and takes 5 hit points.
    victim->Heal(-5, false);
    EXPECT_EQ(record->HP(), full - 5);
    EXPECT_THAT(LogLines("damage"), testing::IsEmpty()) << "a stranger's wound is not logged";

    record->Caps.Set(Caps::TeamMate);
    // Only 5 points are missing, so 5 of the 10 are added, and the log tells the real gain, not
    // the amount asked for.
    victim->Heal(10, false);
    EXPECT_EQ(record->HP(), full);
    EXPECT_THAT(LogLines("hit points"), testing::ElementsAre(testing::EndsWith(": +5 hit points.")));
    victim->Heal(10, false);
    EXPECT_THAT(LogLines("hit points"), testing::IsEmpty());
    victim->Heal(10, true);
    EXPECT_THAT(LogLines("hit points"), testing::ElementsAre(testing::EndsWith(": +0 hit points.")))
        << "asked to, it tells of a heal of 0";
    EXPECT_EQ(record->HP(), full);
}

TEST_F(CharacterDamageTest, ACharacterAnswersAsATargetFromItsCellAndItsArmour)
{
    EXPECT_TRUE(victim->CanTargetable());
    EXPECT_EQ(victim->TargetCell().X, victim->GetCell().X);
    EXPECT_EQ(victim->GetTargetAC(true), record->Stats().ArmorClass());
    EXPECT_FALSE(victim->HasHurt());
    Hit(1);
    EXPECT_TRUE(victim->HasHurt());
    victim->Kill(CharacterComponent::regularKillMode);
    EXPECT_FALSE(victim->CanTargetable());
}

} // namespace
} // namespace Zelk::test
