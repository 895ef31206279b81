/*
 * Checks the player's choice rules as plain functions, with no scene: which hit a pick takes,
 * which menu a character or locker offers, how far a blast reaches and which faced thing stays
 * selected. Most tests run a table of named cases, so a failure prints the case it belongs to.
 * Picking and facing carry a result from one call to the next, and their tests feed the earlier
 * answer back in just as a caller would.
 */
#include "combat/control/PlayerRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Zelk::test {
namespace {

using PlayerRules::CharacterMenuFacts;
using PlayerRules::MenuChoice;
using PlayerRules::PickCandidate;
using Menu = ContextMenuHUD::MenuType;

// Live, Body and Thing fill the same four values in order: a character or not, living or not, with
// loot or not, and the distance. Only a body takes its loot flag from the case.
PickCandidate Live(float distance)
{
    return {true, true, false, distance};
}

PickCandidate Body(float distance, bool loot)
{
    return {true, false, loot, distance};
}

PickCandidate Thing(float distance)
{
    return {false, false, false, distance};
}

/// The index of the hit that is picked when the hits come in this order.
int Pick(const std::vector<PickCandidate>& hits)
{
    // The best hit starts out empty and is replaced one hit at a time, so the outcome can depend
    // on the order of the hits. With no hits at all the result stays -1.
    std::optional<PickCandidate> best;
    int picked = -1;
    for (int index = 0; index < static_cast<int>(hits.size()); ++index) {
        if (PlayerRules::PickReplaces(best, hits[static_cast<std::size_t>(index)])) {
            best = hits[static_cast<std::size_t>(index)];
            picked = index;
        }
    }
    return picked;
}

TEST(PlayerChoiceRulesTest, APickPrefersTheLivingThenCharactersThenTheNearer)
{
    struct Case {
        const char* name;
        std::vector<PickCandidate> hits;
        int picked;
    };
    // Loot protects a body only against farther bodies: Body(2, true) holds off Body(8), yet
    // Body(5, true) yields to an empty Body(3). Bodies and objects do not rank the same both ways:
    // a later body replaces an object even from farther off, 9 against 1, while a later object
    // replaces a body only when it is nearer, 2 against 5 but not 5 against 2.
    const Case cases[] = {
        {"the nearer of two living", {Live(5), Live(3)}, 1},
        {"the nearer of two living, reported first", {Live(3), Live(5)}, 0},
        {"a body with loot in front of the living", {Body(2, true), Live(6)}, 1},
        {"the living before a body with loot in front", {Live(6), Body(2, true)}, 0},
        {"the living behind a chest", {Thing(1), Live(5)}, 1},
        {"the living reported before a chest in front", {Live(5), Thing(1)}, 0},
        {"an empty body gives way to a farther body", {Body(2, false), Body(8, true)}, 1},
        {"a body with loot keeps a farther body off", {Body(2, true), Body(8, false)}, 0},
        {"a body with loot gives way to a nearer body", {Body(5, true), Body(3, false)}, 1},
        {"any character replaces an object", {Thing(1), Body(9, true)}, 1},
        {"a nearer object replaces a body", {Body(5, true), Thing(2)}, 1},
        {"a farther object does not", {Body(2, true), Thing(5)}, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Pick(test.hits), test.picked) << test.name;
}

TEST(PlayerChoiceRulesTest, ACharacterMenuFitsWhoItIsAndWhenItIsAsked)
{
    // The three tactics are what a team mate still offers in another's turn; the player's own turn
    // adds the capture point and best target orders.
    const Menu tactics = Menu::TeamMateTactic_Aggressive | Menu::TeamMateTactic_Avoiding | Menu::TeamMateTactic_Defence;
    const Menu orders = tactics | Menu::TeamMateTactic_CapturePoint | Menu::TeamMateTactic_BestTarget;
    struct Case {
        const char* name;
        CharacterMenuFacts facts;
        MenuChoice menu;
    };
    // Builds the facts from a default object and lets the case switch on its flags, so a case
    // names only what is true of it.
    auto facts = [](auto set) {
        CharacterMenuFacts result;
        set(result);
        return result;
    };
    // The third value tells whether the menu opens on a click. It is true for the living in
    // battle, but a body in battle keeps it false and selects Stub instead. An avoiding team mate
    // is offered Avoiding alone, even in the player's own turn, where the others get the full set
    // of orders. Switching weapons appears only for humans, in battle and out of it.
    const Case cases[] = {
        {"a body in battle lets the tap through",
         facts([](auto& f) { f.dead = f.inBattle = f.human = true; }),
         {Menu::Use | Menu::Info, Menu::Stub, false}},
        {"a body out of battle is looted by a tap",
         facts([](auto& f) { f.dead = true; }),
         {Menu::Use | Menu::Info, Menu::Use, false}},
        {"an avoiding team mate in battle",
         facts([](auto& f) { f.teamMate = f.inBattle = f.ownTurn = f.human = f.avoiding = true; }),
         {Menu::TeamMateTactic_Avoiding, Menu::Dialog, true}},
        {"a team mate in another's turn",
         facts([](auto& f) { f.teamMate = f.inBattle = f.human = true; }),
         {tactics, Menu::Dialog, true}},
        {"a human team mate in the player's turn",
         facts([](auto& f) { f.teamMate = f.inBattle = f.ownTurn = f.human = true; }),
         {orders | Menu::TeamMateTactic_SwitchWeapon, Menu::Dialog, true}},
        {"a dog in the player's turn",
         facts([](auto& f) { f.teamMate = f.inBattle = f.ownTurn = true; }),
         {orders, Menu::Dialog, true}},
        {"a team mate standing out of battle",
         facts([](auto& f) { f.teamMate = f.human = f.standsStill = true; }),
         {Menu::Dialog | Menu::Info | Menu::Swing | Menu::TeamMateTactic_SwitchWeapon, Menu::Dialog, false}},
        {"a walking dog out of battle",
         facts([](auto& f) { f.teamMate = true; }),
         {Menu::Dialog | Menu::Info, Menu::Dialog, false}},
        {"a stranger talks at a tap",
         facts([](auto& f) { f.human = f.standsStill = true; }),
         {Menu::Dialog | Menu::Steal | Menu::Info, Menu::Dialog, false}},
        {"a stranger that may be shoved",
         facts([](auto& f) { f.human = f.shiftable = f.standsStill = true; }),
         {Menu::Dialog | Menu::Steal | Menu::Info | Menu::Swing, Menu::Dialog, false}},
        {"a walking beast that may be shoved, in battle",
         facts([](auto& f) { f.shiftable = f.inBattle = true; }),
         {Menu::Dialog | Menu::Info, Menu::Dialog, true}},
    };
    for (const Case& test : cases) {
        const std::optional<MenuChoice> menu = PlayerRules::CharacterMenu(test.facts);
        // The menu is optional and is dereferenced below, so an empty one has to end the test
        // here.
        ASSERT_TRUE(menu) << test.name;
        EXPECT_EQ(menu->mask, test.menu.mask) << test.name;
        EXPECT_EQ(menu->select, test.menu.select) << test.name;
        EXPECT_EQ(menu->showOnClick, test.menu.showOnClick) << test.name;
    }
    // Being stunned outranks the other facts: a team mate in battle would get a menu, but a
    // stunned one gets none.
    EXPECT_FALSE(PlayerRules::CharacterMenu(facts([](auto& f) { f.stunned = f.teamMate = f.inBattle = true; })));
}

TEST(PlayerChoiceRulesTest, ALockerOffersHelpOnlyWhenLockedAndClosingOnlyWhenOpen)
{
    struct Case {
        bool locked;
        bool humanTeamMate;
        bool canClose;
        Menu mask;
    };
    // Some flags count only in one state of the lock. The first case can be closed but is locked,
    // so Close is missing; the last two have a human team mate but are unlocked, so the request
    // for help is missing.
    const Case cases[] = {
        {true, false, true, Menu::Use | Menu::Info | Menu::Lockpick},
        {true, true, false, Menu::Use | Menu::Info | Menu::Lockpick | Menu::TeamMateHelp_Lockpick},
        {false, true, true, Menu::Use | Menu::Info | Menu::Close},
        {false, true, false, Menu::Use | Menu::Info},
    };
    for (const Case& test : cases) {
        const MenuChoice menu = PlayerRules::LockerMenu(test.locked, test.humanTeamMate, test.canClose);
        // The three flags are printed as digits, so 101 means locked, no human team mate, can be
        // closed.
        EXPECT_EQ(menu.mask, test.mask) << test.locked << test.humanTeamMate << test.canClose;
        EXPECT_EQ(menu.select, Menu::Use);
        EXPECT_FALSE(menu.showOnClick);
    }
}

TEST(PlayerChoiceRulesTest, ABlastGrowsByThreeTenthsForEachFittingPerk)
{
    // The growth is a whole number: three tenths of 5 is 1.5 and counts as 2, giving 7, while
    // three tenths of 4 is 1.2 and counts as 1, giving 5. With both perks 5 becomes 7 first, then
    // gains 2.1, counted as 2, and ends at 9.
    EXPECT_EQ(PlayerRules::AreaRadius(5, false, false), 5);
    EXPECT_EQ(PlayerRules::AreaRadius(5, true, false), 7);
    EXPECT_EQ(PlayerRules::AreaRadius(4, false, true), 5);
    // The second share is taken of the radius that the first has grown.
    EXPECT_EQ(PlayerRules::AreaRadius(5, true, true), 9);
    // Three tenths of 1 count as nothing, so one perk does not widen the smallest blast.
    EXPECT_EQ(PlayerRules::AreaRadius(1, true, false), 1);
}

TEST(PlayerChoiceRulesTest, TheFacedThingStaysUntilAnotherIsClearlyBetter)
{
    using PlayerRules::FacedCandidate;
    constexpr float Bound = 1000;
    struct Case {
        const char* what;
        std::vector<FacedCandidate> candidates;
        std::optional<std::size_t> chosen;
    };
    // Each candidate is a score, where lower is better, and a flag for the one now selected; the
    // answer is an index. The selected one keeps its place at 40 against 36 but loses it against
    // 20. A purely proportional margin would fail near zero, where 0.2 is far less than 1.5 and
    // still must not win. A score above the bound drops a candidate, and being selected does not
    // save it.
    const std::vector<Case> cases = {
        {"nothing in front", {}, std::nullopt},
        {"none selected: the lowest", {{40, false}, {30, false}}, 1},
        {"a tie goes to the later", {{30, false}, {30, false}}, 1},
        {"above the bound is out of reach", {{1200, false}}, std::nullopt},
        {"a neighbour a little better waits", {{40, true}, {36, false}}, 0},
        {"a neighbour clearly better takes over", {{40, true}, {20, false}}, 1},
        {"near zero the margin holds", {{1.5f, true}, {0.2f, false}}, 0},
        {"the selected one gone: the best", {{40, false}, {36, false}}, 1},
        {"the selected one beyond the bound gives way", {{1200, true}, {990, false}}, 1},
        {"the selected one best of all", {{10, true}, {30, false}}, 0},
    };
    for (const Case& each : cases)
        EXPECT_EQ(PlayerRules::FacedChoice(each.candidates, Bound), each.chosen) << each.what;

    // Two crates side by side whose scores take turns by a hair, frame after frame, keep the first chosen.
    std::optional<std::size_t> held;
    for (int frame = 0; frame < 6; ++frame) {
        const float wobble = frame % 2 == 0 ? 1.0f : -1.0f;
        // The flags come from the last answer. In frame 0 nothing is held, since an empty optional
        // equals neither index, and the scores 51 and 49 give index 1. In frame 1 they are 49 and
        // 51, but a lead of 2 is too small to take the selection away, so index 1 stays.
        const std::vector<FacedCandidate> crates = {{50 + wobble, held == 0u}, {50 - wobble, held == 1u}};
        held = PlayerRules::FacedChoice(crates, Bound);
        EXPECT_EQ(held, 1u) << "frame " << frame;
    }
}

} // namespace
} // namespace Zelk::test
