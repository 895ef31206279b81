/*
 * Tests the buying and selling of specialization perks at three levels: the bare rules, the
 * phone's perks screen and the sheet's tree window. A perk costs the character's current
 * specialization level, and buying raises that level, so each purchase makes the next one dearer.
 * Holding a perk and having received its one-time effect are separate facts. The phone's screen
 * applies the effect on learning, the sheet's window when it closes, and compensation covers perks
 * held from before, once in a character's life. Many tests therefore count how often the effect
 * was applied, through the FirstAid bonus that SP_Doc gives.
 */
#include "combat/battle/Battle.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/stats/CharacterProtoStats.h"
#include "screens/specs/PerkViews.h"
#include "screens/specs/SpecRules.h"
#include "screens/specs/SpecScreenHUD.h"
#include "screens/specs/SpecTreeHUD.h"
#include "screens/specs/SpecTreeView.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

// The human tree has 52 perks, 8 of them roots, and the dog tree 26 with 5 roots; the connection
// counts below depend on these figures.
constexpr std::string_view HumanTree = "Entities/SpecTree/Human";
constexpr std::string_view DogTree = "Entities/SpecTree/Dog";

/// The player and one team mate, both of roles of their own that grow along a tree.
class SpecTreeTest : public PanelsTest {
protected:
    SpecTreeTest()
    {
        GrowAlong(*player, HumanTree);
        const Ref<SceneObject> object = engine::Scene::Create("Mate");
        mate = object->AddComponent<CharacterComponent>();
        mate->SetEntity(MakeCharacter(Character::CharacterCaps::TeamMate));
        GrowAlong(*mate, HumanTree);
        RunFrames();
    }

    // The tree is written to the character's prototype, not to the character. The player and the
    // mate need separate prototypes, or giving the mate another tree would change the player's
    // too.
    static void GrowAlong(CharacterComponent& character, std::string_view tree)
    {
        character.GetCharacter()->CharProto()->SpecTreeView = SpecTreeViewRef(std::string(tree));
    }

    static CharacterProtoStats& Points(const Ref<CharacterComponent>& character)
    {
        return character->GetCharacter()->ProtoStats();
    }

    // The level doubles as the price of the next perk, so by default one point is enough for
    // exactly one purchase.
    static void Give(const Ref<CharacterComponent>& character, int freePoints, int level = 1)
    {
        Points(character).FreeSpecPointsObservable.Set(freePoints);
        Points(character).SpecLevelObservable.Set(level);
    }

    // SP_Doc adds 10 each time its effect is applied: 0 means not yet, 10 means once, and 20 would
    // mean twice.
    static int FirstAid(const Ref<CharacterComponent>& character)
    {
        return Points(character).GetSkillBonus(Skill::FirstAid);
    }

    Ref<CharacterComponent> mate;
};

// The rules of buying, shared by both layouts.

TEST_F(SpecTreeTest, EachPerkCostsTheLevelAndASaleRefundsTheLevelAfterTheDrop)
{
    // Buying at level 1 takes the only point and raises the level to 2, so the next perk costs 2.
    CharacterProtoStats& points = Points(player);
    Give(player, 1);
    EXPECT_TRUE(SpecRules::CanBuy(points, Perk::SP_Doc, Perk::None));
    SpecRules::Buy(points, Perk::SP_Doc);
    EXPECT_EQ(points.SpecLevelObservable.Value(), 2);
    EXPECT_EQ(points.FreeSpecPointsObservable.Value(), 0);
    EXPECT_FALSE(SpecRules::CanBuy(points, Perk::SP_NoDrugAddiction, Perk::SP_Doc)) << "2 points are needed now";
    EXPECT_FALSE(SpecRules::CanBuy(points, Perk::SP_Doc, Perk::None)) << "held already";

    points.FreeSpecPointsObservable.Set(2);
    // There are points enough now, which leaves the parent as the only reason for the refusal.
    EXPECT_FALSE(SpecRules::CanBuy(points, Perk::SP_FastPistol, Perk::SP_MasterPisol)) << "its parent is not held";
    // This purchase costs 2 and raises the level to 3, leaving no points. Selling SP_Doc then
    // lowers the level to 2 and pays back 2, although the perk itself was bought for 1.
    SpecRules::Buy(points, Perk::SP_MasterPisol);
    SpecRules::Sell(points, Perk::SP_Doc);
    EXPECT_EQ(points.SpecLevelObservable.Value(), 2);
    EXPECT_EQ(points.FreeSpecPointsObservable.Value(), 2) << "the refund is the level after the drop";
    EXPECT_FALSE(points.PerksObservable.Contains(Perk::SP_Doc));
}

