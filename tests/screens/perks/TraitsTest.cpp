/*
 * Checks how traits and perks are taken, refused, swapped and given back in two layouts: trait
 * cards and perk rows. Both work on the same state, a pool of free points kept by the world and a
 * perk container kept by the player. The cards block a trait that conflicts with one already held,
 * whereas a row in creation mode swaps the conflicting one out. Cards and rows take up a change of
 * pool or perks by themselves, and the tests read the result from animator flags, labels and the
 * two stores.
 */
#include "combat/battle/Battle.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/character/CharacterComponetStorage.h"
#include "screens/perks/CreationPerkView.h"
#include "screens/perks/PerkHUD.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

namespace Zelk::test {

namespace {

class TraitsTest : public PanelsTest {
protected:
    static void SetPool(int points) { Game::World()->freePerkPoints.Set(points); }
    static int Pool() { return Game::World()->freePerkPoints.Value(); }
    CharacterProtoStats::PerksContainer& Perks() const { return Data().ProtoStats().PerksObservable; }

    // A set makes the comparison independent of the order in which the perks were added.
    std::set<Perk> Held() const
    {
        const std::vector<Perk> perks = Perks().ToVector();
        return {perks.begin(), perks.end()};
    }
};

// ----- The trait cards of the touch layout

/// One card a trait, all showing the player.
class TraitCardsTest : public TraitsTest {
protected:
    // DestinctionView copies the template once for each listed perk and names the copy after the
    // perk, which is how Card finds it. The copies read their character from the storage on the
    // root.
    TraitCardsTest()
        : screen(Build(R"({
            "name": "Traits",
            "components": {
              "CharacterComponetStorage": {},
              "DestinctionView": { "_template": "Template", "_perks": ["Shifty", "MorphineDoctor", "ChildProdigy", "Leader", "Goon"] }
            },
            "children": [{ "name": "Template", "template": "UI/Screens/TraitView", "components": { "CreationPerkView": { "_storage": "/" } } }]
          })"))
    {
        screen->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
        RunFrames();
    }

    // Only the five perks listed in the constructor have a card; asking for another would
    // dereference a null object.
    CreationPerkView& Card(Perk perk) const
    {
        return *screen->Find(std::string(engine::EnumName(perk)))->GetComponent<CreationPerkView>();
    }
    bool Blocked(Perk perk) const { return Card(perk).GetComponent<engine::Animator>()->GetBool("blocked"); }
    bool Active(Perk perk) const { return Card(perk).GetComponent<engine::Animator>()->GetBool("active"); }

    Ref<SceneObject> screen;
};

TEST_F(TraitCardsTest, ATraitHeldBlocksTheTraitsItExcludesUntilItIsGivenBack)
{
    ASSERT_EQ(screen->GetComponent<DestinctionView>()->PerkViews().size(), 5u);
    // Two points leave one over after Goon is paid for. The refusals below therefore come from the
    // exclusion and not from an empty pool.
    SetPool(2);
    Card(Perk::Goon).Activate();
    EXPECT_EQ(Pool(), 1);
    EXPECT_TRUE(Active(Perk::Goon));
    for (const Perk excluded : {Perk::Shifty, Perk::MorphineDoctor, Perk::ChildProdigy}) {
        EXPECT_TRUE(Blocked(excluded)) << engine::EnumName(excluded);
        Card(excluded).Activate();
        EXPECT_FALSE(Data().HasPerk(excluded)) << engine::EnumName(excluded);
    }
    EXPECT_EQ(Pool(), 1) << "a refused trait costs nothing";
    EXPECT_FALSE(Blocked(Perk::Leader));

    // Activating a held trait gives it back: the point returns, 1 becomes 2, and the traits it
    // excluded open up again.
    Card(Perk::Goon).Activate();
    EXPECT_EQ(Pool(), 2);
    EXPECT_FALSE(Active(Perk::Goon));
    EXPECT_FALSE(Blocked(Perk::Shifty));
    Card(Perk::Shifty).Activate();
    EXPECT_TRUE(Data().HasPerk(Perk::Shifty));
    EXPECT_TRUE(Blocked(Perk::Goon)) << "the exclusion works both ways";
}

TEST_F(TraitCardsTest, AnEmptyPoolBlocksEveryTraitNotHeldAndDisablingFreezesThem)
{
    // The only point goes to Leader, which excludes neither Shifty nor Goon, so the empty pool
    // alone blocks them.
    SetPool(1);
    Card(Perk::Leader).Activate();
    EXPECT_EQ(Pool(), 0);
    EXPECT_TRUE(Blocked(Perk::Shifty)) << "no conflict, but no point either";
    EXPECT_TRUE(Blocked(Perk::Goon));
    EXPECT_TRUE(Active(Perk::Leader));
    Card(Perk::Goon).Activate();
    EXPECT_FALSE(Data().HasPerk(Perk::Goon));

    // Before this call a second Activate would give Leader back and raise the pool to 1.
    screen->GetComponent<DestinctionView>()->DisablePerks();
    Card(Perk::Leader).Activate();
    EXPECT_TRUE(Data().HasPerk(Perk::Leader)) << "the choice is over";
    EXPECT_EQ(Pool(), 0);
}

// ----- The perk rows of the desktop layout

class SheetPerkRowTest : public TraitsTest {
protected:
    Ref<SceneObject> Row(Perk perk, bool createMode)
    {
        return Build(fmt::format(R"({{ "name": "Row", "template": "UI/Screens/PerkRow",
                                      "components": {{ "PerkHUD": {{ "perkType": "{}", "_createMode": {} }} }} }})",
                                 engine::EnumName(perk), createMode));
    }
};

