/*
 * Checks the rules of weapons: load, weight and cost, stacking, the action points of each shot
 * mode, critical and stun chances, and the chance to hit. Weapons are made from prototypes written
 * as content, and a single shooter supplies the skill, stats and perks that GetAPCost and
 * GetChance draw on. A prototype outlives the weapons made from it, so tests that change one put
 * it back at the end. The weather is shared as well and decides whether darkness counts.
 */
#include "rules/items/Weapon.h"
#include "engine/core/Json.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "rules/character/Character.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/WeaponProto.h"
#include "support/Characters.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

class WeaponTest : public test::GameTest {
protected:
    WeaponTest()
    {
        // Keeps darkness out of the hit chance until a test switches it on.
        Game::World()->GetWeather()->SunEnabled(false);
        WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto", "Weight": 10, "Cost": 2})");
        // The requirement of 6 Endurance is one more than the shooter has, so each shot with this
        // pistol carries the penalty for a shortfall.
        WriteContent("Entities/Weapon/Pistol.asset.json", R"({"class": "WeaponProto", "weaponType": "Pistol",
            "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 8, "Weight": 900, "Cost": 100,
            "Single": {"AP": 4, "Range": 20}, "Aimed": {"AP": 5, "Range": 20}, "Reload": {"AP": 3, "Range": 1},
            "Requirements": [{"_type": "Endurance", "_value": 6}]})");
    }

    static Shared<WeaponProto> Proto(std::string_view name)
    {
        // Gives the prototype itself and not a copy, so a change made through it shows in later
        // weapons of that name.
        return LoadPrototype<WeaponProto>("Entities/Weapon/", name);
    }
    static Shared<Weapon> NewPistol() { return Proto("Pistol")->CreateEntity().As<Weapon>(); }

    Shared<Character> shooter = test::MakeCharacter();
};

TEST_F(WeaponTest, ANewWeaponIsFullyLoadedAndWeighsItsRounds)
{
    const Shared<Weapon> pistol = NewPistol();
    // The magazine starts at the prototype's AmmoCapacity, and the rounds count in both sums: 980
    // in weight and 116 in cost.
    EXPECT_EQ(pistol->Ammo->Count(), 8);
    EXPECT_EQ(pistol->TotalWeight(), 900 + 8 * 10);
    EXPECT_EQ(pistol->RawCostPerOne(), 100 + 8 * 2);
}

TEST_F(WeaponTest, OnlyAnEmptyUnjammedWeaponJoinsAStack)
{
    struct Case {
        int rounds;
        bool jam;
        bool protoCollectable;
        bool collectable;
    };
    // A jammed weapon would lose its rounds and its jam in a stack, so it never joins one; an empty one of a
    // prototype whose pieces do not stack stays apart too.
    for (const auto& [rounds, jam, protoCollectable, collectable] :
         {Case{5, false, true, false}, Case{0, false, true, true}, Case{5, true, true, false},
          Case{0, true, true, false}, Case{0, false, false, false}}) {
        const Shared<Weapon> pistol = NewPistol();
        pistol->Ammo->SetCount(rounds);
        pistol->jam = jam;
        // This goes to the prototype and not to the one pistol, so it outlasts the loop.
        pistol->Prototype()->Collectable = protoCollectable;
        EXPECT_EQ(pistol->Collectable(), collectable) << rounds << " rounds, jam " << jam;
    }
    // The last case leaves the flag at false; it is set back for whoever uses the prototype next.
    Proto("Pistol")->Collectable = true;
}

TEST_F(WeaponTest, ModesAndTheirCosts)
{
    const Shared<WeaponProto> pistol = Proto("Pistol");
    // The content names no Jam mode, yet asking for it gives a cost of 2 and a range of 1. It is
    // not offered as an available mode, so just Single, Aimed and Reload are counted.
    EXPECT_EQ(pistol->GetMode(ShotMode::Jam).AP, 2);
    EXPECT_EQ(pistol->GetMode(ShotMode::Jam).Range, 1);
    EXPECT_FALSE(pistol->IsModeAviable(ShotMode::Jam));
    EXPECT_EQ(pistol->GetAviableModes().size(), 3u);

    struct Case {
        std::vector<Perk> perks;
        WeaponType type;
        int single, jam, reload;
    };
    // The two fast perks together take off 1 point and not 2: 4, 2 and 3 become 3, 1 and 2, for a
    // rifle as well. SP_Reload takes 1 point off reloading alone, and only with the pistol.
    const Case cases[] = {
        {{}, WeaponType::Pistol, 4, 2, 3},
        {{Perk::SP_FastPistol, Perk::SP_DOG_FastAttack}, WeaponType::Pistol, 3, 1, 2},
        {{Perk::SP_FastPistol, Perk::SP_DOG_FastAttack}, WeaponType::Rifle, 3, 1, 2},
        {{Perk::SP_Reload}, WeaponType::Pistol, 4, 2, 2},
        {{Perk::SP_Reload}, WeaponType::Rifle, 4, 2, 3},
    };
    for (const Case& c : cases) {
        // The same shooter goes through all the cases, so perks of the case before must go first.
        shooter->ProtoStats().PerksObservable.Clear();
        for (const Perk perk : c.perks)
            shooter->ProtoStats().PerksObservable.Add(perk);
        pistol->weaponType = c.type;
        EXPECT_EQ(pistol->GetAPCost(*shooter, ShotMode::Single), c.single);
        EXPECT_EQ(pistol->GetAPCost(*shooter, ShotMode::Jam), c.jam);
        EXPECT_EQ(pistol->GetAPCost(*shooter, ShotMode::Reload), c.reload);
    }
    pistol->weaponType = WeaponType::Pistol;
}

