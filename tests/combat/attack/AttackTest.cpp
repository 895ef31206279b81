/*
 * Gives attack, reload and jam orders to a character in a small scene and checks what they leave
 * behind: cartridges, action points, shot mode and target. The fixture writes weapon and
 * ammunition records as content, and the tests load them by name into the shooter's hand. An
 * attack has two steps: Attack with a target pays for the order and remembers the target, and
 * Attack without arguments resolves it later. In the projectile tests that order an attack, the
 * landing takes over the second step.
 */
#include "combat/attack/Projectile.h"
#include "combat/control/ManualTarget.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/results/CharacterResults.h"
#include "scene/actions/ActionTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Zelk;

namespace {

using Caps = Character::CharacterCaps;
using AttackResult = CharacterComponent::AttackResult;
using ReloadResult = CharacterComponent::ReloadResult;
using FixJamResult = CharacterComponent::FixJamResult;

/// Two people four cells apart, and weapons of every sort that the rules tell apart.
class AttackTest : public test::ActionTest {
protected:
    // The records must be written before NewWeapon or NewRounds asks for them by name, so they are
    // all set up here.
    AttackTest()
    {
        WriteContent("Entities/Ammo/Round.asset.json", R"({"class": "AmmoProto", "Type": "Ammo9mm"})");
        // The same type as Round but another prototype, so it fits the carbine and yet counts as a
        // different sort when reloading.
        WriteContent("Entities/Ammo/HollowRound.asset.json", R"({"class": "AmmoProto", "Type": "Ammo9mm"})");
        // Each shell holds six pellets, so cartridges spent and pellets fired differ.
        WriteContent("Entities/Ammo/Shell.asset.json", R"({"class": "AmmoProto", "Type": "Ammo12g", "Bullet": 6})");
        WriteContent("Entities/Weapon/Carbine.asset.json", R"({"class": "WeaponProto", "weaponType": "AssaultRifle",
            "HasModel": false, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 30,
            "Single": {"AP": 3, "Range": 20, "Shots": 1}, "Burst": {"AP": 5, "Range": 20, "Shots": 3},
            "Reload": {"AP": 2}})");
        WriteContent("Entities/Weapon/Musket.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
            "HasModel": false, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 1,
            "Single": {"AP": 4, "Range": 20, "Shots": 1}, "Reload": {"AP": 2}})");
        // It fires three but holds two, so the loaded shells set the limit and not the weapon's
        // shots.
        WriteContent("Entities/Weapon/Scattergun.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
            "HasModel": false, "Ammo": "Entities/Ammo/Shell", "AmmoCapacity": 2,
            "Single": {"AP": 4, "Range": 8, "Shots": 3}, "Reload": {"AP": 2}})");
        WriteContent("Entities/Weapon/Cudgel.asset.json", R"({"class": "WeaponProto", "weaponType": "MeleeWeapon",
            "HasModel": false, "Single": {"AP": 3, "Range": 1, "Shots": 1, "ModeType": "Swing"}})");
        WriteContent("Entities/Weapon/Palms.asset.json", R"({"class": "WeaponProto", "weaponType": "Unarmed",
            "HasModel": false, "Single": {"AP": 3, "Range": 1, "Shots": 1, "ModeType": "Punch"},
            "Burst": {"AP": 5, "Range": 1, "Shots": 2, "ModeType": "Ninja"}})");
        WriteContent("Entities/Weapon/RustyCarbine.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
            "HasModel": false, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 30, "Perks": "RustWeapon",
            "Single": {"AP": 3, "Range": 20, "Shots": 1}, "Reload": {"AP": 2}})");
        // Unlike the rusty carbine, which fires 1 of 30, this gun fires 3 of 3. That is the case
        // in which a jam does not stop the attack.
        WriteContent("Entities/Weapon/RustyVolleyGun.asset.json", R"({"class": "WeaponProto", "weaponType": "Rifle",
            "HasModel": false, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 3, "Perks": "RustWeapon",
            "Single": {"AP": 3, "Range": 20, "Shots": 3}, "Reload": {"AP": 2}})");
        WriteContent("Entities/Weapon/FirePot.asset.json", R"({"class": "WeaponProto", "weaponType": "Throw",
            "HasModel": false, "Stack": true, "DamageType": "Explosion", "DamageRadius": 1, "DamageMin": 1,
            "DamageMax": 2, "Single": {"AP": 4, "Range": 6, "Shots": 1, "ModeType": "Throw"}})");
        WriteContent("Entities/Weapon/Dart.asset.json", R"({"class": "WeaponProto", "weaponType": "Throw",
            "HasModel": false, "Stack": true, "DamageMin": 1, "DamageMax": 2,
            "Single": {"AP": 3, "Range": 6, "Shots": 1, "ModeType": "Throw"}})");
        // The projectile perk sends this dart through the launch in OnAnimPreAttack, which the
        // plain Dart does without.
        WriteContent("Entities/Weapon/FlyingDart.asset.json", R"({"class": "WeaponProto", "weaponType": "Throw",
            "Stack": true, "PerksEx": "Projectile", "Single": {"AP": 3, "Range": 6, "Shots": 1, "ModeType": "Throw"}})");
        WriteContent("Entities/Weapon/CarvedPistol.asset.json", R"({"class": "WeaponProto", "weaponType": "Pistol",
            "HasModel": false, "Ammo": "Entities/Ammo/Round", "AmmoCapacity": 6, "Perks": "WoodWeapon",
            "Single": {"AP": 3, "Range": 20, "Shots": 1}, "Reload": {"AP": 2}})");
    }

    /// Seeds the random source so that the first cartridge of a rusty weapon jams: with Luck 5 a jam takes a roll
    /// below 10 of 105.
    static void SeedForJam()
    {
        // Testing a seed uses up its first roll, so a fitting seed is set a second time and the
        // weapon draws that same roll again. The call belongs right before the attack, because any
        // other draw in between would shift the sequence. About one seed in ten fits, so the
        // search is short.
        for (int seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if (engine::Random::Range(0, 105) < 10) {
                engine::Random::Seed(seed);
                return;
            }
        }
    }

    static bool Says(const std::vector<std::string>& lines, std::string_view text)
    {
        // Looks for a part of a line, so tests do not depend on the full wording of a message.
        return std::ranges::any_of(lines,
                                   [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    static Shared<Weapon> NewWeapon(std::string_view name)
    {
        // Each call creates a new entity from the prototype, so rounds, jams and counts do not
        // carry over from one case to the next.
        return LoadPrototype<WeaponProto>("Entities/Weapon/", name)->CreateEntity().As<Weapon>();
    }

    static Shared<Ammo> NewRounds(std::string_view name, int count)
    {
        Shared<Ammo> rounds = LoadPrototype<AmmoProto>("Entities/Ammo/", name)->CreateEntity().As<Ammo>();
        rounds->SetCount(count);
        return rounds;
    }

    /// Puts a new weapon in the shooter's active hand with `loaded` rounds in it.
    Shared<Weapon> Arm(std::string_view name, int loaded)
    {
        Shared<Weapon> weapon = NewWeapon(name);
        // The pointer is followed without a test, so even a weapon declared without ammunition,
        // such as the Cudgel, must bring an Ammo object. Those weapons are armed with 0.
        weapon->Ammo->SetCount(loaded);
        // Replaces what the hand held, so a loop can arm the shooter afresh on each pass. The shot
        // mode belongs to the character and is not reset here.
        Record()->MainItem[0] = weapon;
        return weapon;
    }

    Shared<Character> Record() const { return shooter->GetCharacter(); }
    ShotMode Mode() const { return Record()->GetShotMode(); }
    // A running total of cartridges over all attacks of the shooter, not the count of the last
    // one.
    std::int64_t RoundsFired() const { return Record()->results().GetData(CharacterResults::Data::AmmoCount); }

    // Four cells lie within the range of every gun and throw above, the shortest being 6, but
    // beyond the melee range of 1.
    Ref<CharacterComponent> shooter = Person("Shooter", Caps::Player, At(1, 1));
    Ref<CharacterComponent> target = Person("Target", Caps::None, At(1, 5));
};

TEST_F(AttackTest, AnEmptyOrJammedWeaponAnswersAtOnceAndCostsNothing)
{
    struct Case {
        const char* what;
        int loaded;
        bool jam;
        ShotMode mode;
        AttackResult result;
        /// What the weapon check answers: it looks at the weapon alone, not at the mode of clearing a jam.
        AttackResult check;
    };
    const Case cases[] = {
        {"an empty magazine", 0, false, ShotMode::Single, AttackResult::OutOfAmmo, AttackResult::OutOfAmmo},
        {"a weapon set to reload", 12, false, ShotMode::Reload, AttackResult::OutOfAmmo, AttackResult::OutOfAmmo},
        {"a jammed weapon", 12, true, ShotMode::Single, AttackResult::JamWeapon, AttackResult::JamWeapon},
        {"a weapon set to clear its jam", 12, false, ShotMode::Jam, AttackResult::JamWeapon, AttackResult::Done},
    };
    for (const Case& c : cases) {
        const Shared<Weapon> carbine = Arm("Carbine", c.loaded);
        carbine->jam = c.jam;
        // The mode would otherwise stay as the previous row left it.
        Record()->SetShotMode(c.mode);
        EXPECT_EQ(shooter->CheckWeapon(), c.check) << c.what;
        EXPECT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), c.result) << c.what;
        // Points are not restored between rows, so a cost taken by one row would also fail the
        // rows after it.
        EXPECT_EQ(AP(*shooter), StartAP) << c.what;
        EXPECT_FALSE(shooter->HasAttackTarget()) << c.what;
    }
}

