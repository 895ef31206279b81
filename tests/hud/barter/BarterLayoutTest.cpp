/*
 * Runs one barter screen through looting and then trading inside a HUD built from JSON, checking
 * which parts show and where they sit. The looting pass comes first and measures a full list
 * height that the trading pass compares against, so the two cannot be swapped. The same test runs
 * for two templates, so the object paths it looks up must exist in both layouts.
 */
#include "engine/ui/RectTransform.h"
#include "foundation/text/Localization.h"
#include "hud/barter/BarterTest.h"

namespace Zelk::test {

namespace {

class BarterLayoutTest : public PanelsTest, public testing::WithParamInterface<const char*> {
protected:
    static engine::RectTransform& RectOf(const SceneObject& screen, std::string_view path)
    {
        return engine::RectTransform::Of(*screen.Find(path));
    }
};

TEST_P(BarterLayoutTest, TheLayoutWiresEveryPartForTradingAndLooting)
{
    // Doubled braces are literal ones for fmt; only the single pair in the template field takes
    // the layout path.
    const Ref<SceneObject> hudObject = Build(fmt::format(R"({{"name": "HUD", "components": {{"Canvas": {{}},
        "CanvasScaler": {{}}, "PlayerHUD": {{"Barter": "Barter"}}}},
        "children": [{{"name": "Barter", "template": "{}"}}]}})",
                                                         GetParam()));
    ASSERT_TRUE(hudObject);
    const Ref<PlayerHUD> hud = hudObject->GetComponent<PlayerHUD>();
    RunFrames();
    Game::World()->SetHUD(hud);
    const Ref<BarterHUD> barter = hud->Barter();
    ASSERT_TRUE(barter);
    using Location = InventorySlot::LocationType;
    EXPECT_EQ(barter->LeftBackpack->Location, Location::Backpack);
    EXPECT_EQ(barter->LeftTradeBackpack->Location, Location::BackpackTrade);
    EXPECT_EQ(barter->RightBackpack->Location, Location::BackpackSecond);
    EXPECT_EQ(barter->RightTradeBackpack->Location, Location::BackpackTradeSecond);

    // The contexts hold a plain pointer to this local inventory, so the screen has to be closed
    // before the test returns.
    Inventory pocket;
    pocket.Add(LoadPrototype<EntityProto>("Entities/Item/", "Fallback")->CreateEntity().As<Item>());
    BarterHUD::PocketContext loot;
    loot.leftInventory = &player->GetCharacter()->GetInventory();
    loot.rightInventory = &pocket;
    barter->Prepare(loot);
    barter->Show(true);
    RunFrames();
    const SceneObject& screen = barter->GetSceneObject();
    EXPECT_TRUE(barter->TakeAllButtonShown()) << "the pocket holds something";
    EXPECT_FALSE(screen.Find("Safe/Body/Costs")->ActiveSelf());
    EXPECT_FALSE(screen.Find("Safe/Footer/PartnerPanel")->ActiveInHierarchy()) << "a crate has no face to show";
    EXPECT_EQ(barter->RightBackpack->GetItemsCount(), 1);
    constexpr std::string_view TheirScroll = "Safe/Body/Theirs/List/Scroll";
    // Taken from the player's own list, which has no take-all button under it, so it stands for
    // the height of a list nothing has shortened.
    const float fullHeight = RectOf(screen, "Safe/Body/Yours/List/Scroll").Height();
    // World space is y up: the list must end where the button begins, not run on under it.
    const float listBottom = RectOf(screen, TheirScroll).WorldCorners()[0].y;
    // Corner 0 gives the bottom edge and corner 1 the top. The half unit below leaves room for
    // rounding in the layout.
    const float buttonTop = RectOf(screen, "Safe/Body/Theirs/TakeAll").WorldCorners()[1].y;
    EXPECT_GE(listBottom, buttonTop - 0.5f) << "the take-all button covers the end of the list";
    barter->Close();

    // The pocket still holds its item, so the button must now hide because of the kind of context
    // and not because there is nothing to take.
    BarterHUD::BarterContext trade;
    trade.leftInventory = loot.leftInventory;
    trade.rightInventory = &pocket;
    barter->Prepare(trade);
    barter->Show(false);
    RunFrames();
    EXPECT_FALSE(barter->TakeAllButtonShown());
    EXPECT_EQ(RectOf(screen, TheirScroll).Height(), fullHeight) << "without the button the list is whole again";
    EXPECT_TRUE(screen.Find("Safe/Body/Costs")->ActiveSelf());
    EXPECT_TRUE(screen.Find("Safe/Footer/PartnerPanel/Partner")->ActiveInHierarchy());
    EXPECT_EQ(barter->GetTradeButtonText()->Text(), Localization::Localize("commonbutton.close2"));
    barter->Close();
    TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(Layouts, BarterLayoutTest,
                         testing::Values("UI/HUD/Items/Barter", "UI/HUD/Items/Phone/Barter"));

} // namespace

} // namespace Zelk::test