TEST_F(WeaponTest, TheFirstFlagInTheRuleBookOrderDecidesCriticalsAndStuns)
{
    WeaponProto weapon;
    EXPECT_EQ(weapon.GetCritChance(), 0);
    EXPECT_EQ(weapon.GetStunChance(), 1);
    // Several flags are set at once to show that they do not add up: Crit2 decides over Crit50,
    // and Stun25 from the second set decides over Stun60.
    weapon.Perks = WeaponPerk::Crit2 | WeaponPerk::Crit50 | WeaponPerk::Stun60;
    weapon.PerksEx = WeaponPerkEx::Stun25;
    EXPECT_EQ(weapon.GetCritChance(), 2);
    EXPECT_EQ(weapon.GetStunChance(), 25);

    weapon.BothHands = true;
    weapon.weaponType = WeaponType::Pistol;
    EXPECT_EQ(weapon.GetWeaponAnimType(), 2);
    // BothHands is still set, but a throwing weapon gives 3 where the pistol gave 2.
    weapon.weaponType = WeaponType::Throw;
    EXPECT_EQ(weapon.GetWeaponAnimType(), 3);
}

TEST_F(WeaponTest, HitChanceFollowsDistanceShortfallsDarknessAndScope)
{
    // Final Endurance 5 against a requirement of 6, at distance 4: G = (4 + 2) * 2 = 12; at night 2 * 12 - 5 = 19.
    const Shared<Weapon> pistol = NewPistol();
    const int skill = shooter->Stats().SmallGuns();
    Weather& weather = *Game::World()->GetWeather();
    ASSERT_FALSE(weather.IsDay());
    weather.SunEnabled(false);
    // Skill plus 48, less 30 for the missing point of Endurance and less 12 for the distance.
    EXPECT_EQ(pistol->GetChance(*shooter, ShotMode::Single, 4, 0), skill + (5 - 2) * 16 - 30 - 12);
    // The last argument is taken off the chance point for point.
    EXPECT_EQ(pistol->GetChance(*shooter, ShotMode::Single, 4, 7), skill + (5 - 2) * 16 - 30 - 12 - 7);
    // It is night, so switching the sun on makes darkness count, and the distance term grows from
    // 12 to 19.
    weather.SunEnabled(true);
    EXPECT_EQ(pistol->GetChance(*shooter, ShotMode::Single, 4, 0), skill + (5 - 2) * 16 - 30 - 19);
    pistol->Prototype()->Perks = WeaponPerk::Scope;
    // The scope shrinks the distance term: (19 - 7) / 4 + 4 = 7 in place of 19.
    EXPECT_EQ(pistol->GetChance(*shooter, ShotMode::Single, 4, 0), skill + (5 - 2) * 16 - 30 - ((19 - 7) / 4 + 4));
    shooter->ProtoStats().PerksObservable.Add(Perk::SP_NightVision);
    // Night vision takes the darkness out again, so the scope works on 12: (12 - 7) / 4 is 1 in
    // whole numbers, plus 4 makes 5.
    EXPECT_EQ(pistol->GetChance(*shooter, ShotMode::Single, 4, 0), skill + (5 - 2) * 16 - 30 - ((12 - 7) / 4 + 4));
    // The mode's range is 20, so one step beyond it the chance is 0 whatever the skill.
    EXPECT_EQ(pistol->GetChance(*shooter, ShotMode::Single, 21, 0), 0);
    pistol->Prototype()->Perks = {};
}

TEST_F(WeaponTest, ALongWeaponIsClumsyAtCloseRangeUnlessThePerkSaysOtherwise)
{
    WriteContent("Entities/Weapon/Rifle.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
        "Perks": "LongWeapon", "Single": {"AP": 5, "Range": 30}})");
    const Shared<Weapon> rifle = Proto("Rifle")->CreateEntity().As<Weapon>();
    // The rifle has no requirements, so the 30 for a shortfall is absent, and the skill is BigGuns
    // instead of SmallGuns.
    const int base = shooter->Stats().BigGuns() + (5 - 2) * 16 - 1;
    EXPECT_EQ(rifle->GetChance(*shooter, ShotMode::Single, 1, 0), base - 50);
    // The perk softens the penalty from 50 to 10 but does not remove it.
    shooter->ProtoStats().PerksObservable.Add(Perk::SP_IgnoreCloseRange);
    EXPECT_EQ(rifle->GetChance(*shooter, ShotMode::Single, 1, 0), base - 10);
}

TEST_F(WeaponTest, AThrowReachesTwiceAsFarWithThePerk)
{
    // The weapon is of the melee type; it is the mode's own type that makes this a throw.
    WriteContent("Entities/Weapon/Knife.asset.json", R"({"class": "WeaponProto", "weaponType": "MeleeWeapon",
        "Single": {"AP": 3, "Range": 5, "ModeType": "Throw"}})");
    const Shared<Weapon> knife = Proto("Knife")->CreateEntity().As<Weapon>();
    EXPECT_EQ(knife->GetChance(*shooter, ShotMode::Single, 8, 0), 0);
    // Distance 8 lies beyond the range of 5 but within the doubled 10, so the chance is no longer
    // cut to 0.
    shooter->ProtoStats().PerksObservable.Add(Perk::SP_Throw);
    EXPECT_NE(knife->GetChance(*shooter, ShotMode::Single, 8, 0), 0);
}

} // namespace