TEST_F(AttackTest, AnOrderPaysItsCostButNeverGoesBelowNothing)
{
    Arm("Carbine", 12);
    // The shot costs 3. With 2 points the order is still accepted, and 2 - 3 stops at zero. A
    // reload, by contrast, is refused when points are short.
    Record()->SetAP(2);
    EXPECT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Head), AttackResult::Done);
    EXPECT_EQ(AP(*shooter), 0);
    EXPECT_TRUE(shooter->HasAttackTarget());
    EXPECT_EQ(shooter->mAim, CharacterComponent::Aim::Head);
}

TEST_F(AttackTest, ResolvingAnAttackSpendsItsCartridgesAndLetsGoOfTheTarget)
{
    // Two shells of six pellets in a gun that fires three: twelve pellets, and both shells are spent.
    Arm("Scattergun", 2);
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::None), AttackResult::Done);
    shooter->Attack();
    EXPECT_EQ(Record()->GetWeapon()->Ammo->Count(), 0);
    // Counts shells, not pellets: 2 and not 12.
    EXPECT_EQ(RoundsFired(), 2);
    EXPECT_FALSE(shooter->HasAttackTarget());
    EXPECT_EQ(Mode(), ShotMode::Single) << "a gun that fires part of its magazine stays in its mode";

    // A second resolution without an order does nothing.
    shooter->Attack();
    // Letting go of the target is what makes this call harmless; the total would grow if the
    // target were still held.
    EXPECT_EQ(RoundsFired(), 2);
}

