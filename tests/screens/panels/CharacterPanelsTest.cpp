/*
 * Checks the small views that show a character: points, statistics, item counts, level, selection
 * buttons, sheet text and the partner panel. Most tests build a view inactive, put a character in
 * its storage and then activate it, so that the first display already has its data. After that
 * they change the character, the storage or the party's points, and read the labels again. Several
 * labels borrow one translated text, "charsheet.level", simply to make a bare number readable as
 * "Level 3".
 */
#include "combat/battle/Battle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "screens/panels/CharacterPanel.h"
#include "screens/panels/CharacterStatModel.h"
#include "screens/panels/CharacterViews.h"
#include "screens/panels/NPCCharacterPanel.h"

namespace Zelk::test {

namespace {

class CharacterPanelsTest : public PanelsTest {
protected:
    // Makes a second character next to the player. The component gets its entity before the frames
    // run, so it starts with a character already in place.
    Ref<CharacterComponent> MakeOther(std::string_view name, Character::CharacterCaps caps)
    {
        Ref<CharacterComponent> other = engine::Scene::Create(std::string(name))->AddComponent<CharacterComponent>();
        other->SetEntity(MakeCharacter(caps));
        RunFrames();
        return other;
    }

    // Each call creates a separate item, so the tests can hold on to one stack and change its
    // count later without touching another.
    static Shared<Item> Fish(int count)
    {
        Shared<Item> item = LoadPrototype<EntityProto>("Entities/Consumable/", "DriedFish")->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    // A path of "." stands for the view itself, the same notation the JSON uses for its
    // references. Anything else is looked up below the view.
    static std::string ShownBy(const Ref<SceneObject>& view, std::string_view child)
    {
        const Ref<SceneObject> holder = child == "." ? view : view->Find(child);
        return holder->GetComponent<LocText>()->Shown();
    }
};

TEST_F(CharacterPanelsTest, ThePointsViewTellsWhetherAnyPointIsLeftToSpend)
{
    const Ref<SceneObject> view = Build(R"({
        "name": "Points", "active": false,
        "components": { "CharacterComponetStorage": {},
          "CharacterPointsView": { "_storage": ".", "_primaryPoints": "Stat", "_secondaryPoints": "Skill" } },
        "children": [
          { "name": "Stat", "components": { "Label": { "text": "" }, "LocText": { "_key": "charsheet.level" } } },
          { "name": "Skill", "components": { "Label": { "text": "" }, "LocText": { "_key": "charsheet.level" } } }
        ]
      })");
    std::vector<bool> spent;
    // The listener receives true when nothing is left to spend. It is added while the view is
    // still inactive, so the call made on activation is recorded too.
    view->GetComponent<CharacterPointsView>()->_onPointsChanged.Add(view, [&](bool none) { spent.push_back(none); });
    // Three pools count: the party's perk points and the character's stat and skill points. All of
    // them must be 0 for the first answer to be true.
    Game::World()->freePerkPoints.Set(0);
    Data().ProtoStats().FreeStatPointsObservable.Set(0);
    Data().ProtoStats().FreeSkillPointsObservable.Set(0);
    view->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    view->SetActive(true);
    // The view may report more than once while it starts, so the tests read the latest answer and
    // only require that there is one.
    ASSERT_FALSE(spent.empty());
    EXPECT_TRUE(spent.back()) << "nothing at all to spend";

    Data().ProtoStats().FreeSkillPointsObservable.Set(3);
    EXPECT_FALSE(spent.back());
    EXPECT_EQ(ShownBy(view, "Skill"), "Level 3");
    // The skill points go back to 0 first, so the perk point alone has to turn the answer to
    // false.
    Data().ProtoStats().FreeSkillPointsObservable.Set(0);
    Game::World()->freePerkPoints.Set(1);
    EXPECT_FALSE(spent.back()) << "a perk point of the party counts too";

