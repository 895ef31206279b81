/*
 * Checks how a hit becomes lost health, from the arithmetic up to whole attacks. The first tests
 * call the damage formula, the critical table and the shield share directly with fixed numbers.
 * The fixture's tests then send a HitRequest through ApplyHitDamage, or call HitDamage on a
 * character, and compare the outcome with the victim's health, the warnings or the log. Hits draw
 * on the shared random generator, so tests that compare two hits seed it before each one.
 */
#include "combat/damage/HitDamage.h"
#include "combat/damage/CriticalTable.h"
#include "engine/core/Random.h"
#include "foundation/prototypes/Prototypes.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Item.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {
namespace {

using Aim = CharacterComponent::Aim;

TEST(HitDamageNumberTest, ArmourAndResistanceTakeTheirShareAndNeverTurnIntoAWound)
{
    struct Case {
        std::string_view what;
        float multiplier;
        float factor;
        int roll;
        int threshold;
        int resistance;
        int resistanceMod;
        bool pierced;
        int damage;
    };
    // A multiplier of 2 means plain damage: the roll is multiplied and halved, so 8 turns 10 into
    // 40. The threshold is then subtracted, and the resistance and its modifier together take a
    // percentage: 10 - 3 = 7, less 45 per cent, is 3.85. Piercing leaves a fifth of the armour's
    // own values but all of the modifier: the threshold is 0.6 and the resistance 4 + 25 = 29.
    const Case cases[] = {
        {"a plain body hit: 7 x 0.55 = 3.85", 2, 1, 10, 3, 20, 25, false, 4},
        {"pierced, a fifth of the armour: 9.4 x 0.71 = 6.674", 2, 1, 10, 3, 20, 25, true, 7},
        {"a critical to the eyes of band 5", 8, 1, 10, 0, 0, 0, false, 40},
        {"a half goes to the even neighbour: 2.5", 1, 1, 5, 0, 0, 0, false, 2},
        {"a resistance above 100", 2, 1, 10, 3, 90, 25, false, 0},
        {"armour that stops the blow", 2, 1, 10, 15, 20, 25, false, 0},
        {"armour that stops the blow and a resistance above 100", 2, 1, 10, 15, 90, 25, false, 0},
        {"a resistance modifier below 0 lets all through", 2, 1, 10, 0, 0, -40, false, 10},
    };
    // Both steps need their own limit. With armour 15 and resistance 115, an unlimited product
    // would be -5 x -0.15 = 0.75, which rounds to a wound of 1. At the other end, a total
    // resistance of -40 must count as 0, or a blow of 10 would grow to 14.
    for (const Case& test : cases) {
        EXPECT_EQ(HitDamageNumber(test.multiplier, test.factor, test.roll, test.threshold, test.resistance,
                                  test.resistanceMod, test.pierced),
                  test.damage)
            << test.what;
    }
}

TEST(CriticalTableTest, TheBandRollPicksTheRowOfTheAimedPart)
{
    // The pairs sit on both sides of each step between bands. Rolls below 0 fall into the first
    // band and rolls above 100 stay in the last, so modifiers cannot push a roll out of the table.
    const std::pair<int, int> bands[] = {{-5, 0}, {20, 0}, {21, 1}, {45, 1}, {46, 2},  {70, 2},
                                         {71, 3}, {90, 3}, {91, 4}, {99, 4}, {100, 5}, {250, 5}};
    for (const auto& [roll, band] : bands)
        EXPECT_EQ(CriticalBand(roll), band) << roll;

    EXPECT_EQ(FindCriticalEffect(Aim::Eyes, 5)->multiplier, 8);
    EXPECT_EQ(FindCriticalEffect(Aim::Eyes, 5)->panicChance, 100);
    EXPECT_EQ(FindCriticalEffect(Aim::Legs, 0)->stunTurns, 1);
    EXPECT_EQ(FindCriticalEffect(Aim::Hands, 5)->dropChance, 8);
    // An aim without a row, or a band equal to CriticalBands, gives a null pointer, so callers
    // have to test the result before they read it.
    EXPECT_EQ(FindCriticalEffect(Aim::None, 3), nullptr);
    EXPECT_EQ(FindCriticalEffect(Aim::Torso, CriticalBands), nullptr);
}

// Only the size of the angle matters, so -150 counts like 150. A one-handed bearer covers half at
// 90 and nothing at 30; a two-handed one covers nothing at 90 and half from 60 down to 0.
TEST(ShieldShareTest, AOneHandedBearerCoversTheFrontAndATwoHandedOneOnlyTheBack)
{
    struct Case {
        float angle;
        bool twoHanded;
        int share;
    };
    // The angle is between the two facings: 180 is face to face, 0 is a blow from behind.
    const Case cases[] = {{180, false, 100}, {-150, false, 100}, {90, false, 50}, {30, false, 0},
                          {180, true, 0},    {90, true, 0},      {0, true, 50},   {-60, true, 50}};
    for (const Case& test : cases)
        EXPECT_EQ(ShieldShare(test.angle, test.twoHanded), test.share) << test.angle << " " << test.twoHanded;
}

class HitDamageTest : public CharacterTest {
protected:
    // Fills a request for a single pistol shot. The mode comes from the weapon's own prototype,
    // and callers change the returned copy to build odd hits.
    HitRequest PistolShot(const Ref<CharacterComponent>& attacker, const Ref<CharacterComponent>& victim)
    {
        HitRequest hit;
        hit.attacker = attacker;
        hit.victim = victim;
        hit.weapon = LoadPrototype<WeaponProto>("Entities/Weapon/", "ScrapPistol");
        hit.mode = hit.weapon->GetMode(ShotMode::Single);
        return hit;
    }
};

TEST_F(HitDamageTest, AHitTakesFromTheVictimWhatItReportsAndOneSeedGivesOneHit)
{
    Grid({"....", "....", "...."});
    const Ref<CharacterComponent> attacker = MakePerson(Character::CharacterCaps::None, At(0, 0));
    const Ref<CharacterComponent> victim = MakePerson(Character::CharacterCaps::None, At(3, 2));
    RunFrames(1);
    Character& record = *victim->GetCharacter();
    const int full = record.HP();

    engine::Random::Seed(11);
    const HitOutcome first = ApplyHitDamage(PistolShot(attacker, victim));
    EXPECT_GE(first.damage, 0);
    EXPECT_EQ(record.HP(), full - first.damage);

    // The second hit must start from the same health and the same seed, or the two outcomes could
    // not be compared.
    record.SetHP(full);
    engine::Random::Seed(11);
    const HitOutcome again = ApplyHitDamage(PistolShot(attacker, victim));
    EXPECT_EQ(again.damage, first.damage);
    EXPECT_EQ(again.critical, first.critical);
}

TEST_F(HitDamageTest, AGhostHuntingWeaponAddsFlatDamageOnlyToWhatComesFromAnotherDimension)
{
    const Ref<CharacterComponent> attacker = MakePerson(Character::CharacterCaps::None);
    const Ref<CharacterComponent> victim = MakePerson(Character::CharacterCaps::None);
    RunFrames(1);
    Character& record = *victim->GetCharacter();
    const int full = record.HP();
    const HitRequest plain = PistolShot(attacker, victim);
    HitRequest hunting = plain;
    // The perks go onto a copy of the prototype, because plain still points to the loaded one and
    // has to stay without them.
    hunting.weapon = MakeShared<WeaponProto>(*plain.weapon);
    hunting.weapon->PerksEx = WeaponPerkEx::Ghostbuster30 | WeaponPerkEx::Ghostbuster70;
    // Restores the health, clears the dead flag and seeds again before each hit, so two calls
    // differ only in the weapon or in the victim's creature.
    auto damage = [&](const HitRequest& hit) {
        record.SetHP(full);
        record.SetInDead(false);
        engine::Random::Seed(3);
        return ApplyHitDamage(hit).damage;
    };

    EXPECT_EQ(damage(hunting), damage(plain)) << "a creature of this world takes no more";
    const auto ghost = MakeShared<CreatureProto>(*LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11"));
    ghost->Abilities = CreatureProto::CreatureAbility::FromAnotherDimension;
    record.SetCreatureProto(ghost);
    // Both hits now strike the ghost, so the difference is the perks alone: 30 + 70 = 100.
    EXPECT_EQ(damage(hunting), damage(plain) + 100);
}

TEST_F(HitDamageTest, AHitWithoutAWeaponOrAVictimIsReportedAndHurtsNobody)
{
    const Ref<CharacterComponent> attacker = MakePerson(Character::CharacterCaps::None);
    const Ref<CharacterComponent> victim = MakePerson(Character::CharacterCaps::None);
    RunFrames(1);
    const int full = victim->GetCharacter()->HP();
    HitRequest unarmed = PistolShot(attacker, victim);
    unarmed.weapon = nullptr;
    HitRequest nobody = PistolShot(attacker, nullptr);
    for (const HitRequest& hit : {unarmed, nobody}) {
        // Empties the list first, so that the warning found below belongs to this hit.
        TakeWarnings();
        EXPECT_EQ(ApplyHitDamage(hit).damage, 0);
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("does nothing")));
    }
    EXPECT_EQ(victim->GetCharacter()->HP(), full);
}