TEST_F(AttackTest, ASingleShotRifleTurnsToReloadingAfterItsShot)
{
    // One shot is the whole magazine here, 1 of 1, and the mode moves on to reloading. The
    // scattergun also ends up empty but keeps its mode.
    const Shared<Weapon> musket = Arm("Musket", 1);
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    shooter->Attack();
    EXPECT_EQ(musket->Ammo->Count(), 0);
    EXPECT_EQ(Mode(), ShotMode::Reload);
    EXPECT_EQ(shooter->CheckWeapon(), AttackResult::OutOfAmmo);
}

TEST_F(AttackTest, ARustyWeaponJamsAndStopsUnlessItFiresItsWholeMagazine)
{
    // SeedForJam's limit of 10 in 105 holds for a Luck of 5. Should the default change, the test
    // stops here instead of failing later for no visible reason.
    ASSERT_EQ(target->GetCharacter()->Stats().Luck(), 5);
    ASSERT_EQ(Record()->Stats().Luck(), 5);

    const Shared<Weapon> carbine = Arm("RustyCarbine", 12);
    SeedForJam();
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    shooter->Attack();
    EXPECT_TRUE(carbine->jam);
    EXPECT_EQ(Mode(), ShotMode::Jam);
    // One of twelve is gone although nothing was fired.
    EXPECT_EQ(carbine->Ammo->Count(), 11) << "the jammed cartridge is spent";
    // A shot that finds nobody logs a miss, so the absence of that line shows that no shot was
    // traced.
    EXPECT_FALSE(Says(TakeInfos(), "misses")) << "a jam fires nothing";
    // The jam also blocks the next order, which is answered at once.
    EXPECT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::JamWeapon);

    // A gun that fires all its barrels at once goes on after a jam: every cartridge is spent, and the empty gun turns
    // to reloading, which clears the jam.
    const Shared<Weapon> volleyGun = Arm("RustyVolleyGun", 3);
    // The first attack has used up its rolls, so the jam must be prepared again.
    SeedForJam();
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    shooter->Attack();
    EXPECT_EQ(volleyGun->Ammo->Count(), 0);
    EXPECT_EQ(Mode(), ShotMode::Reload);
    EXPECT_FALSE(volleyGun->jam);
}

