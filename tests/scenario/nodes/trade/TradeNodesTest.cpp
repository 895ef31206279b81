/*
 * Plays the graphs that hang on an interactive object: the choice from its menu, the screen that
 * shows its contents, and a trade with a discount. The pump is the owner of each graph, so marks
 * and values that nodes remember are read back from its entity. Where a node opens a screen, the
 * test closes it before it reads the trail.
 */
#include "game/vehicle/VehicleData.h"
#include "rules/results/CharacterResults.h"
#include "scenario/nodes/LootTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using MenuType = ContextMenuHUD::MenuType;

class TradeNodesTest : public test::LootTest {
protected:
    Ref<SceneObject> Owner() const { return {&pump->GetSceneObject()}; }

    std::int64_t Found(CharacterResults::Data data) const { return player->GetCharacter()->results().GetData(data); }

    Ref<InteractiveComponent> pump = Store("Pump");
};

TEST_F(TradeNodesTest, AnInteractionGraphRunsTheBranchOfThePlayersChoiceAndTheScienceBranchAlways)
{
    // Every branch ends in an actor named by one letter, so the trail spells the branches that
    // ran, in the order of the begin node's children.
    const char* const graph =
        R"({"begin": {"class": "InteractiveBeginNode", "child": ["use", "info", "fix", "none", "sci"]},
        "use": {"class": "InteractiveUseNode", "child": ["U"]}, "info": {"class": "InteractiveInfoNode", "child": ["I"]},
        "fix": {"class": "InteractiveRepairNode", "child": ["R"]}, "none": {"class": "InteractiveNoneNode", "child": ["N"]},
        "sci": {"class": "InteractiveScienceNode", "child": ["S"]},
        "U": {"class": "ActorNode"}, "I": {"class": "ActorNode"}, "R": {"class": "ActorNode"},
        "N": {"class": "ActorNode"}, "S": {"class": "ActorNode"}})";
    // Stealing has no branch of its own in this graph, and the branch for no choice does not step
    // in for it, so the science branch runs alone.
    const std::pair<MenuType, const char*> cases[] = {{MenuType::None, "NS"},
                                                      {MenuType::Use, "US"},
                                                      {MenuType::Info, "IS"},
                                                      {MenuType::Repair, "RS"},
                                                      {MenuType::Steal, "S"}};
    for (const auto& [choice, branches] : cases) {
        test::trail.clear();
        // The choice is stored on the player, not in the graph, so it has to be set before the
        // graph is played.
        Game::World()->Player()->m_InteractiveType = choice;
        Play(graph, Owner());
        Pass();
        EXPECT_EQ(test::trail, branches) << engine::EnumName(choice);
    }
}

TEST_F(TradeNodesTest, TheLootScreenOfAnObjectCountsItsContentsAmongThePlayersFindsOnlyOnce)
{
    Contents(pump).Add(Make("Money", 30));
    Contents(pump).Add(Make("Twine", 2));
    const char* const show = R"({"show": {"class": "InteractiveShowPocketNode", "child": ["a"]},
                                 "a": {"class": "ActorNode"}})";
    Play(show, Owner());
    CloseTradeScreen();
    EXPECT_EQ(test::trail, "a");
    EXPECT_TRUE(pump->interactive()->HasKey("__LOOTED"));
    EXPECT_EQ(Contents(pump).OwnerName, "Pump");
    test::trail.clear();
    // The first showing left the __LOOTED mark on the pump, so the second adds nothing: the finds
    // stay at 30 and 2 and do not become 60 and 4.
    Play(show, Owner());
    CloseTradeScreen();
    EXPECT_EQ(Found(CharacterResults::Data::CollectMoney), 30);
    // Money is kept apart from the other finds; if it were counted here too, this would be 32.
    EXPECT_EQ(Found(CharacterResults::Data::Items), 2);

    Json saved;
    // The mark has to be saved with the object, or the same contents could be counted again after
    // loading.
    pump->interactive()->Serialize(saved);
    EXPECT_THAT(saved.ToString(), HasSubstr("__LOOTED"));
}

TEST_F(TradeNodesTest, TheVehiclesTrunkIsShownAndTradedOnlyWhenThereIsAVehicle)
{
    const char* const nodes[] = {
        R"({"n": {"class": "InteractiveShowPocketNode", "customObject": "$VEHICLE$", "child": ["a"]}, "a": {"class": "ActorNode"}})",
        R"({"n": {"class": "BarterPrepareCustomNode", "inventoryObject": "$VEHICLE$", "child": ["a"]}, "a": {"class": "ActorNode"}})",
    };
    for (const char* node : nodes) {
        test::trail.clear();
        Play(node, Owner());
        // A missing vehicle is an error that stops the script ahead of its child.
        EXPECT_EQ(test::trail, "") << node;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("there is no vehicle"))) << node;
    }

    Game::World()->SetVehicle(std::make_unique<VehicleData>());
    // The name is filled in so that the check after the loop can tell that the nodes replaced it;
    // an inventory without a name would prove nothing.
    Game::World()->Vehicle()->Inventory().OwnerName = "Skiff";
    for (const char* node : nodes) {
        test::trail.clear();
        Play(node, Owner());
        CloseTradeScreen();
        EXPECT_EQ(test::trail, "a") << node;
    }
    EXPECT_EQ(Game::World()->Vehicle()->Inventory().OwnerName, "");
}

TEST_F(TradeNodesTest, TheDiscountIsRememberedOnTheOwnerAndTheTradeWaitsForItsScreen)
{
    Chest("Box");
    // The discount node runs first and leaves its value on the owner, the next node picks the
    // chest as the partner's goods, and the last opens the trade. The actor comes after the trade,
    // so it is reached once the screen is closed.
    Play(R"({"d": {"class": "BarterDiscountNode", "discount": "5", "child": ["p"]},
             "p": {"class": "BarterPrepareCustomNode", "inventoryObject": "Box", "child": ["b"]},
             "b": {"class": "BarterBeginNode", "child": ["a"]}, "a": {"class": "ActorNode"}})",
         Owner());
    EXPECT_EQ(pump->interactive()->GetValue("BARTER.DISCOUNT"), "5");
    CloseTradeScreen();
    EXPECT_EQ(test::trail, "a");

    // A name that finds nothing sets up a trade with nobody, and says so.
    test::trail.clear();
    Play(R"({"p": {"class": "BarterPrepareCustomNode", "inventoryObject": "Nowhere", "child": ["a"]},
             "a": {"class": "ActorNode"}})",
         Owner());
    // Unlike a missing vehicle, an unknown name does not stop the script: the child is played, and
    // a warning is logged in place of an error.
    EXPECT_EQ(test::trail, "a");
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("there is no object \"Nowhere\" to trade with")));
}

} // namespace
