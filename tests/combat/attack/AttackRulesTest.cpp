/*
 * Checks the attack rules as plain functions of their arguments, with no scene, character or
 * content behind them. Most of the tests are tables: a row holds the inputs and the expected
 * answer, and a loop compares them and prints the row's label or inputs on failure. Rows are
 * chosen in near pairs that differ in one input, so together they show which input takes
 * precedence and where a border lies.
 */
#include "combat/attack/AttackRules.h"

#include <gtest/gtest.h>

using namespace Zelk;
using namespace Zelk::AttackRules;

namespace {

using ModeType = WeaponProto::ModeType;

TEST(AttackRulesTest, TheWeaponAndTheTargetChooseTheKindOfAttack)
{
    // Rows name the inputs that matter to them and leave the other members of AttackSituation at
    // their defaults. A human attacker is one such default, which is why the animal rows switch it
    // off.
    struct Case {
        const char* what;
        AttackSituation situation;
        AttackChoice expected;
    };
    // The second number of a choice is a variant counted from zero: Punch_3 gives 2 and Kick_6
    // gives 5. The weapon limits it: a kick mode on bare hands falls back to punch 0, and knuckles
    // with Punch_5 give 2 where plain counting would give 4. A throw mode comes before the weapon
    // type, so even a melee weapon throws.
    const Case cases[] = {
        {"a throw mode throws whatever the weapon",
         {.weaponType = WeaponType::MeleeWeapon, .modeType = ModeType::Throw},
         {AttackKind::Throw}},
        {"bare hands stomp on a stunned human",
         {.weaponType = WeaponType::Unarmed, .targetDown = true},
         {AttackKind::PunchStomp}},
        {"a foot stomps on a small creature",
         {.weaponType = WeaponType::UnarmedKick, .targetDown = true},
         {AttackKind::Stomp}},
        {"an animal does not stomp",
         {.weaponType = WeaponType::Unarmed, .humanAttacker = false, .targetDown = true},
         {AttackKind::Punch, 0}},
        {"against a standing human the hands punch",
         {.weaponType = WeaponType::Unarmed, .modeType = ModeType::Punch_3},
         {AttackKind::Punch, 2}},
        {"a sixth kick in a punch mode is the plain punch",
         {.weaponType = WeaponType::Unarmed, .modeType = ModeType::Kick_6},
         {AttackKind::Punch, 0}},
        {"a non-human always plays the plain variant",
         {.weaponType = WeaponType::UnarmedKick, .modeType = ModeType::Kick_4, .humanAttacker = false},
         {AttackKind::Kick, 0}},
        {"the sixth kick",
         {.weaponType = WeaponType::UnarmedKick, .modeType = ModeType::Kick_6},
         {AttackKind::Kick, 5}},
        {"a sneak's burst of fists is the ninja strike",
         {.weaponType = WeaponType::Unarmed, .shotMode = ShotMode::Burst, .sneak = true},
         {AttackKind::NinjaHand}},
        {"a burst of fists without the perk punches",
         {.weaponType = WeaponType::Unarmed, .modeType = ModeType::Punch, .shotMode = ShotMode::Burst},
         {AttackKind::Punch, 0}},
        {"a sneak's burst of kicks",
         {.weaponType = WeaponType::UnarmedKick, .shotMode = ShotMode::Burst, .sneak = true},
         {AttackKind::NinjaLeg}},
        {"knuckles strike as the hand's own mode, in fewer variants",
         {.weaponType = WeaponType::UnarmedWeapon, .unarmedSingleMode = ModeType::Punch_5},
         {AttackKind::Punch, 2}},
        {"knuckles of the second punch",
         {.weaponType = WeaponType::UnarmedWeapon, .unarmedSingleMode = ModeType::Punch_2},
         {AttackKind::Punch, 1}},
        {"a club swings", {.weaponType = WeaponType::MeleeWeapon, .modeType = ModeType::Swing}, {AttackKind::Melee}},
        {"a dart in its stab mode is shot",
         {.weaponType = WeaponType::ThrowWeapon, .modeType = ModeType::Stab},
         {AttackKind::Ranged}},
        {"a rifle shoots", {.weaponType = WeaponType::Rifle}, {AttackKind::Ranged}},
    };
    // The comparison covers kind and variant together, so the right kind with the wrong variant
    // fails too.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseAttack(c.situation), c.expected) << c.what;
}

TEST(AttackRulesTest, HitReactionsTurnByTheModeFirstThenByTheWeapon)
{
    struct Case {
        WeaponType weapon;
        ModeType mode;
        ShotMode shotMode;
        bool sneak;
        int turn;
    };
    // A kick mode decides even for a melee weapon, which then turns by 2. For the ninja burst of a
    // foot the mode is not enough: the same row gives 2 with the sneak perk and 1 without it.
    const Case cases[] = {
        {WeaponType::MeleeWeapon, ModeType::Kick, ShotMode::Single, false, 2},
        {WeaponType::Unarmed, ModeType::Kick_3, ShotMode::Single, false, 3},
        {WeaponType::MeleeWeapon, ModeType::Chop, ShotMode::Single, false, 0},
        {WeaponType::MeleeWeapon, ModeType::Stab, ShotMode::Single, false, 2},
        {WeaponType::UnarmedKick, ModeType::Ninja, ShotMode::Burst, true, 2},
        {WeaponType::UnarmedKick, ModeType::Ninja, ShotMode::Burst, false, 1},
        {WeaponType::Unarmed, ModeType::Slash, ShotMode::Single, false, 2},
        {WeaponType::Unarmed, ModeType::Punch, ShotMode::Single, false, 0},
        {WeaponType::Rifle, ModeType::Shot, ShotMode::Single, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitReactionTurn(c.weapon, c.mode, c.shotMode, c.sneak), c.turn)
            << engine::ToInt(c.weapon) << " " << engine::ToInt(c.mode);
}

TEST(AttackRulesTest, TheDirectionOfAHitReactionHasSharpBorders)
{
    // The borders belong to the inner range: 45 and -45 still count as 0, and 140 and -140 still
    // count as the sides. Beyond 45 the sign picks the side, 2 for positive and 1 for negative
    // angles, and beyond 140 both signs meet in 3.
    const std::pair<float, int> cases[] = {{0, 0},   {45, 0},   {-45, 0},    {45.5f, 2}, {-46, 1},
                                           {140, 2}, {-140, 1}, {140.5f, 3}, {-179, 3}};
    for (const auto& [angle, direction] : cases)
        EXPECT_EQ(AttackDirection(angle), direction) << angle;

    const Vector3 ahead{0, 0, 1};
    // Each step adds a quarter turn about the vertical axis in the same sense: from +z to +x, then
    // -z, then -x.
    EXPECT_EQ(SwapDirection(ahead, 1), Vector3(1, 0, 0));
    EXPECT_EQ(SwapDirection(ahead, 2), Vector3(0, 0, -1));
    EXPECT_EQ(SwapDirection(ahead, 3), Vector3(-1, 0, 0));
    // An unknown number leaves the vector as it is; it is not wrapped, since 7 modulo 4 would give
    // the third turn.
    EXPECT_EQ(SwapDirection(ahead, 7), ahead);
}

TEST(AttackRulesTest, PelletsPerCartridgeMultiplyTheLoadedShots)
{
    // Three shots are cut to the two cartridges loaded, and two times six pellets make 12. With 30
    // loaded the three shots stand, and an empty magazine gives 0. When the flag says that no
    // ammunition is used, the empty magazine does not count and both shots remain.
    EXPECT_EQ(ShotCount(3, true, 2, 6), 12);
    EXPECT_EQ(ShotCount(3, true, 30, 1), 3);
    EXPECT_EQ(ShotCount(1, true, 0, 1), 0);
    EXPECT_EQ(ShotCount(2, false, 0, 1), 2);
}

TEST(AttackRulesTest, ShotModesCycleOverWhatTheWeaponCanDoNow)
{
    // The third flag stands for burst and the last for reload; the first two cover single and
    // aimed shots.
    const ShotModeAvailability all{true, true, true, true};
    const ShotModeAvailability emptyMagazine{false, false, false, true};
    const ShotModeAvailability pistol{true, true, false, false};
    struct Case {
        ShotMode current;
        ShotModeAvailability availability;
        bool next;
        ShotMode expected;
    };
    // Moving on steps from Single to Aimed, from Burst to Reload and from Reload back to Single,
    // passing over what is unavailable: the pistol goes from Aimed straight to Single. Without
    // moving on, an available mode is kept, and an unavailable one gives way to the first that is
    // available. If nothing is available, the current mode stays.
    const Case cases[] = {
        {ShotMode::Aimed, all, false, ShotMode::Aimed},
        {ShotMode::Single, all, true, ShotMode::Aimed},
        {ShotMode::Burst, all, true, ShotMode::Reload},
        {ShotMode::Reload, all, true, ShotMode::Single},
        {ShotMode::Single, emptyMagazine, true, ShotMode::Reload},
        {ShotMode::Single, emptyMagazine, false, ShotMode::Reload},
        {ShotMode::Aimed, pistol, true, ShotMode::Single},
        {ShotMode::Burst, pistol, false, ShotMode::Single},
        // A reload that is no longer needed gives way, and so does a cleared jam, even when nothing moves on.
        {ShotMode::Reload, pistol, false, ShotMode::Single},
        {ShotMode::Jam, all, false, ShotMode::Single},
        {ShotMode::Jam, emptyMagazine, false, ShotMode::Reload},
        {ShotMode::Aimed, {}, true, ShotMode::Aimed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseShotMode(c.current, c.availability, c.next), c.expected)
            << engine::ToInt(c.current) << (c.next ? " next" : "");
}

TEST(AttackRulesTest, AReloadTakesWhatFitsAndLeavesTheRest)
{
    // The arguments are rounds loaded, capacity and stack; the result is rounds loaded and rounds
    // left. With 12 of 30 loaded, 18 more fit, so a stack of 50 leaves 32. The total is kept: 12 +
    // 50 = 30 + 32.
    EXPECT_EQ(TransferRounds(12, 30, 10), (RoundsTransfer{22, 0}));
    EXPECT_EQ(TransferRounds(0, 30, 50), (RoundsTransfer{30, 20}));
    EXPECT_EQ(TransferRounds(12, 30, 50), (RoundsTransfer{30, 32}));
}

} // namespace