    view->SetActive(false);
    // The number of calls is compared and not the last answer, since a hidden view that still
    // listened would add a call here.
    const std::size_t told = spent.size();
    Game::World()->freePerkPoints.Set(0);
    EXPECT_EQ(spent.size(), told) << "a hidden view follows not even the party's points";
}

TEST_F(CharacterPanelsTest, AStatLineShowsKilogramsForTheLoadAndTheDodgeClassForArmour)
{
    EXPECT_EQ(CharacterSimpleStatView::ShownValue(*player, Stat::ArmorClass), player->DodgeClass());
    EXPECT_EQ(CharacterSimpleStatView::ShownValue(*player, Stat::Strength), Data().Stats().Strength());
    // The load is kept in grams and shown in whole kilograms. Integer division drops the rest, so
    // 70500 would show as 70.
    const int grams = Data().Stats().CarryWeight();
    EXPECT_EQ(CharacterSimpleStatView::ShownValue(*player, Stat::CarryWeight), grams / 1000);

    // The line is made from a template by the list, which sets its statistic before the line's views start.
    const Ref<SceneObject> list = Build(R"({
        "name": "List", "active": false,
        "components": { "CharacterComponetStorage": {},
          "CharacterStatsView": { "_template": "Line", "_stats": ["CarryWeight", "MeleeDamage"] } },
        "children": [{ "name": "Line", "active": false,
          "components": { "CharacterStatModel": {}, "Label": { "text": "" }, "LocText": { "_key": "charsheet.level" },
                          "CharacterSimpleStatView": { "_storage": "..", "_model": ".", "_text": "." } } }]
      })");
    list->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    list->SetActive(true);
    RunFrames();
    // The template stays in the list as child 0, followed by one line for each statistic in the
    // order of "_stats". That makes 1 + 2 = 3 children, with the load at 1 and the melee damage at
    // 2.
    ASSERT_EQ(list->ChildCount(), 3);
    EXPECT_EQ(list->Child(1).GetComponent<CharacterStatModel>()->GetStatId(), Stat::CarryWeight);
    EXPECT_EQ(list->Child(1).GetComponent<LocText>()->Shown(), "Level " + std::to_string(grams / 1000));
    EXPECT_FALSE(list->Child(2).GetComponent<CharacterStatModel>()->IsPrimary());
}

TEST_F(CharacterPanelsTest, TheItemCountFollowsTheShownCharactersStackOnly)
{
    const Ref<SceneObject> view = Build(R"({
        "name": "Fish", "active": false,
        "components": { "CharacterComponetStorage": {}, "Label": { "text": "" }, "LocText": { "_key": "charsheet.level" },
          "CharacterItemCountView": { "_storage": ".", "_itemProto": "Entities/Consumable/DriedFish", "_text": "." } }
      })");
    const Ref<CharacterComponetStorage> storage = view->GetComponent<CharacterComponetStorage>();
    storage->CharacterComponent.Set(player);
    view->SetActive(true);
    EXPECT_EQ(ShownBy(view, "."), "Level 0");

    // The test keeps its own reference to the stack it adds. The inventory holds the same item, so
    // a later SetCount has to reach the view without any change to the inventory.
    const Shared<Item> stack = Fish(3);
    Data().GetInventory().Add(stack);
    EXPECT_EQ(ShownBy(view, "."), "Level 3") << "the first stack is counted at once";
    stack->SetCount(5);
    EXPECT_EQ(ShownBy(view, "."), "Level 5");

    const Ref<CharacterComponent> mate = MakeOther("Mate", Character::CharacterCaps::TeamMate);
    const Shared<Item> mateStack = Fish(2);
    mate->GetCharacter()->GetInventory().Add(mateStack);
    // Changing the character in the storage must move the view's listening along with it: the
    // count becomes the mate's 2, and the player's stack is no longer followed.
    storage->CharacterComponent.Set(mate);
    EXPECT_EQ(ShownBy(view, "."), "Level 2");
    stack->SetCount(9);
    EXPECT_EQ(ShownBy(view, "."), "Level 2") << "the player's stack no longer reaches the label";

    mate->GetCharacter()->GetInventory().Remove(mateStack);
    EXPECT_EQ(ShownBy(view, "."), "Level 0");

    // With no character the label keeps its 0. The mate's inventory then gains 4 fish, which would
    // show if the view still listened to it.
    storage->CharacterComponent.Set(nullptr);
    mate->GetCharacter()->GetInventory().Add(Fish(4));
    EXPECT_EQ(ShownBy(view, "."), "Level 0") << "a character let go of is no longer counted";
}

TEST_F(CharacterPanelsTest, TheLevelViewTakesEveryPendingLevelBeforeItShows)
{
    const Ref<SceneObject> view = Build(R"({
        "name": "Info", "active": false,
        "components": { "CharacterComponetStorage": {},
          "CharInfoView": { "_storage": ".", "_levelText": "Level", "_levelup": "Marker" } },
        "children": [
          { "name": "Level", "components": { "Label": { "text": "" }, "LocText": { "_key": "charsheet.level" } } },
          { "name": "Marker", "active": false }
        ]
      })");
    // The experience is the threshold that ends level 2 plus 10 more, so the view has to stop at
    // level 3 with 10 points towards the next.
    Data().ProtoStats().ExperiencePointsObservable.Set(Game::CalcUpLevelXP(2, false) + 10);
    view->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    view->SetActive(true);
    EXPECT_EQ(ShownBy(view, "Level"), "Level 3");
    EXPECT_FALSE(view->Find("Marker")->ActiveSelf()) << "the experience does not reach level 4";
    // The fraction is measured within the current level: the 10 spare points over the distance
    // from the threshold of level 2 to that of level 3.
    EXPECT_NEAR(CharInfoView::ExperienceFraction(Data()),
                10.0f / (Game::CalcUpLevelXP(3, false) - Game::CalcUpLevelXP(2, false)), 1e-6f);
}