TEST_F(HitDamageTest, OnlyTheFirstCriticalOfAnAttackIsToldInTheLog)
{
    const Ref<CharacterComponent> attacker = MakePerson(Character::CharacterCaps::None);
    const Ref<CharacterComponent> victim = MakePerson(Character::CharacterCaps::None);
    RunFrames(1);
    // An assassin's blow at one who is unhurt is always a critical.
    Character& record = *attacker->GetCharacter();
    record.ProtoStats().PerksObservable.Add(Perk::SP_MeleeAssasin);
    record.MainItem[0] = LoadPrototype<WeaponProto>("Entities/Weapon/", "PipeClub")->CreateEntity().As<Item>();
    Character& struck = *victim->GetCharacter();

    bool firstCritical = true;
    TakeInfos();
    // The flag is passed by reference: the first critical clears it, and the later bullets receive
    // it already cleared.
    attacker->HitDamage(*victim, 0, 10, 0, firstCritical, true);
    EXPECT_FALSE(firstCritical);
    for (int bullet = 1; bullet < 3; ++bullet) {
        // The victim has to count as unhurt again, or the later blows need not be criticals and
        // the single log line would prove nothing.
        struck.ReceivedDamage.Set(0);
        attacker->HitDamage(*victim, bullet, 10, 0, firstCritical, true);
    }
    const std::vector<std::string> lines = TakeInfos();
    EXPECT_EQ(std::ranges::count(lines, std::string("A critical hit!")), 1);
}

} // namespace
} // namespace Zelk::test