TEST_F(AttackTest, AWoodenGunSpendsItsCartridgeAndNeitherHitsNorMisses)
{
    const Shared<Weapon> carved = Arm("CarvedPistol", 6);
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    shooter->Attack();
    // The cartridge goes, 6 to 5, just as with a real gun; what is left out is the shot itself.
    EXPECT_EQ(carved->Ammo->Count(), 5);
    EXPECT_FALSE(Says(TakeInfos(), "misses"));

    // A real gun that finds nobody on its line of fire misses, and says so.
    Arm("Carbine", 6);
    // This half gives the check above its meaning: under the same conditions an ordinary gun does
    // write the line that the wooden one must not.
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    shooter->Attack();
    EXPECT_TRUE(Says(TakeInfos(), "misses"));
}

TEST_F(AttackTest, ABodyWithoutHandsToFightWithLosesItsTurnInsteadOfHangingIt)
{
    // With no weapon in the hand the shooter fights with what its body offers, and clearing this
    // list leaves it nothing.
    const Shared<CreatureProto> handless = BodyOf();
    handless->Unarmed1.clear();
    Record()->SetCreatureProto(handless);
    // The order answers Done although no blow will follow. Points drop to zero and no target is
    // kept, so nothing is left to wait for or to try again, and the error in the log is the sign
    // that something was wrong.
    EXPECT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    EXPECT_EQ(AP(*shooter), 0);
    EXPECT_FALSE(shooter->HasAttackTarget());
    EXPECT_TRUE(Says(TakeErrors(), "attack is skipped"));
}

TEST_F(AttackTest, EachThrowUsesOneOfTheStackAndTheLastEmptiesTheHand)
{
    // A pot that bursts, and a dart that is left on the ground: both come out of the stack in the hand.
    for (const std::string_view name : {"FirePot", "Dart"}) {
        // Nothing is loaded, because a throw uses up the weapon itself. Its own count, 2 here, is
        // the supply.
        const Shared<Weapon> stack = Arm(name, 0);
        stack->SetCount(2);
        ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done) << name;
        shooter->Attack();
        EXPECT_FALSE(shooter->HasAttackTarget()) << name;
        // While one is left, the same object stays in the hand and just its count drops.
        EXPECT_EQ(Record()->MainItem[0], stack) << name;
        EXPECT_EQ(stack->Count(), 1) << name;

        ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done) << name;
        shooter->Attack();
        // The hand becomes empty instead of keeping a stack of zero.
        EXPECT_EQ(Record()->MainItem[0], nullptr) << name << ": the last one leaves the hand";
    }
}

