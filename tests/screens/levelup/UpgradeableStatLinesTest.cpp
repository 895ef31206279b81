/*
 * Checks how the level-up lines spend free points on a character's statistics, and how the panel
 * opens and closes. The first fixture puts three lines over one change record and one character
 * storage, so a click on one line shows in the others of its group. Inc and Dec move a point
 * between pool and base value at once, while the record keeps what can still be taken back until
 * Apply or Discard. The second fixture shows and closes the whole panel, watching the canvas stack
 * and the blur.
 */
#include "combat/battle/Battle.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "hud/items/ItemHudTest.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "screens/levelup/CharacterUpgradeableStatView.h"
#include "screens/levelup/LevelUpPanel.h"
#include "screens/levelup/PdaUpgradeChanges.h"

#include <gtest/gtest.h>

namespace Zelk::test {

namespace {

/// Three stat lines of the player, two primaries and a skill, over one record of pending changes.
class UpgradeableStatLinesTest : public PanelsTest {
protected:
    // The lines are built before any character is known, and the storage on the root receives the
    // player only in the body. The views therefore have to pick the character up from the
    // storage's change, not from their own creation.
    UpgradeableStatLinesTest()
        : screen(Build(R"({
            "name": "Screen",
            "components": { "CharacterComponetStorage": {}, "PdaUpgradeChanges": {} },
            "children": [
              { "name": "Strength", "template": "UI/Screens/LevelUp/StatLine",
                "components": { "CharacterStatModel": { "_stat": "Strength" }, "CharacterUpgradeableStatView": { "_changes": "/", "_storage": "/" } } },
              { "name": "Agility", "template": "UI/Screens/LevelUp/StatLine",
                "components": { "CharacterStatModel": { "_stat": "Agility" }, "CharacterUpgradeableStatView": { "_changes": "/", "_storage": "/" } } },
              { "name": "SmallGuns", "template": "UI/Screens/LevelUp/StatLine",
                "components": { "CharacterStatModel": { "_stat": "SmallGuns" }, "CharacterUpgradeableStatView": { "_changes": "/", "_storage": "/" } } }
            ]
          })"))
    {
        changes = screen->GetComponent<PdaUpgradeChanges>();
        screen->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    }

    CharacterUpgradeableStatView& Line(std::string_view name) const
    {
        return *screen->Find(name)->GetComponent<CharacterUpgradeableStatView>();
    }
    engine::Button& ButtonOf(std::string_view line, std::string_view button) const
    {
        return *screen->Find(std::string(line) + "/" + std::string(button))->GetComponent<engine::Button>();
    }
    /// Shown, and whether it takes a tap.
    std::pair<bool, bool> State(std::string_view line, std::string_view button) const
    {
        engine::Button& control = ButtonOf(line, button);
        return {control.GetSceneObject().ActiveSelf(), control.Interactable()};
    }
    std::string Shown(std::string_view path) const { return screen->Find(path)->GetComponent<LocText>()->Shown(); }

    CharacterProtoStats& Stats() const { return Data().ProtoStats(); }
    int StatPoints() const { return Stats().FreeStatPointsObservable.Value(); }
    int SkillPoints() const { return Stats().FreeSkillPointsObservable.Value(); }

    Ref<SceneObject> screen;
    Ref<PdaUpgradeChanges> changes;
};

// The pairs follow the order State returns: shown first, then interactable. Inactive is a button
// that can be seen but takes no tap.
constexpr std::pair Hidden{false, false};
constexpr std::pair Inactive{true, false};
constexpr std::pair Ready{true, true};

TEST_F(UpgradeableStatLinesTest, TheButtonsShowWhilePointsOrPendingPointsOfTheGroupRemain)
{
    // With both pools empty and nothing pending there is no reason to show a button, so this is
    // the state the later steps depart from.
    Stats().FreeStatPointsObservable.Set(0);
    Stats().FreeSkillPointsObservable.Set(0);
    EXPECT_EQ(State("Strength", "Plus"), Hidden);
    EXPECT_EQ(State("Strength", "Minus"), Hidden);

    Stats().FreeStatPointsObservable.Set(1);
    EXPECT_EQ(State("Agility", "Plus"), Ready) << "a new point shows every line of its group";
    EXPECT_EQ(State("Agility", "Minus"), Inactive);
    EXPECT_EQ(State("SmallGuns", "Plus"), Hidden) << "skills spend their own points";

    // One click moves the single point: the pool goes from 1 to 0 and Strength from 5 to 6. The
    // pool is now empty, so no Plus of the group takes a tap, yet the buttons stay because a
    // pending point remains.
    Line("Strength").Inc();
    EXPECT_EQ(StatPoints(), 0);
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 6);
    EXPECT_EQ(State("Strength", "Minus"), Ready);
    EXPECT_EQ(State("Strength", "Plus"), Inactive);
    EXPECT_EQ(State("Agility", "Minus"), Inactive) << "only the line with the pending point takes it back";
    EXPECT_EQ(State("Agility", "Plus"), Inactive);
    EXPECT_EQ(State("SmallGuns", "Minus"), Hidden);

