/*
 * Supplies the behaviour of the barter screen for its two modes, as functions stored in the
 * state's callback slots. The base constructor gives each slot a default and BarterState or
 * PocketState then replaces the ones it needs, so a slot left alone keeps the default. Lambdas
 * that need mode data cast the shared Data to their own type and pass it to a static method.
 * Trading turns skill, trader level and discount into percentages, prices both offers with them
 * and compares the totals. Pocket mode has no prices; its moves and uses go through
 * CheckRedHanded, which can close the screen in mid-call.
 */
#include "hud/barter/BarterStates.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"
#include "screens/panels/NPCCharacterPanel.h"

namespace Zelk {

namespace {

using BarterFlags = BarterHUD::BarterPocketState::ResultFlags;

// Logs and returns, so a call that ends up here changes nothing and the caller carries on.
void NotImplemented()
{
    Log::Error("Not implemented");
}

// Answers false when there is no game or no money prototype; CalcCostItem then prices every item
// as ordinary goods.
bool IsMoneyPrototype(const Item& item)
{
    const Ref<Game>& game = Game::World();
    const Shared<ItemProto> money = game ? game->m_MoneyProto.Get() : nullptr;
    return money && item.Prototype() == money;
}

// A missing rect counts as height 0, so the layout code can use the result without a null check.
float HeightOf(const Ref<engine::RectTransform>& rect)
{
    return rect ? rect->Height() : 0;
}

void SetShown(const Ref<engine::RectTransform>& rect, bool shown)
{
    if (rect)
        rect->GetSceneObject().SetActive(shown);
}

void SetShown(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

// ----- The defaults

BarterHUD::BarterPocketState::BarterPocketState()
{
    onShow = [](Data&, BarterHUD&) { NotImplemented(); };
    onClose = [](Data&, BarterHUD&) { NotImplemented(); };
    // The menu comes back unchanged, so a mode that adds no entries can leave this slot alone.
    onBeginItemMenu = [](ItemMenuHUD::MenuType menu, const Slot&, Data&, BarterHUD&) { return menu; };
    onEndItemMenu = [](ItemMenuHUD::MenuType, const Slot&, Data&, BarterHUD&) { return false; };
    onTrade = [](Data&, BarterHUD&) { return ResultFlags::Failure; };
    // True lets the move go ahead. Trading keeps this answer for both drop slots, while pocket
    // mode puts its red-handed check there.
    onTeammateTabItemDrop = [](const Slot&, Data&, BarterHUD&) { return true; };
    onDropToBackpack = [](const Slot&, const Ref<BackpackHUD>&, Data&, BarterHUD&) { return true; };
    // PocketState replaces neither this slot nor setTraderLevel, so calling either of them in
    // pocket mode logs an error.
    setDiscount = [](Data&, BarterHUD&, int) { NotImplemented(); };
    setTraderLevel = [](Data&, BarterHUD&, int) { NotImplemented(); };
    invalidateCostSlot = [](const Slot&, Data&) {};
    invalidateCost = [](Data&, BarterHUD&) {};
    cabBeDone = [](Data&, BarterHUD&) { return true; };
}

ItemMenuHUD::MenuType BarterHUD::BarterPocketState::TryAddUnloadMenuItem(ItemMenuHUD::MenuType menu, const Slot& slot)
{
    const Shared<Weapon> weapon = slot ? slot->GetItem().As<Weapon>() : nullptr;
    // A null weapon, one without ammo, ammo without a prototype and a count of zero all leave the
    // menu as it was.
    if (!weapon || !weapon->Ammo || !weapon->Ammo->Entity::Prototype() || weapon->Ammo->Count() <= 0)
        return menu;
    const Shared<WeaponProto> proto = weapon->Prototype();
    if (!proto || !proto->Unloadable())
        return menu;
    // The flag is or-ed in, so the entries already in the menu stay.
    return menu | ItemMenuHUD::MenuType::Unload;
}

// ----- Trading

BarterHUD::BarterState::BarterState()
{
    kind = Mode::Barter;
    onStateEnter = [](const DataPointer& data, BarterHUD* hud, Mode) { OnStateEnter(data, hud); };
    onShow = [](Data& data, BarterHUD& hud) {
        // The cast gives null for data of another mode. The labels and the dialog are still
        // handled then, but nothing is remembered for onClose.
        auto* const barter = dynamic_cast<BarterData*>(&data);
        if (hud.LeftCostText)
            hud.LeftCostText->SetText(CostText(0));
        if (hud.RightCostText)
            hud.RightCostText->SetText(CostText(0));
        const Ref<PlayerHUD> playerHud = Game::WorldHUD();
        const Ref<DialogHUD> dialog = playerHud ? playerHud->Dialog() : nullptr;
        const bool fromDialog = dialog && dialog->InDialog();
        // Kept in the data because onClose brings the dialog back on the strength of this answer
        // and does not ask InDialog again.
        if (barter)
            barter->fromDialog = fromDialog;
        if (fromDialog) {
            hud.SetTradeButtonKey("commonbutton.close2");
            dialog->GetSceneObject().SetActive(false);
        }
    };
    onClose = [](Data& data, BarterHUD&) {
        const auto* const barter = dynamic_cast<const BarterData*>(&data);
        const Ref<PlayerHUD> playerHud = Game::WorldHUD();
        // The dialog is looked up afresh here, and shown again only if onShow found the player in
        // it.
        if (barter && barter->fromDialog && playerHud && playerHud->Dialog())
            playerHud->Dialog()->GetSceneObject().SetActive(true);
    };
    onTrade = [](Data& data, BarterHUD& hud) {
        auto* const barter = dynamic_cast<BarterData*>(&data);
        // Data of the wrong type fails the trade without the Close flag.
        return barter ? OnTrade(*barter, hud) : ResultFlags::Failure;
    };
    setDiscount = [](Data& data, BarterHUD&, int discount) {
        if (auto* const barter = dynamic_cast<BarterData*>(&data))
            barter->discount = discount;
    };
    setTraderLevel = [](Data& data, BarterHUD&, int level) {
        if (auto* const barter = dynamic_cast<BarterData*>(&data))
            barter->traderLevel = level;
    };
    invalidateCostSlot = [](const Slot& slot, Data& data) {
        // The cells and totals are left as they are when the data does not belong to trading.
        if (const auto* const barter = dynamic_cast<const BarterData*>(&data))
            InvalidateCostSlot(slot, *barter);
    };
    invalidateCost = [](Data& data, BarterHUD& hud) {
        if (const auto* const barter = dynamic_cast<const BarterData*>(&data))
            InvalidateCost(hud.LeftTradeInventory(), hud.RightTradeInventory(), hud.LeftCostText.Get(),
                           hud.RightCostText.Get(), *barter);
    };
    onBeginItemMenu = [](ItemMenuHUD::MenuType menu, const Slot& slot, Data&, BarterHUD&) {
        return TryAddUnloadMenuItem(menu, slot);
    };
}

void BarterHUD::BarterState::OnStateEnter(const DataPointer& data, BarterHUD* hud)
{
    // A null data pointer is covered too, since dynamic_cast of null gives null.
    const auto* const barter = dynamic_cast<const BarterData*>(data.get());
    if (!hud || !barter)
        return;
    // The weight limit applies to a team-mate's pack; in an ordinary trade -1 is passed in its
    // place.
    if (hud->RightBackpack)
        hud->RightBackpack->SetMaxWeight(barter->teamMateMode ? barter->maxWeight : -1);
    SetShown(hud->_takeAllButton, false);
    SetShown(hud->_costPanel, true);
    SetShown(hud->_npcPanel, true);
    SetShown(hud->_horSeparator, true);
    if (hud->RightBackpack)
        hud->RightBackpack->SetRightBackpackScrollSize(HeightOf(hud->_takeAllButton) + BackpackHUD::ShadowHeight);
    const float costPanel = HeightOf(hud->_costPanel);
    // The trade lists get the panel's height as a negative number because the cost panel is shown
    // in this mode. PocketState hides the panel and passes the same height as a positive number,
    // so the two calls must keep opposite signs.
    if (hud->LeftTradeBackpack)
        hud->LeftTradeBackpack->SetTradeBackpackScrollSize(-costPanel);
    if (hud->RightTradeBackpack)
        hud->RightTradeBackpack->SetTradeBackpackScrollSize(-costPanel);
    // The title says what the screen is for, and never keeps the one of a pocket looted before.
    if (hud->teammateTabMob)
        hud->teammateTabMob->SetTitle(barter->teamMateMode ? "teamtabs.title" : "bartermenu.trade");
}

int BarterHUD::BarterState::GetSellDiscount(const BarterData& data)
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    const int skill = character ? character->Stats().Barter() : 0;
    // Half the skill less half the level, each half rounded down on its own for values from zero
    // up: skill 45 against level 7 gives 22 - 3 = 19. The result is negative when the trader has
    // the upper hand, which lowers what the player is paid.
    return skill / 2 - (data.traderLevel >> 1);
}

int BarterHUD::BarterState::GetBuyDiscount(const BarterData& data)
{
    // The discount is added here and not in GetSellDiscount. With skill 20, level 60 and discount
    // 10 the sum is 10 + 10 - 30 = -10, which comes out as a surcharge of 10 percent.
    const int sale = data.discount + GetSellDiscount(data);
    // A sum above zero gives 0, so a skilled player buys at the base price and no lower.
    return sale <= 0 ? -sale : 0;
}

int BarterHUD::BarterState::CalcDiscount(int cost, int count, int sale, bool upTo)
{
    // Free things must leave before the last line, which would otherwise charge one per unit for
    // them.
    if (cost == 0)
        return 0;
    const int base = cost * count;
    // The percentage is taken of the whole stack and rounded once, not unit by unit. Three units
    // at 7 make 21: buying at 15 percent adds 3.15, rounded up to 4, for 25; selling at -15
    // percent adds -3.15, rounded down to -4, for 17.
    const float adjustment = static_cast<float>(base * sale) / 100.0f;
    const int rounded = upTo ? engine::CeilToInt(adjustment) : engine::FloorToInt(adjustment);
    // The floor of one per unit: five units at 1 with -50 percent come to 5 - 3 = 2, which is
    // raised to 5.
    return std::max(count, base + rounded);
}

// Prices one stack, with the rounds in a weapon added on top. The selling branch calls the method
// once more as a purchase to find its upper limit; that inner call has `upTo` set and returns
// before the limit, so the recursion is one level deep.
int BarterHUD::BarterState::CalcCostItem(const Item& item, int sale, bool upTo, const BarterData& data)
{
    const Shared<ItemProto> proto = item.Prototype();
    const int cost = proto ? proto->Cost : 0;
    int price = 0;
    if (IsMoneyPrototype(item)) {
        // Money skips the percentage and the rounding, so it counts the same on both sides of the
        // trade.
        price = item.Count() * cost;
    } else {
        price = CalcDiscount(cost, item.Count(), sale, upTo);
        const auto* const weapon = dynamic_cast<const Weapon*>(&item);
        if (weapon && weapon->Ammo && weapon->Ammo->Entity::Prototype()) {
            const Shared<ItemProto> ammo = weapon->Ammo->Item::Prototype();
            // The rounds are rounded apart from the weapon, and ammo without an item prototype
            // adds nothing.
            price += CalcDiscount(ammo ? ammo->Cost : 0, weapon->Ammo->Count(), sale, upTo);
        }
    }
    // Everything bought is free between team-mates. The zero also reaches the selling branch
    // through the limit below and holds the sell price at zero or less.
    if (upTo)
        return data.teamMateMode ? 0 : price;
    // A thing is not bought from the player for more than it would be sold back for. With a sell
    // percentage of 20 and no discount, one unit of cost 10 would bring 12, but its buying price
    // is 10, so 10 is paid.
    return std::min(price, CalcCostItem(item, GetBuyDiscount(data), true, data));
}

int BarterHUD::BarterState::CalcCost(const Inventory& inventory, int sale, bool upTo, const BarterData& data)
{
    int total = 0;
    // Each entry is dereferenced unchecked, so the list must hold no null items.
    for (const Shared<Item>& item : inventory.GetItems())
        total += CalcCostItem(*item, sale, upTo, data);
    return total;
}

int BarterHUD::BarterState::CalcSellCost(const Inventory& inventory, const BarterData& data)
{
    return CalcCost(inventory, GetSellDiscount(data), false, data);
}

int BarterHUD::BarterState::CalcBuyCost(const Inventory& inventory, const BarterData& data)
{
    return CalcCost(inventory, GetBuyDiscount(data), true, data);
}

void BarterHUD::BarterState::InvalidateCostSlot(const Slot& slot, const BarterData& data)
{
    // Between team-mates the cell's cost is not touched at all, and an empty cell has nothing to
    // price.
    if (data.teamMateMode || !slot || !slot->GetItem())
        return;
    const Item& item = *slot->GetItem();
    switch (slot->Location()) {
    // The first two places are the player's own and take the selling price; the second two are the
    // trader's and take the buying price. A cell anywhere else keeps the cost it has.
    case InventorySlot::LocationType::Backpack:
    case InventorySlot::LocationType::BackpackTrade:
        slot->SetCost(CalcCostItem(item, GetSellDiscount(data), false, data));
        break;
    case InventorySlot::LocationType::BackpackSecond:
    case InventorySlot::LocationType::BackpackTradeSecond:
        slot->SetCost(CalcCostItem(item, GetBuyDiscount(data), true, data));
        break;
    default:
        break;
    }
}

void BarterHUD::BarterState::InvalidateCost(const Inventory* leftTradeInventory, const Inventory* rightTradeInventory,
                                            engine::Label* leftCostText, engine::Label* rightCostText,
                                            const BarterData& data)
{
    // An offer without an inventory is written as a total of 0.
    InvalidateCostText(leftCostText, leftTradeInventory ? CalcSellCost(*leftTradeInventory, data) : 0, data);
    InvalidateCostText(rightCostText, rightTradeInventory ? CalcBuyCost(*rightTradeInventory, data) : 0, data);
}

void BarterHUD::BarterState::InvalidateCostText(engine::Label* text, int cost, const BarterData& data)
{
    // Team-mates see an empty text and not a zero.
    if (text)
        text->SetText(data.teamMateMode ? std::string() : CostText(cost));
}

std::string BarterHUD::BarterState::CostText(int cost)
{
    const std::string currency = engine::Text::Format(Localization::Localize("bartermenu.currency"), "");
    // The spaces inside the bold tags matter: they make the opening tag the first word and the
    // number the second, so 25 is written as "<b> 25 </b>" and the currency.
    return engine::Text::Format("<b> {0} </b> {1}", cost, currency);
}

BarterFlags BarterHUD::BarterState::OnTrade(BarterData& data, BarterHUD& hud)
{
    const Inventory* const left = hud.LeftTradeInventory();
    const Inventory* const right = hud.RightTradeInventory();
    // A null inventory counts as empty. Failure and Close are returned together, so pressing the
    // button with nothing offered on either side asks for the screen to be closed.
    if ((!left || left->IsEmpty()) && (!right || right->IsEmpty()))
        return ResultFlags::Failure | ResultFlags::Close;

    const Ref<PlayerHUD> playerHud = Game::WorldHUD();
    if (data.teamMateMode) {
        const int offered = left ? left->TotalWeight() : 0;
        const int carried = hud.RightInventory() ? hud.RightInventory()->TotalWeight() : 0;
        // Reaching the limit is already too much: with a limit of 50 and 40 carried, an offer of
        // 10 is refused and one of 9 passes. An offer weighing nothing is let through whatever is
        // carried.
        if (offered >= 1 && offered + carried >= data.maxWeight) {
            if (hud.TradeBoxText)
                hud.TradeBoxText->SetText(Localization::Localize("bartermenu.maxweight"));
            return ResultFlags::Failure;
        }
        return ResultFlags::Success;
    }

    const int worth = left ? CalcSellCost(*left, data) : 0;
    const int price = right ? CalcBuyCost(*right, data) : 0;
    // A side without an inventory is worth 0, so giving something for nothing passes, while taking
    // priced goods for nothing fails.
    if (worth >= price) {
        if (hud.TradeBoxText)
            hud.TradeBoxText->SetText(
                Localization::Localize(worth > price ? "bartermenu.greatdeal" : "bartermenu.justdeal"));
        if (playerHud)
            playerHud->PlayRandomUISound(playerHud->m_Sounds.tradeSucces);
        hud.SetTradeButtonKey("commonbutton.close2");
        return ResultFlags::Success;
    }
    if (hud.TradeBoxText)
        hud.TradeBoxText->SetText(Localization::Localize("bartermenu.baddeal"));
    if (playerHud)
        playerHud->PlayRandomUISound(playerHud->m_Sounds.tradeFail);
    return ResultFlags::Failure;
}

// ----- Looting and picking pockets

BarterHUD::PocketState::PocketState()
{
    kind = Mode::Pocket;
    onStateEnter = [](const DataPointer& data, BarterHUD* hud, Mode) { OnStateEnter(data, hud); };
    onShow = [](Data&, BarterHUD& hud) {
        if (!hud.RightBackpack)
            return;
        // The list is refreshed before its items are counted for the button.
        hud.RightBackpack->Invalidate();
        // The button may still show from the last pocket, which had something in it.
        hud.ShowTakeAllButton(hud.RightBackpack->GetItemsCount() > 0);
    };
    onClose = [](Data& data, BarterHUD& hud) {
        auto* const pocket = dynamic_cast<PocketData*>(&data);
        if (pocket && pocket->onPockedEnded && hud.RightInventory()) {
            // The callback is taken out of the data before it runs, so a second close, even one
            // started by the callback itself, finds it empty and does not run it again.
            const Action<Inventory&> ended = std::exchange(pocket->onPockedEnded, nullptr);
            ended(*hud.RightInventory());
        }
        if (NPCCharacterPanel* const panel = hud.GetNpcCharacterPanel())
            panel->SetUseAssginedValues(false);
    };
    onTrade = [](Data& data, BarterHUD& hud) {
        auto* const pocket = dynamic_cast<PocketData*>(&data);
        return pocket ? OnTrade(*pocket, hud) : ResultFlags::Failure;
    };
    onDropToBackpack = [](const Slot& slot, const Ref<BackpackHUD>& destination, Data& data, BarterHUD& hud) {
        auto* const pocket = dynamic_cast<PocketData*>(&data);
        // Data of another type lets the move through without a roll.
        return !pocket || OnDropToBackpack(slot, destination, *pocket, hud);
    };
    onTeammateTabItemDrop = [](const Slot& slot, Data& data, BarterHUD& hud) {
        auto* const pocket = dynamic_cast<PocketData*>(&data);
        return !pocket || OnTeammateTabItemDrop(slot, *pocket, hud);
    };
    onBeginItemMenu = [](ItemMenuHUD::MenuType menu, const Slot& slot, Data& data, BarterHUD&) {
        const auto* const pocket = dynamic_cast<const PocketData*>(&data);
        return pocket ? BeginItemMenu(menu, slot, *pocket) : menu;
    };
    onEndItemMenu = [](ItemMenuHUD::MenuType menu, const Slot& slot, Data& data, BarterHUD& hud) {
        const auto* const pocket = dynamic_cast<const PocketData*>(&data);
        return pocket && EndItemMenu(menu, slot, *pocket, hud);
    };
    cabBeDone = [](Data& data, BarterHUD& hud) {
        const auto* const pocket = dynamic_cast<const PocketData*>(&data);
        return !pocket || CanBeDone(*pocket, hud);
    };
}

void BarterHUD::PocketState::OnStateEnter(const DataPointer& data, BarterHUD* hud)
{
    const auto* const pocket = dynamic_cast<const PocketData*>(data.get());
    if (!hud || !pocket)
        return;
    SetShown(hud->_costPanel, false);
    // The panel is for the victim of a theft; plain looting hides it.
    SetShown(hud->_npcPanel, pocket->steal);
    SetShown(hud->_horSeparator, false);
    const float costPanel = HeightOf(hud->_costPanel);
    if (hud->LeftTradeBackpack)
        hud->LeftTradeBackpack->SetTradeBackpackScrollSize(costPanel);
    if (hud->RightTradeBackpack)
        hud->RightTradeBackpack->SetTradeBackpackScrollSize(costPanel);
    NPCCharacterPanel* const panel = hud->GetNpcCharacterPanel();
    if (!panel)
        return;
    // A missing sprite or an empty name is skipped, so the panel keeps what it had for that part.
    if (pocket->npcSprite)
        panel->SetNPCSprite(pocket->npcSprite);
    if (!pocket->npcName.empty())
        panel->SetNPCName(pocket->npcName);
    panel->SetUseAssginedValues(true);
    panel->GetSceneObject().SetActive(true);
    if (hud->teammateTabMob)
        hud->teammateTabMob->SetTitle(pocket->steal ? "skills.steal" : "bartermenu.change");
}

bool BarterHUD::PocketState::CheckRedHanded(const Shared<Item>& item, bool steal, const PocketData& data,
                                            BarterHUD& hud)
{
    // Both checks answer true when the player got away with it.
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // Without a player character there is nobody to catch, and the check passes.
    const auto unwitnessed = [&] { return !player || player->TrySteal(data.fraction); };
    bool unseen = true;
    if (!data.steal) {
        unseen = unwitnessed();
    } else {
        const Ref<PlayerControl> control = Game::World() ? Game::World()->Player() : nullptr;
        // While stealing, the roll on the item comes first and the witness check follows only if
        // it succeeds. Looting, above, uses the witness check alone.
        unseen = (!control || control->TrySteal(item, steal)) && unwitnessed();
    }
    if (unseen)
        return false;
    // The stolen items are collected before the screen is closed. Callers must do no more with the
    // move or use once true is returned.
    hud.CollectStolenItems();
    hud.Close();
    return true;
}

// Answers false without a roll for an empty cell, a thing of another type and anything in the
// player's own backpack.
template<class T>
bool BarterHUD::PocketState::CheckRedHandedUse(const Slot& slot, const PocketData& data, BarterHUD& hud)
{
    if (!slot || !slot->GetItem().template Is<T>() || slot->Location() == InventorySlot::LocationType::Backpack)
        return false;
    // The player's own offer is checked too, but only a use of the victim's things counts as taking them.
    const bool taking = slot->Location() != InventorySlot::LocationType::BackpackTrade;
    return CheckRedHanded(slot->GetItem(), taking, data, hud);
}

ItemMenuHUD::MenuType BarterHUD::PocketState::BeginItemMenu(ItemMenuHUD::MenuType menu, const Slot& slot,
                                                            const PocketData& data)
{
    // While stealing no entry is added, so the menu offers neither Use nor Unload beyond what it
    // came with.
    if (data.steal || !slot || !slot->GetItem())
        return menu;
    const Shared<Item>& item = slot->GetItem();
    if (item.Is<Weapon>())
        return TryAddUnloadMenuItem(menu, slot);
    if (item.Is<Consumable>() || item.Is<Memo>() || item.Is<Explosive>())
        return menu | ItemMenuHUD::MenuType::Use;
    return menu;
}

bool BarterHUD::PocketState::EndItemMenu(ItemMenuHUD::MenuType menu, const Slot& slot, const PocketData& data,
                                         BarterHUD& hud)
{
    // False leaves other menu choices unhandled here; Use is answered with true whether or not the
    // player was caught.
    if (menu != ItemMenuHUD::MenuType::Use)
        return false;
    // If the first check catches the player, the second is skipped and nothing is used. A memo
    // goes through neither check, so reading one is not rolled.
    if (CheckRedHandedUse<Consumable>(slot, data, hud) || CheckRedHandedUse<Explosive>(slot, data, hud))
        return true;
    UseConsumable(slot, hud);
    UseExplosive(slot);
    UseMemo(slot);
    return true;
}

BarterFlags BarterHUD::PocketState::OnTrade(PocketData&, BarterHUD& hud)
{
    const Ref<PlayerControl> control = Game::World() ? Game::World()->Player() : nullptr;
    if (control)
        control->LockAP = 0;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // The action points are charged before the offers are looked at, so a press with both sides
    // empty costs as much as a real one.
    if (const Shared<Character> character = player ? player->GetCharacter() : nullptr)
        character->SetAP(character->AP() - AP_LOOT_COST);

    const Inventory* const left = hud.LeftTradeInventory();
    const Inventory* const right = hud.RightTradeInventory();
    if ((!left || left->IsEmpty()) && (!right || right->IsEmpty()))
        return ResultFlags::Failure | ResultFlags::Close;

    if (hud.TradeBoxText)
        hud.TradeBoxText->SetText(Localization::Localize("bartermenu.greatdeal"));
    if (const Ref<PlayerHUD> playerHud = Game::WorldHUD())
        playerHud->PlayRandomUISound(playerHud->m_Sounds.tradeSucces);
    hud.SetTradeButtonKey("commonbutton.close2");
    // A pocket that was empty in onShow has no button yet; something offered by the player brings
    // it up.
    if (!hud.TakeAllButtonShown() && left && !left->IsEmpty())
        hud.ShowTakeAllButton(true);
    return ResultFlags::Success;
}

// Every move is rolled, but the roll's reward (experience, and the stolen mark on the whole stack) is kept for
// things taken from the victim. A move into the left list and a drop on a team-mate tab only ever carry the player's
// own things, so they are rolled without it; what does leave the pocket is marked by `MarkTaken` once it has moved.
bool BarterHUD::PocketState::OnDropToBackpack(const Slot& slot, const Ref<BackpackHUD>&, PocketData& data,
                                              BarterHUD& hud)
{
    const Shared<Item> item = slot ? slot->GetItem() : nullptr;
    // The answer is turned round: caught means the move is refused. An empty cell passes a null
    // item and is still rolled.
    return !CheckRedHanded(item, false, data, hud);
}

bool BarterHUD::PocketState::OnTeammateTabItemDrop(const Slot& slot, PocketData& data, BarterHUD& hud)
{
    const Shared<Item> item = slot ? slot->GetItem() : nullptr;
    return !CheckRedHanded(item, false, data, hud);
}

void BarterHUD::PocketState::MarkTaken(Item& moved, InventorySlot::LocationType from, const PocketData& data)
{
    // `from` has to be the place the item left, not the one it lies in after the move.
    const bool pocketSide =
        from == InventorySlot::LocationType::BackpackSecond || from == InventorySlot::LocationType::BackpackTradeSecond;
    if (data.steal && pocketSide)
        moved.fraction = std::string(StolenMark);
}

bool BarterHUD::PocketState::CanBeDone(const PocketData& data, BarterHUD& hud)
{
    // Not a plain question: while stealing each call rolls again, and a bad roll closes the
    // screen. Looting passes without a roll.
    return !data.steal || !CheckRedHanded(nullptr, false, data, hud);
}

} // namespace Zelk