TEST_F(AttackTest, AThrowAtAPointOnTheGroundLandsAfterTheAimIsLetGo)
{
    // Aiming by hand ends as soon as the attack is ordered, which lets go of the point before the blow lands.
    const Shared<Weapon> stack = Arm("FirePot", 0);
    stack->SetCount(2);
    auto point = MakeShared<ManualTarget>(target->GetTransform().Position());
    ASSERT_EQ(shooter->Attack(*point, CharacterComponent::Aim::Torso), AttackResult::Done);
    // This was the test's one handle to the point, so whatever the blow needs must be held by the
    // shooter from the order on.
    point = nullptr;
    ASSERT_TRUE(shooter->HasAttackTarget());
    shooter->Attack();
    EXPECT_FALSE(shooter->HasAttackTarget());
    // The throw was carried out and not dropped: the stack went from 2 to 1.
    EXPECT_EQ(stack->Count(), 1);
}

TEST_F(AttackTest, AFlyingThrowWithoutAWeaponInTheHandLandsAtTheClipsBlow)
{
    // These people have no model, so no weapon shows in the hand to send on its way.
    Arm("FlyingDart", 0);
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    // The clip's two events are raised by hand, in their order. The first would launch the weapon;
    // finding nothing to launch, it logs an error and must leave the target in place, or the
    // second would have nothing to resolve.
    shooter->OnAnimPreAttack();
    EXPECT_TRUE(Says(TakeErrors(), "Wrong projectile setup FlyingDart Check WeaponLink component exist"));
    EXPECT_TRUE(shooter->HasAttackTarget());
    shooter->OnAnimAttack();
    EXPECT_FALSE(shooter->HasAttackTarget());
    // The stack was left at the count it was created with, a single dart, so one throw empties the
    // hand.
    EXPECT_EQ(Record()->MainItem[0], nullptr);
}

TEST_F(AttackTest, ATeamMateThatThePlayerAimsAtLeavesTheParty)
{
    const Ref<CharacterComponent> mate = Person("Mate", Caps::TeamMate, At(3, 3));
    const Shared<Character> record = mate->GetCharacter();
    record->AddKeyValue("__AI_BEHAVIOR", "Aggressive");
    record->ProtoStats().ExperiencePointsObservable.Set(1234);

    // Aiming is enough to break with the party; no attack has been ordered yet.
    mate->OnAimed(*shooter);
    EXPECT_FALSE(record->IsTeammate());
    EXPECT_FALSE(record->HasKey("__AI_BEHAVIOR"));
    // A tenth of the experience remains, with the fraction dropped: 1234 becomes 123.
    EXPECT_EQ(record->ProtoStats().ExperiencePointsObservable.Value(), 123);
    EXPECT_EQ(record->GetRelationshipToPlayer(), 0);

    // The argument is the attacker. The shooter is the player, so the mate's count rises to 1,
    // while the mate's own attack on the target leaves that count at 0.
    mate->OnAttackTarget(*shooter);
    target->OnAttackTarget(*mate);
    EXPECT_EQ(record->AttacksFromPlayer(), 1);
    EXPECT_EQ(target->GetCharacter()->AttacksFromPlayer(), 0) << "only the player's attacks are counted";
}

TEST_F(AttackTest, AReloadFillsTheMagazineFromTheFittingStack)
{
    struct Case {
        const char* what;
        int stack;
        int loaded;
        int left;
    };
    // The magazine holds 12 of 30.
    for (const Case& c : {Case{"a small stack is used up", 10, 22, 0}, Case{"a large one is not", 50, 30, 32}}) {
        // Weapon, pack and points are all renewed on each pass, since a reload changes all three.
        const Shared<Weapon> carbine = Arm("Carbine", 12);
        Record()->GetInventory().Clear();
        const Shared<Ammo> stack = NewRounds("Round", c.stack);
        Record()->GetInventory().Add(stack);
        Record()->SetAP(StartAP);
        EXPECT_EQ(shooter->ReloadWeapon(false), ReloadResult::Done) << c.what;
        // There is room for 18. Ten rounds all go in, giving 22; of fifty, 18 go in and 32 stay.
        EXPECT_EQ(carbine->Ammo->Count(), c.loaded) << c.what;
        EXPECT_EQ(stack->Count(), c.left) << c.what;
        // The lookup is by identity: a used-up stack must leave the pack and not lie there with a
        // count of zero.
        EXPECT_EQ(Record()->GetInventory().ContainsByRef(stack), c.left > 0) << c.what;
        EXPECT_EQ(AP(*shooter), StartAP - 2) << c.what;
    }
}

