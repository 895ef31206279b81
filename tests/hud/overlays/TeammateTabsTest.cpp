/*
 * Checks the row of party tabs built from the plain and the phone template. The tests add team
 * mates first and then build a bar, since the bar makes its tabs for the party that it finds, and
 * they look a tab up by the instance ID of its member's scene object. A drop on a tab is reported
 * by the tab's index, and a phone tab also shows the weight that its member carries.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/overlays/TeammateTabHUD.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Uniform.h"

namespace Zelk::test {

namespace {

class TeammateTabsTest : public PanelsTest {
protected:
    // Calls add up: the running number goes on from the last one, so after Mate0 and Mate1 a
    // second call starts at Mate2 and enlarges the same party.
    void AddTeamMates(int count)
    {
        for (int n = 0; n < count; ++n) {
            const Ref<SceneObject> object = engine::Scene::Create("Mate" + std::to_string(_made++));
            const Ref<CharacterComponent> mate = object->AddComponent<CharacterComponent>();
            mate->SetEntity(MakeCharacter(Character::CharacterCaps::TeamMate));
            mates.push_back(mate);
        }
    }

    Ref<TeammateTabsBaseHUD> MakeBar()
    {
        const Ref<SceneObject> bar = Build(R"({"name": "Bar", "template": "UI/HUD/TeamTabs"})");
        return bar->GetComponent<TeammateTabsBaseHUD>();
    }

    // The first child of the bar is its title, whose width is what the tabs leave over.
    float TitleWidth(const Ref<TeammateTabsBaseHUD>& bar) const
    {
        return engine::RectTransform::Of(bar->GetSceneObject().Child(0)).SizeDelta().x;
    }

    std::vector<Ref<CharacterComponent>> mates;

private:
    int _made = 0;
};

TEST_F(TeammateTabsTest, ATabForThePlayerAndEachTeamMateNarrowsTheTitle)
{
    EXPECT_EQ(MakeBar()->TabCount(), 0) << "alone, the player has no tabs";

    AddTeamMates(2);
    const Ref<TeammateTabsBaseHUD> bar = MakeBar();
    ASSERT_EQ(bar->TabCount(), 3);
    // The player takes index 0 and the team mates follow in the order in which they were made, so
    // mates[1] has index 2.
    EXPECT_EQ(bar->TabOf(player->GetSceneObject().InstanceID())->index(), 0);
    EXPECT_EQ(bar->TabOf(mates[1]->GetSceneObject().InstanceID())->index(), 2);
    EXPECT_TRUE(bar->TabOf(player->GetSceneObject().InstanceID())->Toggle()->IsOn()) << "the player's is chosen";
    EXPECT_EQ(bar->TabOf(mates[1]->GetSceneObject().InstanceID())->GetSceneObject().Name(), "TeamTab_Mate1")
        << "a tab is named after its member, so that a finger can find it";
    // Three tabs of 168 take 504 from the full width of 1240, and the text offset comes off as
    // well.
    EXPECT_EQ(TitleWidth(bar), 1240 - TeammateTabsHUD::TEXT_OFFSET - 3 * 168);
    EXPECT_TRUE(bar->GetSceneObject().Child(0).Find("Title")->ActiveSelf());

    // Now there are 2 + 3 team mates, which with the player make six tabs. The bar is built anew
    // so that it starts from the larger party.
    AddTeamMates(3);
    const Ref<TeammateTabsBaseHUD> crowded = MakeBar();
    EXPECT_EQ(crowded->TabCount(), 6);
    EXPECT_FALSE(crowded->GetSceneObject().Child(0).Find("Title")->ActiveSelf()) << "five leave no room for the title";
}

TEST_F(TeammateTabsTest, AnItemDroppedOnATabNamesItsIndex)
{
    AddTeamMates(2);
    const Ref<TeammateTabsBaseHUD> bar = MakeBar();
    std::vector<int> dropped;
    bar->tabActionItemDrop.Add(bar, [&](const Ref<InventorySlot>&, int index) { dropped.push_back(index); });
    RunFrames();
    const Ref<TeammateTabHUD> second = bar->TabOf(mates[1]->GetSceneObject().InstanceID());
    // No slot is needed, since the handler above records only the index.
    second->GetComponent<InventoryDropZone>()->Drop(nullptr);
    EXPECT_THAT(dropped, testing::ElementsAre(2));

    // With both team mates gone, the index 2 that this tab holds lies past the end of the party.
    mates[1]->GetSceneObject().SetActive(false);
    mates[0]->GetSceneObject().SetActive(false);
    EXPECT_FALSE(second->CharacterComponent()) << "the party has shrunk since the bar was built";
    // Nothing is checked after this click: the test passes if a tab without a member can be
    // clicked and the call returns.
    second->ClickTab();
}

TEST_F(TeammateTabsTest, APhoneTabWeighsWhatItsMemberWearsWithThePack)
{
    AddTeamMates(1);
    const Shared<Uniform> leather =
        LoadPrototype<EntityProto>("Entities/Uniform/", "SaltLeather")->CreateEntity().As<Uniform>();
    // Put on before the bar is built, because nothing in this test refreshes the tab afterwards.
    Data().Armor = leather;
    // The armour has to weigh something, or the expected text would be the same whether the tab
    // counted it or not.
    ASSERT_GT(Data().TotalWeight(), Data().GetInventory().TotalWeight());
    const Ref<SceneObject> bar = Build(R"({"name": "Bar", "template": "UI/HUD/Phone/TeamTabs"})");
    const Ref<TeammateTabHUD> tab =
        bar->GetComponent<TeammateTabsBaseHUD>()->TabOf(player->GetSceneObject().InstanceID());
    ASSERT_TRUE(tab);
    // Built from the localized pattern, with the weight carried first and the limit second, both
    // turned from grams to kilograms, so the test holds in whatever language is loaded.
    const std::string expected =
        engine::Text::Format(Localization::Localize("playerinfo.pocket_weight_left"),
                             Game::GramsToKg(Data().TotalWeight()), Game::GramsToKg(Data().Stats().CarryWeight()));
    EXPECT_EQ(tab->GetSceneObject().Find("Weight")->GetComponent<engine::Label>()->Text(), expected)
        << "the armour worn counts, as it does in the lists beside the tab";
}

} // namespace

} // namespace Zelk::test