// A skill not listed is expected to have a bonus of 0. Keywords are checked only where they are
// listed.
struct LearningCase {
    Perk perk;
    std::vector<std::pair<Skill, int>> skills;
    std::vector<std::pair<std::string, std::string>> keywords;
};

class LearningEffectsTest : public SpecTreeTest, public testing::WithParamInterface<LearningCase> {};

TEST_P(LearningEffectsTest, ALearnedPerkGivesItsOneTimeEffectAndNoOther)
{
    const LearningCase& learning = GetParam();
    Character& record = *player->GetCharacter();
    // A starting value of 5 tells adding from overwriting: SP_Hunting must arrive at 55, while
    // SP_Sniper must leave the 5 alone.
    record.AddKeyValue("_ENC_CPR_HUNT", "5");
    SpecRules::ApplySpecPerk(record, learning.perk);
    // Going through all skills, and not just the expected ones, catches a bonus given to the wrong
    // skill.
    for (const Skill skill : CharacterStats::Skills()) {
        const auto found = std::ranges::find(learning.skills, skill, &std::pair<Skill, int>::first);
        EXPECT_EQ(record.ProtoStats().GetSkillBonus(skill), found == learning.skills.end() ? 0 : found->second)
            << engine::EnumName(skill);
    }
    for (const auto& [key, value] : learning.keywords)
        EXPECT_EQ(record.GetValue(key), value) << key;
}

// SP_Wanderer starts from keywords the test has not set and brings each to 10. SP_Sniper stands
// for a perk without a one-time effect.
INSTANTIATE_TEST_SUITE_P(
    Perks, LearningEffectsTest,
    testing::Values(LearningCase{Perk::SP_MasterMelee, {{Skill::Unarmed, 10}, {Skill::MeleeWeapons, 10}}, {}},
                    LearningCase{Perk::SP_Doc, {{Skill::FirstAid, 10}}, {}},
                    LearningCase{Perk::SP_MasterPisol, {{Skill::SmallGuns, 10}}, {}},
                    LearningCase{Perk::SP_MasterRifle, {{Skill::BigGuns, 10}}, {}},
                    LearningCase{Perk::SP_MasterAuto, {{Skill::AutomaticFirearms, 10}}, {}},
                    LearningCase{Perk::SP_Rest, {{Skill::Outdoorsman, 10}}, {}},
                    LearningCase{
                        Perk::SP_Wanderer,
                        {},
                        {{"_ENC_CPR_CARAVAN", "10"}, {"_ENC_CPR_CARAVAN_2", "10"}, {"_ENC_CPR_TRADERS", "10"}}},
                    LearningCase{Perk::SP_Hunting, {}, {{"_ENC_CPR_HUNT", "55"}}},
                    LearningCase{Perk::SP_Sniper, {}, {{"_ENC_CPR_HUNT", "5"}}}));

TEST_F(SpecTreeTest, AKeywordThatIsNoNumberIsRaisedFromNothingWithAWarning)
{
    Character& record = *mate->GetCharacter();
    // Text that cannot be read as a number counts as 0, so the raise of 50 gives "50" and the old
    // text is lost.
    record.AddKeyValue("_ENC_CPR_HUNT", "plenty");
    SpecRules::ApplySpecPerk(record, Perk::SP_Hunting);
    EXPECT_EQ(record.GetValue("_ENC_CPR_HUNT"), "50");
    EXPECT_FALSE(player->GetCharacter()->HasKey("_ENC_CPR_HUNT")) << "each character raises its own";
}

