/*
 * Builds a barter screen from JSON inside a running game and gives derived tests short calls to
 * fill it, open it and read it back. The constructor writes the item prototypes first and then
 * builds the HUD tree, into which List and Text put their pieces of JSON. A test places items from
 * Make in the player's inventory or in `other`, opens the screen with OpenTrade or OpenLoot, and
 * reads the result through Shown and Verdict. Both opening calls hand over plain pointers to the
 * two inventories, so these have to live as long as the screen uses them.
 */
#pragma once

#include "combat/battle/Battle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/barter/BarterStates.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"

#include <fmt/format.h>

namespace Zelk::test {

/// A running game with a player, team mates on demand, items of a few kinds and a bare barter screen in a HUD: four
/// lists of plain cells, the cost texts, the verdict and the trade button.
class BarterTest : public PanelsTest {
protected:
    BarterTest()
    {
        // Coin weighs nothing, so money can change the cost of a trade without touching the
        // carried weight, while one Pipe weighs as much as a hundred Nails (1000 against 100 times
        // 10).
        WriteContent("Entities/Item/Nail.asset.json", R"({"class": "ItemProto", "Weight": 10, "Cost": 10})");
        WriteContent("Entities/Item/Brick.asset.json", R"({"class": "ItemProto", "Weight": 1, "Cost": 1})");
        WriteContent("Entities/Item/Coin.asset.json", R"({"class": "ItemProto", "Weight": 0, "Cost": 1})");
        WriteContent("Entities/Item/Pipe.asset.json", R"({"class": "ItemProto", "Weight": 1000, "Cost": 5})");
        WriteContent("Entities/Consumable/Ration.asset.json", R"({"class": "ConsumableProto", "Cost": 3})");
        // The world's money is the Coin written above, named by its path without the ".asset.json"
        // ending.
        Game::World()->m_MoneyProto = ItemProtoRef(std::string("Entities/Item/Coin"));

        // Doubled braces are literal JSON braces to fmt; the eight single pairs take the arguments
        // in order, seven as children of Barter and the last as the label inside Trade. The
        // strings in the components, such as "LeftOffer", must match the names of those children,
        // so renaming one means changing both places.
        hudObject = Build(fmt::format(R"({{"name": "HUD", "components": {{"Canvas": {{}}, "CanvasScaler": {{}},
            "PlayerHUD": {{"Barter": "Barter", "_blurImage": "Blur", "moveItem": "Count"}}}},
            "children": [{{"name": "Blur", "components": {{"RectTransform": {{}}, "RawImage": {{"enabled": false}}}}}},
                         {{"name": "Count", "active": false, "components": {{"RectTransform": {{}},
                             "MoveItemHUD": {{}}}}}},
                         {{"name": "Barter", "active": false, "components": {{"RectTransform": {{}}, "BarterHUD": {{
                "LeftBackpack": "Left", "LeftTradeBackpack": "LeftOffer", "RightBackpack": "Right",
                "RightTradeBackpack": "RightOffer", "LeftCostText": "LeftCost", "RightCostText": "RightCost",
                "TradeBoxText": "Verdict", "_tradeButton": "Trade",
                "_settings": [{{"buttonText": ""}}, {{"buttonText": "bartermenu.trade"}},
                              {{"buttonText": "commonbutton.close2"}}]}}}},
                "children": [{}, {}, {}, {}, {}, {}, {}, {{"name": "Trade", "children": [{}]}}]}}]}})",
                                      List("Left", "Backpack"), List("LeftOffer", "BackpackTrade"),
                                      List("Right", "BackpackSecond"), List("RightOffer", "BackpackTradeSecond"),
                                      Text("LeftCost"), Text("RightCost"), Text("Verdict"), Text("Label")));
        hud = hudObject->GetComponent<PlayerHUD>();
        barter = hud->Barter();
        RunFrames();
        Game::World()->SetHUD(hud);
    }

    static std::string List(std::string_view name, std::string_view location)
    {
        // "Cell" is the pattern named by ItemView and stays inactive, so it is not itself a
        // visible cell; "Items" is the object named as the View.
        return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{}},
            "BackpackHUD": {{"Location": "{}", "ItemView": "Cell", "View": "Items"}}}},
            "children": [{{"name": "Cell", "active": false, "components": {{"RectTransform": {{}},
                "InventorySlot": {{}}}}}}, {{"name": "Items", "components": {{"RectTransform": {{}}}}}}]}})",
                           name, location);
    }

    static std::string Text(std::string_view name)
    {
        return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{}}, "Label": {{}}}}}})", name);
    }

    /// An item of "Entities/Item/" + name, or of another folder.
    static Shared<Item> Make(std::string_view name, int count = 1, std::string_view folder = "Entities/Item/")
    {
        // The folder is joined in front of the name and so must end with a slash; a Ration needs
        // "Entities/Consumable/". The loaded prototype is used at once, so it has to exist and has
        // to create an Item.
        Shared<Item> item = LoadPrototype<EntityProto>(folder, name)->CreateEntity().As<Item>();
        item->SetCount(count);
        return item;
    }

    Ref<CharacterComponent> AddTeamMate()
    {
        // The number of mates so far makes the name distinct: "Mate0", then "Mate1".
        const Ref<SceneObject> object = engine::Scene::Create("Mate" + std::to_string(mates.size()));
        Ref<CharacterComponent> mate = object->AddComponent<CharacterComponent>();
        mate->SetEntity(MakeCharacter(Character::CharacterCaps::TeamMate));
        mates.push_back(mate);
        return mate;
    }

    /// Grams that the member can still take.
    static int Room(const CharacterComponent& member)
    {
        const Shared<Character> character = member.GetCharacter();
        // Negative when the member is overloaded. With a limit of 1000 and 990 carried the result
        // is 10, room for one more Nail.
        return character->Stats().MaxCarryWeight() - character->TotalWeight();
    }

    Inventory& PlayerItems() const { return player->GetCharacter()->GetInventory(); }

    void OpenTrade(bool teamMate = false, int maxWeight = 0)
    {
        BarterHUD::BarterContext context;
        context.leftInventory = &PlayerItems();
        context.rightInventory = &other;
        context.teamMate = teamMate;
        context.maxWeight = maxWeight;
        // Prepare comes before Show, so that the screen opens on this context. The type of the
        // context, BarterContext here and PocketContext in OpenLoot, picks the overload and with
        // it a trade or a loot screen.
        barter->Prepare(context);
        barter->Show(true);
    }

    void OpenLoot(Action<Inventory&> ended = nullptr, bool steal = false)
    {
        BarterHUD::PocketContext context;
        context.leftInventory = &PlayerItems();
        context.rightInventory = &other;
        // The callback is moved into the context, so `ended` must not be used after this line.
        context.onPocketEnded = std::move(ended);
        context.steal = steal;
        barter->Prepare(context);
        barter->Show(true);
    }

    /// The cells a list shows, by their item's prototype name and count.
    static std::vector<std::string> Shown(const BackpackHUD& list)
    {
        // Three Nails in one cell read "Nail 3" and a cell without an item reads "?", so an empty
        // cell still counts in the compared list. The order is that of GetAllSlots.
        std::vector<std::string> shown;
        for (const Ref<InventorySlot>& slot : list.GetAllSlots())
            shown.push_back(slot->GetItem() ? fmt::format("{} {}", slot->GetItem()->Entity::Prototype()->Name(),
                                                          slot->GetItem()->Count())
                                            : "?");
        return shown;
    }

    /// Cells hold their items once the item cell is built; until then the moves have nothing to move.
    bool CellsHoldItems()
    {
        const Ref<InventorySlot> probe = barter->LeftBackpack->AddSlot(Make("Brick"));
        // A missing slot and a slot without its item both give false. The answer is worked out
        // before the probe is removed, since the slot may not hold its item afterwards.
        const bool holds = probe && probe->GetItem();
        barter->LeftBackpack->RemoveSlot(probe);
        TakeWarnings();
        return holds;
    }

    std::string Verdict() const { return barter->TradeBoxText->Text(); }

    Ref<SceneObject> hudObject;
    Ref<PlayerHUD> hud;
    Ref<BarterHUD> barter;
    // The right-hand side of trades and loot alike. As a member it keeps its address for the whole
    // test, which the pointer in the contexts relies on.
    Inventory other;
    // Mates in the order they were added; the size also numbers the next one.
    std::vector<Ref<CharacterComponent>> mates;
};

} // namespace Zelk::test