// The first two fields are the state before the click and the last two the state expected after
// it.
struct ClickCase {
    std::set<Perk> held;
    int pool;
    Perk clicked;
    std::set<Perk> heldAfter;
    int poolAfter;
};

TEST_F(SheetPerkRowTest, AClickInCreationTogglesTheTraitAndSwapsOutTheFirstOneItExcludes)
{
    // A swap refunds the old trait and pays for the new one, so a pool of 1 stays at 1. It still
    // needs a free point beforehand: with 0 in the pool, Goon is not exchanged for Shifty. Goon
    // excludes both Shifty and MorphineDoctor, yet only the first one found is swapped out, so
    // MorphineDoctor remains. Without a conflict the click simply pays (1 to 0) or refunds (0 to
    // 1).
    const std::vector<ClickCase> cases = {
        {{Perk::Goon}, 1, Perk::Shifty, {Perk::Shifty}, 1},
        {{Perk::Goon}, 0, Perk::Shifty, {Perk::Goon}, 0},
        {{Perk::Shifty, Perk::MorphineDoctor}, 1, Perk::Goon, {Perk::MorphineDoctor, Perk::Goon}, 1},
        {{Perk::Pathfinder}, 1, Perk::MinionFortune, {Perk::MinionFortune}, 1},
        {{}, 1, Perk::Leader, {Perk::Leader}, 0},
        {{Perk::Leader}, 0, Perk::Leader, {}, 1},
    };
    for (const ClickCase& c : cases) {
        // All cases share one player, so the perks of the previous case are cleared before the row
        // is built.
        Perks().Clear();
        for (const Perk perk : c.held)
            Perks().Add(perk);
        SetPool(c.pool);
        const Ref<SceneObject> row = Row(c.clicked, true);
        RunFrames();
        row->GetComponent<PerkHUD>()->OnClickPerk();
        EXPECT_EQ(Held(), c.heldAfter) << engine::EnumName(c.clicked) << " with " << c.pool;
        EXPECT_EQ(Pool(), c.poolAfter) << engine::EnumName(c.clicked) << " with " << c.pool;
        // The row is destroyed at once, so it does not react to the perks and the pool set up for
        // the next case.
        engine::DestroyImmediate(row);
    }
}

TEST_F(SheetPerkRowTest, InTheSheetARowShowsOnlyAPerkHeldAndTakesNoSpaceOtherwise)
{
    const Ref<SceneObject> row = Row(Perk::Vampire, false);
    RunFrames();
    EXPECT_EQ(row->Find("Button/Name")->GetComponent<engine::Label>()->Text(), "");
    EXPECT_TRUE(row->GetComponent<engine::LayoutElement>()->IgnoresLayout());

    // The perk goes straight into the container, and the existing row has to notice it, show its
    // name and take its place in the layout.
    Perks().Add(Perk::Vampire);
    RunFrames();
    EXPECT_EQ(row->Find("Button/Name")->GetComponent<engine::Label>()->Text(), Localization::Localize("perks.vampire"));
    EXPECT_FALSE(row->GetComponent<engine::LayoutElement>()->IgnoresLayout());

    // From an empty pool, a refund would show as 1.
    SetPool(0);
    row->GetComponent<PerkHUD>()->OnClickPerk();
    EXPECT_TRUE(Data().HasPerk(Perk::Vampire)) << "a click in the sheet gives nothing back";
    EXPECT_EQ(Pool(), 0);
}

} // namespace

} // namespace Zelk::test