    // Dec must look at the line's own pending points, not at the group's. Strength has one pending
    // here, and Agility still stays at 5.
    Line("Agility").Dec();
    EXPECT_EQ(Stats().GetBase(Stat::Agility), 5) << "nothing pending, nothing to take back";
    Line("Strength").Dec();
    EXPECT_EQ(StatPoints(), 1);
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 5);
    // Strength's pending count is back to 0 and the pool is emptied again, the same numbers as at
    // the start of the test. What differs is that the record now has an entry for Strength, hence
    // Inactive and not Hidden.
    Stats().FreeStatPointsObservable.Set(0);
    EXPECT_EQ(State("Strength", "Plus"), Inactive) << "the emptied entry keeps the group's buttons";
}

TEST_F(UpgradeableStatLinesTest, APrimaryStopsAtElevenAndASkillAt199)
{
    // From 10 with 2 points, the first click gives 11 and the second is refused. A refused click
    // must not cost anything, so 1 point is left, and Plus is inactive although the pool is not
    // empty.
    Stats().GetBaseObservable(Stat::Strength).Set(10);
    Stats().FreeStatPointsObservable.Set(2);
    Line("Strength").Inc();
    Line("Strength").Inc();
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 11);
    EXPECT_EQ(StatPoints(), 1);
    EXPECT_EQ(State("Strength", "Plus"), Inactive);

    Stats().FreeSkillPointsObservable.Set(5);
    // The skill's limit applies to its full value, which holds more than the invested base. The
    // base is shifted by what is missing to 199: with a base of 10 and a value of 40 it would
    // become 169, and the other 30 bring the value to 199.
    const int invested = Stats().GetBase(Stat::SmallGuns);
    Stats()
        .GetBaseObservable(Stat::SmallGuns)
        .Set(invested + 199 - Stats().GetValueObservable(Stat::SmallGuns).Value());
    // The refusal below proves something only if the skill really stands at its limit, so the test
    // stops here when it does not.
    ASSERT_EQ(Stats().GetValueObservable(Stat::SmallGuns).Value(), 199);
    Line("SmallGuns").Inc();
    EXPECT_EQ(SkillPoints(), 5);
    EXPECT_EQ(State("SmallGuns", "Plus"), Inactive);
}

TEST_F(UpgradeableStatLinesTest, DiscardGivesThePointsBackAndApplyKeepsTheValues)
{
    Stats().FreeStatPointsObservable.Set(3);
    Stats().FreeSkillPointsObservable.Set(10);
    // The skill's starting base is read and not written as a number, so the test holds for
    // whatever the player begins with.
    const int guns = Stats().GetBase(Stat::SmallGuns);
    Line("Strength").Inc();
    Line("Strength").Inc();
    Line("Agility").Inc();
    Line("SmallGuns").Inc();

    // Three stat points and one skill point are out at this moment, leaving 0 and 9. Discard has
    // to return each to its own pool, giving 3 and 10 again.
    changes->Discard();
    EXPECT_EQ(StatPoints(), 3);
    EXPECT_EQ(SkillPoints(), 10);
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 5);
    EXPECT_EQ(Stats().GetBase(Stat::Agility), 5);
    EXPECT_EQ(Stats().GetBase(Stat::SmallGuns), guns);
    EXPECT_FALSE(changes->Any(player));
    EXPECT_EQ(Shown("Strength/Value"), "5") << "the line hears of the change";

    // Apply leaves the value at 6 and the pool at 2, and empties the record. Dec and a later
    // Discard then find nothing to undo, so neither number moves again.
    Line("Agility").Inc();
    changes->Apply();
    EXPECT_EQ(Stats().GetBase(Stat::Agility), 6);
    EXPECT_EQ(StatPoints(), 2);
    Line("Agility").Dec();
    EXPECT_EQ(Stats().GetBase(Stat::Agility), 6) << "a kept point is no longer pending";
    changes->Discard();
    EXPECT_EQ(Stats().GetBase(Stat::Agility), 6);
    EXPECT_EQ(StatPoints(), 2);
}