TEST_F(SpecTreeTest, PerksHeldFromBeforeAreCompensatedOnceInTheCharactersLife)
{
    // The perks are added directly, without Buy, so they are held but their effects have not been
    // applied. The first call applies them and leaves the keyword as its mark; the second finds
    // the mark and does nothing.
    Points(player).PerksObservable.Add(Perk::SP_Doc);
    Points(player).PerksObservable.Add(Perk::SP_Sniper);
    EXPECT_TRUE(SpecRules::CompensatePerks(*player->GetCharacter()));
    EXPECT_FALSE(SpecRules::CompensatePerks(*player->GetCharacter()));
    EXPECT_EQ(FirstAid(player), 10);
    EXPECT_EQ(player->GetCharacter()->GetValue(SpecRules::PERK_KOMPENSATE_KEYWORD), "1");
}

// The phone's perks screen.

class PerksScreenTest : public SpecTreeTest {
protected:
    // The character is stored before the screen is activated, so the screen has someone to show
    // from the start. Storing a character also runs the compensation for that character.
    PerksScreenTest()
    {
        screen = Build(R"({"name": "Screen", "template": "UI/Screens/Perks"})");
        storage = screen->GetComponent<CharacterComponetStorage>();
        storage->CharacterComponent.Set(player);
        screen->SetActive(true);
        tree = screen->GetComponent<PerksTreeView>();
        model = screen->GetComponent<PerkModel>();
    }

    // The path starts below the side panel. It must exist, as the result is dereferenced
    // unchecked.
    SceneObject& Side(std::string_view path) const
    {
        return *screen->Find("Safe/Window/Body/Side/" + std::string(path));
    }
    std::string Status() const { return Side("About/Panel/Status").GetComponent<LocText>()->Shown(); }
    bool LearnShown() const { return Side("About/Panel/Learn").ActiveSelf(); }
    void Choose(Perk perk) const { tree->ViewOf(perk)->SetSelected(true); }
    void Learn() const { Side("About").GetComponent<PerkInfoView>()->Learn(); }

    Ref<SceneObject> screen;
    Ref<CharacterComponetStorage> storage;
    Ref<PerksTreeView> tree;
    Ref<PerkModel> model;
};

TEST_F(PerksScreenTest, APerkUnderOneNotHeldIsBlockedAndNamesTheOneToLearnFirst)
{
    // Five points would pay for the perk, so the missing parent is the only thing that blocks it.
    Give(player, 5);
    Choose(Perk::SP_MeleeCrit);
    EXPECT_EQ(Status(), "Learn Brawler's school first");
    EXPECT_FALSE(LearnShown());
    EXPECT_EQ(Side("About/Panel/Head/Title").GetComponent<LocText>()->Shown(), "Sure edge");
    EXPECT_FALSE(Side("About/Hint").ActiveSelf());

    Side("About").GetComponent<PerkInfoView>()->CloseInfo();
    EXPECT_TRUE(Side("About/Hint").ActiveSelf());
    EXPECT_FALSE(Side("About/Panel").ActiveSelf());
}

TEST_F(PerksScreenTest, LearningPaysTheLevelAppliesTheEffectOnceAndOpensTheChildren)
{
    Give(player, 1);
    Choose(Perk::SP_Doc);
    EXPECT_EQ(Status(), "Can be learned");
    ASSERT_TRUE(LearnShown());
    Learn();
    // The second press comes while the panel still shows the same perk. It must not pay, raise the
    // level or apply the effect again.
    Learn();
    EXPECT_EQ(FirstAid(player), 10) << "a second press finds nothing to buy";
    EXPECT_EQ(Points(player).FreeSpecPointsObservable.Value(), 0);
    EXPECT_EQ(Points(player).SpecLevelObservable.Value(), 2);
    EXPECT_EQ(Status(), "Learned");
    EXPECT_FALSE(LearnShown());

    // The nodes take up the change over the following frames, so their animators are read only
    // after two have passed.
    RunFrames(2);
    const Ref<engine::Animator> child = tree->ViewOf(Perk::SP_NoDrugAddiction)->GetComponent<engine::Animator>();
    EXPECT_TRUE(child->GetBool("available"));
    EXPECT_FALSE(child->GetBool("learned"));
    // The parent is held now, and what is missing is the price: level 2 asks for 2 points and none
    // are left.
    Choose(Perk::SP_NoDrugAddiction);
    EXPECT_EQ(Status(), "Not enough specialization points");
    EXPECT_EQ(Side("Numbers/Price").GetComponent<LocText>()->Shown(), "Price of the next perk: 2");
}