TEST_F(AttackTest, AReloadWithAnotherSortOfTheSameTypeReturnsTheRemainder)
{
    const Shared<Weapon> carbine = Arm("Carbine", 12);
    // Sorts are not mixed in a magazine: the 12 plain rounds come out, 30 hollow ones go in and 10
    // of the 40 remain.
    Record()->GetInventory().Add(NewRounds("HollowRound", 40));
    ASSERT_EQ(shooter->ReloadWeapon(false), ReloadResult::Done);
    EXPECT_EQ(carbine->Ammo->Prototype()->Name(), "HollowRound");
    EXPECT_EQ(carbine->Ammo->Count(), 30);

    // The pack may hold several stacks, so they are summed by prototype. No round is lost: 12 + 10
    // in the pack and 30 in the gun equal the 12 + 40 at the start.
    int plain = 0;
    int hollow = 0;
    for (const Shared<Ammo>& rounds : Record()->FindItemByType<Ammo>())
        (rounds->Prototype()->Name() == "Round" ? plain : hollow) += rounds->Count();
    EXPECT_EQ(plain, 12) << "the rounds taken out go back to the pack";
    EXPECT_EQ(hollow, 10);
}

TEST_F(AttackTest, AReloadThatCannotHappenChangesNothing)
{
    // A full magazine takes nothing, even with 20 fitting rounds in the pack.
    const Shared<Weapon> carbine = Arm("Carbine", 30);
    Record()->GetInventory().Add(NewRounds("Round", 20));
    EXPECT_EQ(shooter->ReloadWeapon(false), ReloadResult::Already);
    // A weapon that takes no ammunition gives the same answer as a full one.
    Arm("Cudgel", 0);
    EXPECT_EQ(shooter->ReloadWeapon(false), ReloadResult::Already);
    EXPECT_EQ(AP(*shooter), StartAP);

    const Shared<Weapon> musket = Arm("Musket", 0);
    // Fitting rounds are still in the pack, so the refusal can come only from the points: 1 where
    // the reload costs 2.
    Record()->SetAP(1);
    EXPECT_EQ(shooter->ReloadWeapon(false), ReloadResult::OutOfActionPoints);
    EXPECT_EQ(musket->Ammo->Count(), 0);
    // At the end of a battle the AI reloads whatever its points.
    EXPECT_EQ(shooter->ReloadWeapon(true), ReloadResult::Done);
    EXPECT_EQ(musket->Ammo->Count(), 1);
    // The cost of 2 is still charged against the single point, and the result stops at zero as it
    // does for an attack.
    EXPECT_EQ(AP(*shooter), 0);

    // The pack still holds rounds, but of the 9 mm type, and this gun takes 12 gauge. A reload
    // that finds no fitting type costs nothing.
    Arm("Scattergun", 0);
    Record()->SetAP(StartAP);
    EXPECT_EQ(shooter->ReloadWeapon(false), ReloadResult::OutOfAmmo);
    EXPECT_EQ(AP(*shooter), StartAP);
}

TEST_F(AttackTest, ClearingAJamCostsTwoPointsAndTheModeFollowsLater)
{
    const Shared<Weapon> carbine = Arm("Carbine", 12);
    carbine->jam = true;
    // Setting the jam does not change the mode by itself; this call derives the mode from the
    // state of the weapon.
    shooter->InvalidateShotMode(false);
    EXPECT_EQ(Mode(), ShotMode::Jam);

    Record()->SetAP(1);
    EXPECT_EQ(shooter->FixJamWeapon(), FixJamResult::OutOfActionPoints);
    EXPECT_TRUE(carbine->jam);
    // Two points are exactly enough, and one was too few.
    Record()->SetAP(2);
    EXPECT_EQ(shooter->FixJamWeapon(), FixJamResult::Done);
    EXPECT_FALSE(carbine->jam);
    EXPECT_EQ(AP(*shooter), 0);
    // Clearing the jam leaves the mode alone, and in this mode an attack is still answered with
    // JamWeapon. The mode has to be derived anew before the weapon can fire.
    EXPECT_EQ(Mode(), ShotMode::Jam);
    shooter->InvalidateShotMode(false);
    EXPECT_EQ(Mode(), ShotMode::Single);
}