TEST_F(CharacterPanelsTest, TheSelectedMembersButtonIsFullyOpaqueAndTheOthersHalf)
{
    // The bar's storage holds the selected character, and each button has a storage of its own for
    // the member it stands for. Select passes that member to the bar, and both buttons compare
    // themselves with it, which is how one lights up as the other fades.
    const Ref<SceneObject> bar = Build(R"({
        "name": "Bar", "components": { "CharacterComponetStorage": {} },
        "children": [
          { "name": "Mine", "components": { "CharacterComponetStorage": {}, "Image": {},
            "CharacterSelectButton": { "_selectedStorage": "..", "_storage": ".", "_icon": "." } } },
          { "name": "Mate", "components": { "CharacterComponetStorage": {}, "Image": {},
            "CharacterSelectButton": { "_selectedStorage": "..", "_storage": ".", "_icon": "." } } }
        ]
      })");
    const Ref<CharacterComponent> mate = MakeOther("Mate", Character::CharacterCaps::TeamMate);
    bar->Find("Mine")->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    bar->Find("Mate")->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(mate);
    bar->Find("Mine")->GetComponent<CharacterSelectButton>()->Select();
    const auto alpha = [&](std::string_view name) {
        return bar->Find(name)->GetComponent<engine::Image>()->GetColor().a;
    };
    EXPECT_FLOAT_EQ(alpha("Mine"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("Mate"), 0.5f);
    bar->Find("Mate")->GetComponent<CharacterSelectButton>()->Select();
    EXPECT_FLOAT_EQ(alpha("Mine"), 0.5f);
    EXPECT_FLOAT_EQ(alpha("Mate"), 1.0f);
}

TEST_F(CharacterPanelsTest, TheSheetTextShortensTheExperienceAndShowsOneNumberForHealthUnlessHurt)
{
    // The second argument answers whether a text fits. Without it the long wording is used, and a
    // function that always answers no forces the short one.
    const std::string whole = CharacterInfoHUD::InfoText(*player, nullptr);
    const int maximum = Data().Stats().HitPoints();
    // The line break right after the number is what rules out the form with two numbers: at full
    // health "30/30" would not match "30" followed by a break.
    EXPECT_NE(whole.find("Hit points: " + std::to_string(maximum) + "\n"), std::string::npos) << whole;
    // Only the start of the translated line is searched for, so the test does not depend on what
    // follows it.
    EXPECT_NE(whole.find(Localization::Localize("characterinfohud.level").substr(0, 5)), std::string::npos);

    const std::string narrow = CharacterInfoHUD::InfoText(*player, [](const std::string&) { return false; });
    EXPECT_NE(whole.find("Experience: 0 of 500"), std::string::npos) << whole;
    EXPECT_NE(narrow.find("Experience: 0 / 500\n<size=8>"), std::string::npos)
        << "the short wording, without its own break";

    // Four points below the maximum the text needs both numbers, for example "26/30" with a
    // maximum of 30.
    Data().SetHP(maximum - 4);
    const std::string hurt = CharacterInfoHUD::InfoText(*player, nullptr);
    EXPECT_NE(hurt.find("Hit points: " + std::to_string(maximum - 4) + "/" + std::to_string(maximum)),
              std::string::npos)
        << hurt;
}

TEST_F(CharacterPanelsTest, ThePartnerPanelKeepsWhatItWasGivenWhileAssigned)
{
    const Ref<SceneObject> panel = Build(R"({
        "name": "Partner", "active": false,
        "components": { "NPCCharacterPanel": { "_avaImage": "Picture", "_avaName": "Name" } },
        "children": [
          { "name": "Picture", "components": { "Image": { "enabled": false } } },
          { "name": "Name", "components": { "Label": { "text": "" } } }
        ]
      })");
    NPCCharacterPanel& partner = *panel->GetComponent<NPCCharacterPanel>();
    // The name is assigned while the panel is inactive, and the flag tells the panel to keep it.
    // Activation must then leave "Marla" in place.
    partner.SetNPCName("Marla");
    partner.SetUseAssginedValues(true);
    panel->SetActive(true);
    EXPECT_EQ(panel->Find("Name")->GetComponent<engine::Label>()->Text(), "Marla");
    // The image starts disabled and no picture was assigned, so showing the panel must not switch
    // it on.
    EXPECT_FALSE(panel->Find("Picture")->GetComponent<engine::Image>()->Enabled()) << "no picture, nothing drawn";
}

} // namespace

} // namespace Zelk::test