TEST_F(PerksScreenTest, AttachingCompensatesTheHeldPerksOnlyOnce)
{
    // The mate is stored first, so the player can be prepared while detached. Removing the keyword
    // makes the player count as never compensated. The first return then applies SP_Doc, and the
    // second finds the mark again, which keeps the bonus at 10 rather than 20.
    storage->CharacterComponent.Set(mate);
    Points(player).PerksObservable.Add(Perk::SP_Doc);
    player->GetCharacter()->RemoveKey(SpecRules::PERK_KOMPENSATE_KEYWORD);
    storage->CharacterComponent.Set(player);
    storage->CharacterComponent.Set(mate);
    storage->CharacterComponent.Set(player);
    EXPECT_EQ(FirstAid(player), 10);
}

TEST_F(PerksScreenTest, AnotherCharacterGetsTheGraphOfItsOwnTreeAndSharedPerksKeepTheirNodes)
{
    // The node is kept for comparison at the end, where the human tree must bring back this very
    // object and not a new one for the same perk.
    const Ref<PerkView> doc = tree->ViewOf(Perk::SP_Doc);
    EXPECT_EQ(tree->ConnectionCount(), 52 - 8) << "one line for each perk but the roots";
    GrowAlong(*mate, DogTree);
    storage->CharacterComponent.Set(mate);
    EXPECT_FALSE(tree->ViewOf(Perk::SP_Doc));
    EXPECT_TRUE(tree->ViewOf(Perk::SP_DOG_Damage));
    EXPECT_EQ(tree->ConnectionCount(), 26 - 5);
    storage->CharacterComponent.Set(player);
    EXPECT_EQ(tree->ViewOf(Perk::SP_Doc), doc);
}

