/*
 * Checks the crafting side of the inventory: the ingredient views, the result pictures, the craft
 * cell, the recipe list with its filters, and the details that open inside the list. The first
 * fixture supplies items with icons and small hand-made layouts for single widgets. The second
 * builds a whole screen around the craft panel and teaches the world three recipes before the page
 * is first shown. From there the tests drive InventoryHUD by ShowCraft, OnCraftItemSelect,
 * SortCraft and CloseCraft, and read the outcome from labels, toggles and drop zones in the scene
 * tree.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/inventory/craft/CraftWidgets.h"
#include "hud/items/InventorySlot.h"
#include "rules/crafting/CraftProto.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "support/GameTest.h"

namespace Zelk {
namespace {

using Status = CraftLogic::CraftStatus;

class CraftPageTest : public test::GameTest {
protected:
    CraftPageTest()
    {
        // The icon must name a sprite that can be loaded, because the ingredient test stops when
        // the nail has none.
        WriteContent("Entities/Item/Nail.asset.json", R"({"class": "ItemProto", "Icon": "UI/Items/ScrapMetal"})");
        WriteContent("Entities/Item/Cord.asset.json", R"({"class": "ItemProto", "Icon": "UI/Items/Twine"})");
    }

    static Shared<Item> Make(std::string_view name, int count)
    {
        Shared<Item> item = LoadPrototype<EntityProto>("Entities/Item/", name)->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    /// A view whose picture sits in a frame of its own.
    Ref<IngredientView> MakeView()
    {
        // The paths are relative to the view. The picture sits one level below Frame so that a
        // hidden frame and a disabled image can be checked apart.
        return Build(R"({"name": "View", "components": {"IngredientView": {"_text": "Text", "_image": "Frame/Icon"}},
                         "children": [{"name": "Text", "components": {"Label": {"richText": true}}},
                                      {"name": "Frame", "children": [{"name": "Icon", "components": {"Image": {}}}]}]})")
            ->GetComponent<IngredientView>();
    }

    static std::string TextOf(const Ref<IngredientView>& view)
    {
        return view->GetSceneObject().Find("Text")->GetComponent<engine::Label>()->Text();
    }
    // Looks at the frame's own switch, whatever state its parents are in.
    static bool FrameShown(const Ref<IngredientView>& view)
    {
        return view->GetSceneObject().Find("Frame")->ActiveSelf();
    }
};

TEST_F(CraftPageTest, AnIngredientSaysInRedWhenTooFewAreAtHandAndFadesItsIcon)
{
    const Ref<IngredientView> view = MakeView();
    // The pair is the count needed, then the count at hand, while the text prints them the other
    // way round: {2, 1} reads "1/2" with the 1 in red. Having exactly enough, as in {2, 2}, counts
    // as enough.
    const std::pair<std::array<int, 2>, std::string> cases[] = {
        {{2, 1}, "<color=red>1</color>/2"},
        {{2, 5}, "<color=black>5</color>/2"},
        {{2, 2}, "<color=black>2</color>/2"},
    };
    for (const auto& [counts, text] : cases) {
        view->SetText(counts[0], counts[1]);
        EXPECT_EQ(TextOf(view), text);
    }

    const Shared<engine::Sprite> icon = LoadPrototype<ItemProto>("Entities/Item/", "Nail")->Icon.Get();
    ASSERT_TRUE(icon);
    const Ref<engine::Image> image = view->GetSceneObject().Find("Frame/Icon")->GetComponent<engine::Image>();
    // The flag says whether enough are at hand; with false the icon is still shown, in the colour
    // for too few. The result tells whether there was a sprite to show.
    EXPECT_TRUE(view->SetSprite(icon, false));
    EXPECT_TRUE(FrameShown(view));
    EXPECT_EQ(image->GetColor(), IngredientView::INSUFFICIENT_IMAGE_COLOR);
    // Without a sprite the flag no longer matters: the call answers false, the frame is hidden and
    // the image is switched off.
    EXPECT_FALSE(view->SetSprite(nullptr, true));
    EXPECT_FALSE(FrameShown(view));
    EXPECT_FALSE(image->Enabled());
}

TEST_F(CraftPageTest, AStripShowsAtMostThreeVariantsAndCountsThoseWithAnIcon)
{
    std::vector<Ref<IngredientView>> row{MakeView(), MakeView(), MakeView()};
    const Shared<engine::Sprite> icon = LoadPrototype<ItemProto>("Entities/Item/", "Nail")->Icon.Get();
    // The lists are sprites, counts needed and counts at hand, matched by position. The first view
    // has 2 of 3 and turns red, the second has 4 of 3 and stays black, and the third has no
    // sprite, so it is hidden and the answer is 2.
    EXPECT_EQ(CraftInfoHUD::SetSprites(row, {icon, icon, nullptr}, {3, 3, 3}, {2, 4, 0}), 2);
    EXPECT_EQ(TextOf(row[0]), "<color=red>2</color>/3");
    EXPECT_EQ(TextOf(row[1]), "<color=black>4</color>/3");
    EXPECT_FALSE(FrameShown(row[2]));
}

TEST_F(CraftPageTest, ResultPicturesShowTheLastOutcomeForAWhile)
{
    const Ref<SceneObject> page = Build(R"({"name": "Page", "components": {"InventoryHUD": {
            "_defaultImage": "Default", "_successImage": "Success", "_failureImage": "Failure", "delayTime": 1}},
        "children": [{"name": "Default", "components": {"Image": {}}},
                     {"name": "Success", "components": {"Image": {"enabled": false}}},
                     {"name": "Failure", "components": {"Image": {"enabled": false}}}]})");
    ASSERT_TRUE(page);
    const Ref<InventoryHUD> screen = page->GetComponent<InventoryHUD>();
    // Spells the enabled pictures by their first letters in a fixed order, so "DF" means that the
    // neutral and the failure picture show together.
    auto shown = [&] {
        std::string pictures;
        for (const char* name : {"Default", "Success", "Failure"})
            if (page->Find(name)->GetComponent<engine::Image>()->Enabled())
                pictures += name[0];
        return pictures;
    };
    screen->OnCraftDone(nullptr, Status::FAILURE);
    EXPECT_EQ(shown(), "DF") << "a failure leaves the neutral picture as it was";
    // The times are chosen to tell the two failures apart. The first comes at 0 s and the second
    // at 0.6 s, and the check is made at 1.2 s: past the delay of 1 s for the first, but still
    // inside it if the second had started the time anew.
    RunSeconds(0.6f);
    screen->OnCraftDone(nullptr, Status::NOT_ENOUGH_INGREDIENTS);
    RunSeconds(0.6f);
    EXPECT_EQ(shown(), "D") << "the second failure did not start the time again";

    // Unlike a failure, a success takes the neutral picture away, so once the delay has run out no
    // picture is left.
    screen->OnCraftDone(nullptr, Status::SUCCESS);
    EXPECT_EQ(shown(), "S");
    RunSeconds(1.1f);
    EXPECT_EQ(shown(), "") << "the neutral picture comes back only when the result is taken or reset";
    // NONE is the reset: it brings the neutral picture back without any delay.
    screen->OnCraftDone(nullptr, Status::NONE);
    EXPECT_EQ(shown(), "D");
    // The cast makes a value outside the four outcomes used above; the screen must throw for it
    // instead of picking a picture.
    EXPECT_THROW(screen->OnCraftDone(nullptr, static_cast<Status>(4)), std::out_of_range);
}

TEST_F(CraftPageTest, ACraftCellShowsWhatItHoldsAndNoBlankPictureWhileEmpty)
{
    // Uses the cell template of the game and not a hand-made one, so the names Icon, Type and
    // Count belong to that layout.
    const Ref<SceneObject> cell = Build(R"({"name": "Cell", "template": "UI/HUD/Items/CraftCell"})");
    const Ref<InventorySlot> slot = cell->GetComponent<InventorySlot>();
    engine::Image& picture = *cell->Find("Icon")->GetComponent<engine::Image>();
    engine::Image& empty = *cell->Find("Type")->GetComponent<engine::Image>();

    // The ingredient panel switches the cells' elements on whenever no recipe is chosen.
    slot->Setup(nullptr, InventorySlot::LocationType::Ingredient1);
    slot->ActivateElements();
    EXPECT_FALSE(picture.Enabled()) << "a picture without a sprite draws as a blank box";
    EXPECT_TRUE(empty.Enabled());

    // Once an item is held, the same call swaps the two pictures: Icon comes on with the sprite of
    // the item's prototype and Type goes off.
    const Shared<Item> nails = Make("Nail", 2);
    slot->Setup(nails, InventorySlot::LocationType::CraftItem);
    slot->ActivateElements();
    EXPECT_TRUE(picture.Enabled());
    EXPECT_EQ(picture.GetSprite(), nails->Prototype()->Icon.Get());
    EXPECT_FALSE(empty.Enabled());
    EXPECT_EQ(cell->Find("Count")->GetComponent<engine::Label>()->Text(), "x<b>2</b>");
}

/// The page as the inventory holds it: the screen's craft fields point into the page's layout.
class CraftListTest : public CraftPageTest {
protected:
    CraftListTest()
    {
        // CraftContent is the parent of the recipe buttons, and both the button template Recipe
        // and the details panel Info lie in it as children. Code that walks or clears this list
        // has to leave those two alone. CraftView starts inactive, so a test must call ShowCraft
        // before it looks at the page.
        page = Build(R"({"name": "Screen", "components": {"InventoryHUD": {
                "PlayerView": "PlayerView", "CraftView": "CraftView",
                "CraftContent": "CraftView/Recipes/List/Viewport/Content",
                "CraftItemTemplate": "CraftView/Recipes/List/Viewport/Content/Recipe",
                "CraftInfoPanel": "CraftView/Recipes/List/Viewport/Content/Info", "CraftInfo": "CraftView/Bench",
                "CraftChance": "CraftView/Bench/Chance",
                "Ingredient1": "CraftView/Bench/Ingredients/Ingredient1",
                "Ingredient2": "CraftView/Bench/Ingredients/Ingredient2",
                "Ingredient3": "CraftView/Bench/Ingredients/Ingredient3",
                "Ingredient4": "CraftView/Bench/Ingredients/Ingredient4",
                "CraftItem": "CraftView/Bench/ResultRow/Result"}},
            "children": [{"name": "PlayerView"},
                         {"name": "CraftView", "active": false, "template": "UI/HUD/Items/CraftPanel"}]})");
        screen = page->GetComponent<InventoryHUD>();
        // The recipes are learned before the first ShowCraft, so the first list already holds
        // them.
        for (const char* name : {"Twine", "ReedKnife", "DustMask"})
            Learn(name);
    }

    static void Learn(std::string_view name)
    {
        Game::World()->AddRecipe(LoadPrototype<CraftProto>("Entities/Craft/", name), false);
    }

    /// The labels of the recipe buttons, in the list's order.
    std::vector<std::string> Listed() const
    {
        // The parent holds more than the listed buttons. A child that is switched off is skipped,
        // and so is one without a button component, such as the details panel.
        std::vector<std::string> labels;
        for (const Ref<SceneObject>& child : page->Find("CraftView/Recipes/List/Viewport/Content")->Children())
            if (child->ActiveSelf() && child->GetComponent<CraftItemBtnHUD>())
                labels.push_back(child->Find("Label")->GetComponent<engine::Label>()->Text());
        return labels;
    }

    Ref<SceneObject> page;
    Ref<InventoryHUD> screen;
};

TEST_F(CraftListTest, ThePageListsTheExperimentThenTheKnownRecipesBestChanceFirstAndFiltersThemByClass)
{
    screen->ShowCraft();
    EXPECT_TRUE(screen->InCraftMode());
    EXPECT_FALSE(page->Find("PlayerView")->ActiveSelf());
    // Without a crafting skill the easier recipe has the better chance.
    EXPECT_THAT(Listed(), testing::ElementsAre("Try anything", "Reed twine", "Dust mask", "Reed knife"));

    // SortCraft works as a switch for one class at a time, and the classes that are on add up:
    // Uniform on, Weapon on as well, Uniform off, Weapon off. With none on, everything is listed.
    // The experiment stays in the list under each filter, while the twine belongs to neither
    // class.
    screen->SortCraft(static_cast<int>(Inventory::SortMode::Uniform));
    EXPECT_THAT(Listed(), testing::ElementsAre("Try anything", "Dust mask"));
    screen->SortCraft(static_cast<int>(Inventory::SortMode::Weapon));
    EXPECT_THAT(Listed(), testing::ElementsAre("Try anything", "Dust mask", "Reed knife"));
    screen->SortCraft(static_cast<int>(Inventory::SortMode::Uniform));
    EXPECT_THAT(Listed(), testing::ElementsAre("Try anything", "Reed knife"));
    screen->SortCraft(static_cast<int>(Inventory::SortMode::Weapon));
    EXPECT_EQ(Listed().size(), 4u);

    Learn("Satchel");
    // The recipe was added behind the page's back; this marks the list as out of date, so that the
    // next ShowCraft makes it anew.
    screen->InvalidateRecipes();
    screen->ShowCraft();
    EXPECT_EQ(Listed().size(), 5u) << "a recipe learned since shows the next time";
}

TEST_F(CraftListTest, TheExperimentIsChosenWhileNoRecipeIsAndOnlyThenTakesDrops)
{
    screen->ShowCraft();
    const auto chance = [&] { return page->Find("CraftView/Bench/Chance")->GetComponent<engine::Label>()->Text(); };
    const auto takesDrops = [&] {
        return page->Find("CraftView/Bench/Ingredients/Ingredient1")->GetComponent<InventoryDropZone>()->DropsEnabled();
    };
    // The button of the experiment carries no recipe, and that null is the same value that
    // OnCraftItemSelect takes further down to go back to it.
    const Ref<CraftItemBtnHUD> experiment =
        page->Find("CraftView/Recipes/List/Viewport/Content/Experiment")->GetComponent<CraftItemBtnHUD>();
    EXPECT_TRUE(experiment->GetToggle()->IsOn());
    EXPECT_FALSE(experiment->GetProto());
    EXPECT_EQ(chance(), "Chance: unknown");
    EXPECT_TRUE(takesDrops());
    EXPECT_FALSE(page->Find("CraftView/Bench/ResultRow/Result")->GetComponent<InventoryDropZone>()->DropsEnabled())
        << "the result cell takes no drops";

    const Shared<CraftProto> mask = LoadPrototype<CraftProto>("Entities/Craft/", "DustMask");
    screen->OnCraftItemSelect(mask);
    // The expected text comes from the rules and not from a fixed string; the next check makes
    // sure that it is not just the text for an unknown chance.
    EXPECT_EQ(chance(), CraftLogic::ChanceText(mask.Get()));
    EXPECT_NE(chance(), "Chance: unknown");
    EXPECT_FALSE(takesDrops()) << "a chosen recipe fills its cells itself";

    // Choosing null undoes the choice: the chance is unknown again and the cells take drops again.
    screen->OnCraftItemSelect(nullptr);
    EXPECT_EQ(chance(), "Chance: unknown");
    EXPECT_TRUE(takesDrops());
}

TEST_F(CraftListTest, AFilterHidesRecipesButKeepsTheChoiceUntilTheListIsMadeAgain)
{
    screen->ShowCraft();
    const Shared<CraftProto> mask = LoadPrototype<CraftProto>("Entities/Craft/", "DustMask");
    screen->OnCraftItemSelect(mask);
    const auto chance = [&] { return page->Find("CraftView/Bench/Chance")->GetComponent<engine::Label>()->Text(); };
    // Kept from before the filter, because the recipe chosen is itself filtered out of the list
    // below.
    const std::string maskChance = chance();

    screen->SortCraft(static_cast<int>(Inventory::SortMode::Weapon));
    EXPECT_THAT(Listed(), testing::ElementsAre("Try anything", "Reed knife"));
    EXPECT_EQ(chance(), maskChance) << "a filter changes what is listed, not what is chosen";

    // The filter marked the list: shown again, it lists everything and opens on the experiment.
    screen->ShowCraft();
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_EQ(chance(), "Chance: unknown");
}

TEST_F(CraftListTest, ClosingThePageTakesTheButtonsAwayButKeepsTheDetailsAndTheTemplate)
{
    screen->ShowCraft();
    screen->CloseCraft();
    // Closing empties the list of its buttons, while Info and Recipe, which share the parent with
    // them, have to stay.
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(page->Find("CraftView/Recipes/List/Viewport/Content/Info"));
    // The buttons are made from this child, so the test stops here if it is gone; the next
    // ShowCraft could not fill the list.
    ASSERT_TRUE(page->Find("CraftView/Recipes/List/Viewport/Content/Recipe"));
    screen->ShowCraft();
    EXPECT_EQ(Listed().size(), 4u) << "the page opens again with its list";
}

TEST_F(CraftListTest, TheDetailsOpenRightBelowTheChosenRecipeAndCloseWithIt)
{
    screen->ShowCraft();
    SceneObject& content = *page->Find("CraftView/Recipes/List/Viewport/Content");
    SceneObject& info = *content.Find("Info");
    const Ref<CraftInfoView> details = info.GetComponent<CraftInfoView>();
    const std::vector<Ref<SceneObject>> before = content.Children();
    // Gives the place of a button among its siblings at the moment of the call, or -1 when no
    // button has that label. Moving the details panel can shift the buttons, so the index is asked
    // for anew and not stored.
    const auto indexOf = [&](std::string_view label) {
        for (const Ref<SceneObject>& child : content.Children())
            if (child->GetComponent<CraftItemBtnHUD>() &&
                child->Find("Label")->GetComponent<engine::Label>()->Text() == label)
                return child->SiblingIndex();
        return -1;
    };
    const Shared<CraftProto> knife = LoadPrototype<CraftProto>("Entities/Craft/", "ReedKnife");
    details->OnCraftItemSelected(knife, indexOf("Reed knife"), false);
    EXPECT_TRUE(info.ActiveSelf());
    // The index is read again after the move: if the panel was taken from above the button, the
    // button has moved up by one, and the panel must still be the very next sibling.
    EXPECT_EQ(info.SiblingIndex(), indexOf("Reed knife") + 1);
    EXPECT_EQ(info.Find("Title")->GetComponent<engine::Label>()->Text(), "Reed knife");
    // Reed twine is listed above Reed knife, so this time the panel travels upwards while it is
    // already open.
    details->OnCraftItemSelected(knife, indexOf("Reed twine"), false);
    EXPECT_EQ(info.SiblingIndex(), indexOf("Reed twine") + 1) << "it moves up past the buttons";
    // With no recipe there is nothing to detail, so the panel closes although a valid place is
    // passed.
    details->OnCraftItemSelected(nullptr, indexOf("Reed twine"), true);
    EXPECT_FALSE(info.ActiveSelf());
}

} // namespace
} // namespace Zelk