TEST_F(AttackTest, TheShotModeFollowsWhatTheWeaponCanDo)
{
    // An empty magazine offers only reloading, whether or not there is anything to reload with.
    Arm("Carbine", 0);
    shooter->NextShotMode();
    EXPECT_EQ(Mode(), ShotMode::Reload);

    // Bare hands strike the ninja burst only for a sneak.
    const Shared<CreatureProto> body = BodyOf();
    // The burst of this weapon is in the Ninja mode, which is what ties it to the perk.
    body->Unarmed1 = {WeaponProtoRef(std::string("Entities/Weapon/Palms"))};
    Record()->SetCreatureProto(body);
    // An empty hand makes the body's own weapon the active one.
    Record()->MainItem[0] = nullptr;
    // The first half left the mode at Reload, so the second starts from a known one.
    Record()->SetShotMode(ShotMode::Single);
    // With no aimed shot, no reload and the burst barred, the cycle comes back to where it began.
    shooter->NextShotMode();
    EXPECT_EQ(Mode(), ShotMode::Single);
    // Nothing but the perk changes between the two calls, so the burst is due to it alone.
    Record()->ProtoStats().PerksObservable.Add(Perk::SP_Sneak);
    shooter->NextShotMode();
    EXPECT_EQ(Mode(), ShotMode::Burst);
}

/// A projectile on its own object.
class ProjectileTest : public AttackTest {
protected:
    Ref<Projectile> Make(float speed)
    {
        // Doubled braces stand for single ones in the format text. The object starts in the
        // shooter's cell, one unit up.
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "Dart", "position": [{}, 1, {}], "components": {{"Projectile": {{"speed": {}}}}}}})",
            At(1, 1).x, At(1, 1).z, speed));
        return object->GetComponent<Projectile>();
    }
};

TEST_F(ProjectileTest, AProjectileLandsWhenItsFlightIsOverAndResolvesTheAttack)
{
    Arm("Carbine", 12);
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    const Ref<Projectile> dart = Make(4);
    dart->Spawn(*shooter, &*target);
    RunFrames(1);
    // A flight of two seconds at 4 units a second covers eight units, so a cell is two units wide.
    // After half a second the dart is a quarter of the way, and the next wait goes past the
    // landing.
    RunSeconds(0.5f);
    EXPECT_FALSE(dart->activated);
    EXPECT_TRUE(shooter->HasAttackTarget()) << "four cells at four units a second take two seconds";
    RunSeconds(2.0f);
    EXPECT_TRUE(dart->activated);
    // The test does not call Attack without arguments; the landing has resolved the order and
    // spent its one cartridge.
    EXPECT_FALSE(shooter->HasAttackTarget());
    EXPECT_EQ(RoundsFired(), 1);
}

TEST_F(ProjectileTest, AProjectileThatCannotFlyLandsAtOnceAndTheTurnGoesOn)
{
    Arm("Carbine", 12);
    ASSERT_EQ(shooter->Attack(*target, CharacterComponent::Aim::Torso), AttackResult::Done);
    // At speed 0 the dart would not arrive and the target would be held without end, so it has to
    // land at once, with a warning.
    const Ref<Projectile> stone = Make(0);
    stone->Spawn(*shooter, &*target);
    RunFrames(2);
    EXPECT_TRUE(stone->activated);
    EXPECT_FALSE(shooter->HasAttackTarget());
    EXPECT_TRUE(Says(TakeWarnings(), "speed 0"));
}

TEST_F(ProjectileTest, AProjectileWithoutATargetLandsAfterASecond)
{
    const Ref<Projectile> stray = Make(10);
    // No attack was ordered, so this landing must also cope with having nothing to resolve.
    stray->Spawn(*shooter, nullptr);
    // The two waits enclose the second: still in flight at 0.9, landed by 1.1.
    RunSeconds(0.9f);
    EXPECT_FALSE(stray->activated);
    RunSeconds(0.2f);
    EXPECT_TRUE(stray->activated);
}

} // namespace