TEST_F(PerksScreenTest, DistinctionsFollowTheirFixedOrderAndLeaveOutTreePerks)
{
    // The perks are added in another order than the one expected, so the result shows that the
    // list does not follow the order of learning. SP_Doc belongs to the tree and is left out.
    Points(mate).PerksObservable.Add(Perk::CloseCombat);
    Points(mate).PerksObservable.Add(Perk::SP_Doc);
    Points(mate).PerksObservable.Add(Perk::Goon);
    storage->CharacterComponent.Set(mate);
    const SceneObject& list = Side("Distinctions/Viewport/Content");
    std::vector<std::string> shown;
    for (int n = 0; n < list.ChildCount(); ++n) {
        // The list also holds inactive children, which are not on display and must not be counted.
        if (list.Child(n).ActiveSelf())
            shown.push_back(list.Child(n).Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("goon", "closecombat"));
}

TEST_F(PerksScreenTest, OpeningPausesOnThePlayerAndEveryWayOfClosingUnpausesOnce)
{
    // The fixture has already activated the screen, so it is hidden before Show is tested. With
    // the mate stored, Show also has to switch back to the player.
    screen->SetActive(false);
    SpecScreenHUD& perks = *screen->GetComponent<SpecScreenHUD>();
    storage->CharacterComponent.Set(mate);
    perks.Show();
    EXPECT_TRUE(perks.IsShown());
    EXPECT_EQ(storage->CharacterComponent.Value(), player);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    model->Perk.Set(Perk::SP_Doc);
    perks.NextCharacter();
    EXPECT_EQ(storage->CharacterComponent.Value(), mate);
    EXPECT_EQ(model->Perk.Value(), Perk::None) << "a perk of one tree is not chosen in another";
    // With two characters, the second step wraps round to the player.
    perks.NextCharacter();
    EXPECT_EQ(storage->CharacterComponent.Value(), player);
    perks.Close();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    perks.Show();
    screen->SetActive(false);
    EXPECT_EQ(engine::Time::Scale(), 1.0f) << "put away from outside";
    // The pause now belongs to someone else. The screen gave its own back when it was hidden, so
    // this Close must leave the time scale at 0.
    Game::World()->SetPaused(true);
    perks.Close();
    EXPECT_EQ(engine::Time::Scale(), 0.0f) << "a second close gives back nothing";
    Game::World()->SetPaused(false);
}

// The sheet's tree window.

class SheetTreeTest : public SpecTreeTest {
protected:
    // The window is not opened here, so each test can hand out points and choose the character
    // first.
    SheetTreeTest()
    {
        window = Build(R"({"name": "Window", "template": "UI/Screens/SpecTree"})");
        hud = window->Find("Tree/Viewport/Content/Nodes")->GetComponent<SpecTreeHUD>();
    }

    void Open() const { window->SetActive(true); }
    // A frame runs after the close, before a test reads the effects that closing applies.
    void Close()
    {
        hud->Close();
        RunFrames();
    }
    /// A frame passes after it, as between two taps, for the nodes to see what changed.
    void Click(Perk perk)
    {
        Node(perk)->OnClickSpec();
        RunFrames();
    }
    // Returns null for a perk that has no node in the tree shown. Click does not check for this,
    // so it may only be used with perks of the current tree.
    Ref<SpecHUD> Node(Perk perk) const
    {
        const Ref<SceneObject> node = hud->GetSceneObject().Find(engine::EnumName(perk));
        return node ? node->GetComponent<SpecHUD>() : nullptr;
    }

    Ref<SceneObject> window;
    Ref<SpecTreeHUD> hud;
};

TEST_F(SheetTreeTest, WhatIsBoughtInOneOpeningCanBeSoldTillItClosesAndIsAppliedOnce)
{
    // With 3 points, SP_Doc costs 1 and SP_NoDrugAddiction 2, which leaves none at level 3. The
    // click on SP_Doc is then refused because its child is held. Selling the child drops the level
    // to 2 and refunds 2.
    Give(player, 3);
    Open();
    Click(Perk::SP_Doc);
    Click(Perk::SP_NoDrugAddiction);
    Click(Perk::SP_Doc);
    EXPECT_TRUE(Points(player).PerksObservable.Contains(Perk::SP_Doc)) << "a perk below it is held";
    Click(Perk::SP_NoDrugAddiction);
    EXPECT_EQ(Points(player).FreeSpecPointsObservable.Value(), 2);
    EXPECT_EQ(FirstAid(player), 0) << "nothing is applied before the window closes";
    Close();
    EXPECT_EQ(FirstAid(player), 10);

    // Only purchases of the current opening can be sold. Closing again must not apply SP_Doc a
    // second time, or the bonus would be 20.
    Open();
    Click(Perk::SP_Doc);
    EXPECT_TRUE(Points(player).PerksObservable.Contains(Perk::SP_Doc)) << "held from before, it cannot be sold";
    Close();
    EXPECT_EQ(FirstAid(player), 10);
}

TEST_F(SheetTreeTest, APerkLearnedInTheSheetIsNotAppliedAgainByThePhonesScreen)
{
    // Storing the player in the phone's screen compensates perks held from before. The sheet has
    // already applied SP_Doc, so the bonus must stay at 10.
    Give(player, 1);
    Open();
    Click(Perk::SP_Doc);
    Close();
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "template": "UI/Screens/Perks"})");
    screen->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    screen->SetActive(true);
    EXPECT_EQ(FirstAid(player), 10);
}

TEST_F(SheetTreeTest, ATeamMatesPerkGoesToTheTeamMateWhenTheSheetReturnsToThePlayerFirst)
{
    Give(mate, 1);
    // The sheet's window works on the selected character, so the rest of the test would mean
    // nothing if this selection failed.
    ASSERT_TRUE(CharacterSelectorHUD::SetCharacter(mate));
    Open();
    Click(Perk::SP_Doc);
    // Closing the sheet goes back to the player before the window's nodes are put away.
    CharacterSelectorHUD::Reset();
    // The window is put away without calling Close on the tree, so hiding it must apply the
    // effects too. They go to the character the perk was bought for, although the player is
    // selected by now.
    window->SetActive(false);
    RunFrames();
    EXPECT_EQ(FirstAid(mate), 10);
    EXPECT_EQ(FirstAid(player), 0);
}

} // namespace

} // namespace Zelk::test