TEST_F(UpgradeableStatLinesTest, AtCreationTheStartingPointsStayPendingThroughADiscard)
{
    // As the new-game creator sets a character up: a primary of 1 with 4 points that came from no pool.
    Stats().GetBaseObservable(Stat::Strength).Set(1);
    // The four points raise the value from 1 to 5 and are recorded as pending. The pool is set to
    // 0 afterwards, so Minus is ready because of the record alone.
    changes->ModifyValue(player, Stat::Strength, 4);
    Stats().FreeStatPointsObservable.Set(0);
    EXPECT_EQ(Shown("Strength/Value"), "5");
    EXPECT_EQ(State("Strength", "Minus"), Ready);

    // Two steps down take Strength from 5 to 3 and fill the pool with 2, one of which Agility then
    // takes. Discard reverses just these clicks: Strength gains 2, Agility loses 1, and the pool
    // ends at 0 with the 4 starting points pending as before.
    Line("Strength").Dec();
    Line("Strength").Dec();
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 3);
    EXPECT_EQ(StatPoints(), 2);
    Line("Agility").Inc();

    changes->Discard();
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 5);
    EXPECT_EQ(Stats().GetBase(Stat::Agility), 5);
    EXPECT_EQ(StatPoints(), 0) << "only what the clicks moved goes back";
    EXPECT_EQ(changes->GetValue(player, Stat::Strength), 4);
    Line("Strength").Dec();
    EXPECT_EQ(Stats().GetBase(Stat::Strength), 4) << "the starting points can still be lowered";
}

TEST_F(UpgradeableStatLinesTest, TheLabelsNameTheStatisticAndWhatModifiesIt)
{
    EXPECT_EQ(Shown("Strength/Name"), Localization::Localize("stats.strength"));
    EXPECT_EQ(Shown("SmallGuns/Name"), Localization::Localize("skills.smallguns"));
    EXPECT_FALSE(screen->Find("Strength/Modifications")->ActiveSelf());

    // A trait that adds two to Strength shows over the base value, in bold.
    Stats().PerksObservable.Add(Perk::Goon);
    // A tick of zero time lets the new perk reach the statistics before the labels are read. The
    // base stays 5 and the shown value becomes 5 + 2 = 7.
    Data().Tick(0);
    EXPECT_EQ(Shown("Strength/Value"), "7");
    EXPECT_TRUE(screen->Find("Strength/Modifications")->ActiveSelf());
    // The text has one line for the base and one for the modifier, with its sign, and ends with a
    // line break after the last line too.
    EXPECT_EQ(Shown("Strength/Modifications/Text"),
              engine::Text::Format(Localization::Localize("playerinfo.basevalue"), 5) + "\n" +
                  engine::Text::Format(Localization::Localize("playerinfo.modvalue"), "+2") + "\n");
    EXPECT_EQ(screen->Find("Strength/Value")->GetComponent<engine::Label>()->GetFontStyle(), engine::FontStyle::Bold);
}

// ----- The panel over the game

class LevelUpPanelTest : public ItemHudTest {
protected:
    LevelUpPanelTest()
        : panel(Build(R"({ "name": "LevelUp", "template": "UI/Screens/LevelUp" })")->GetComponent<LevelUpPanel>())
    {}

    Ref<LevelUpPanel> panel;
};

TEST_F(LevelUpPanelTest, EveryWayOfClosingTakesBackTheCanvasAndTheBlurOnce)
{
    // Show and Close may be repeated in any state. A second Show must add nothing that one Close
    // would leave behind, and a second Close must not remove the game's own entry from the stack.
    panel->Show();
    panel->Show();
    EXPECT_EQ(Stack().Top(), Kind::UI);
    EXPECT_TRUE(Blurred());
    panel->Close();
    panel->Close();
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_FALSE(Blurred());

    // Put away from outside, it still takes back what it pushed, and a late close nothing more.
    panel->Show();
    panel->GetSceneObject().SetActive(false);
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_FALSE(Blurred());
    panel->Close();
    EXPECT_EQ(Stack().Top(), Kind::Game);
    // Looking at the top alone would miss an extra entry beneath it, so the count confirms that a
    // single one is left.
    EXPECT_EQ(Stack().Count(), 1);
}

} // namespace

} // namespace Zelk::test
