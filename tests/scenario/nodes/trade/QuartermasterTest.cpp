/*
 * Plays a whole conversation with a trader, from the first question to a second visit, and follows
 * the goods through it. The fixture fills a crate with money and twine and gives the partner her
 * prototype; after that the test just picks answers, closes the trade screen and counts what lies
 * in the crate and in the stock. The steps build on one another, since later answers and amounts
 * depend on the trade that came before.
 */
#include "foundation/prototypes/EntityProto.h"
#include "hud/barter/BarterHUD.h"
#include "rules/containers/DoorComponent.h"
#include "rules/containers/Locker.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/prototypes/CharacterProto.h"
#include "screens/dialog/DialogTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

/// The camp's quartermaster, who unpacks her delivery when first asked to trade, and whose stock turns over.
class QuartermasterTest : public test::DialogTest {
protected:
    QuartermasterTest()
    {
        Game::World()->m_MoneyProto = ItemProtoRef("Entities/Item/Money");
        partner->GetCharacter()->SetCharProto(LoadPrototype<CharacterProto>("Entities/Character/", "Trader"));
        crate = engine::Scene::Create("SupplyCrate")->AddComponent<ChestComponent>();
        crate->SetEntity(LoadPrototype<EntityProto>("Entities/Chest/", "Crate")->CreateEntity());
        Delivery().Add(Entity::LoadFromString(R"({"class": "Item", "proto": "Money", "count": "200"})").As<Item>());
        Delivery().Add(Entity::LoadFromString(R"({"class": "Item", "proto": "Twine", "count": "30"})").As<Item>());
        RunFrames(1);
    }

    Inventory& Delivery() const { return crate->chest()->Inventory(); }
    Inventory& Stock() const { return partner->GetCharacter()->GetInventory(); }

    /// The player closes the trade screen, when it opened.
    void CloseTrade()
    {
        if (hud->Barter()->IsShown())
            hud->Barter()->Close();
        // The talk goes on once the screen is closed, so a frame passes before the test reads the
        // next answers.
        RunFrames(1);
    }

    // Adds up the units of every stack, money included, whereas Count() on an inventory gives its
    // entries.
    int Units() const
    {
        int units = 0;
        for (const Shared<Item>& item : Stock().GetItems())
            units += item->Count();
        return units;
    }

    Ref<ChestComponent> crate;
};

TEST_F(QuartermasterTest, TheFirstTradeUnpacksTheDeliveryAndLaterVisitsFindTheStockTurnedOver)
{
    TalkTo(partner);
    ASSERT_TRUE(dialog->InDialog());
    EXPECT_THAT(Answers(), ElementsAre("Who are you?", "Show me what you have.", "That is all for now."));
    Choose("Show me what you have.");
    CloseTrade();
    EXPECT_TRUE(Delivery().IsEmpty());
    // 200 coins and 30 twine make 230, so nothing was lost in unpacking and she had no stock of
    // her own before.
    EXPECT_EQ(Units(), 230);
    // The trade screen has come and gone, and the talk goes on.
    EXPECT_THAT(History().back(), StartsWith("- Anything else"));
    // The question about who she is has left the list, although it was not chosen.
    EXPECT_THAT(Answers(), ElementsAre("Show me what you have.", "That is all for now."));

    // Another delivery is not hers to unpack.
    Delivery().Add(Entity::LoadFromString(R"({"class": "Item", "proto": "Reed", "count": "3"})").As<Item>());
    Choose("Show me what you have.");
    CloseTrade();
    // The three reeds form one entry, and it is still in the crate.
    EXPECT_EQ(Delivery().Count(), 1);
    Choose("That is all for now.");
    EXPECT_FALSE(dialog->InDialog());

    TalkTo(partner);
    EXPECT_THAT(History(), ElementsAre(StartsWith("- Back, are you?")));
    const auto count = [&](const char* proto) {
        // The found stack is used at once, so some twine and some money must remain in stock for
        // the counts below.
        return Stock().FindSame(LoadPrototype<ItemProto>("Entities/Item/", proto).Get())->Count();
    };
    EXPECT_LT(count("Twine"), 30) << "some went out";
    EXPECT_GT(count("Money"), 200) << "and was paid for";
    Choose("That is all for now.");
}

} // namespace
