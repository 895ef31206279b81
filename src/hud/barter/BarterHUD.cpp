/*
 * Runs the two-sided item screen that trading and looting share: an inventory on each side, an
 * offer box for each, and a list that shows each of the four. Prepare picks the mode, builds its
 * data and sets the sides; Show creates the offer boxes and fills the lists; Trade asks the
 * current state what to do and moves the offers; Close gives back what is still offered. Prepare
 * has to come before Show, which refuses to open without both sides. What differs between the
 * modes, such as prices, lies in the state objects, which are handed the shared data and this
 * screen.
 */
#include "hud/barter/BarterHUD.h"

#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/entities/Entity.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/barter/BarterStates.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "hud/items/SlotSelectionManager.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "scene/character/CharacterComponent.h"
#include "screens/panels/NPCCharacterPanel.h"

namespace Zelk {

namespace {

using BarterCanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

// Gives null for no member and for a member without a character. The result is a borrowed pointer:
// the local hold on the character ends here, so callers pass it to SetLeftInventory, which keeps
// the owner.
Inventory* InventoryOfMember(const Ref<CharacterComponent>& member)
{
    const Shared<Character> character = member ? member->GetCharacter() : nullptr;
    return character ? &character->GetInventory() : nullptr;
}

} // namespace

// The settings form a list indexed by the mode's number; see Prepare.
void BarterHUD::BarterSettings::Describe(engine::Type<BarterSettings>& type)
{
    type.Field("buttonText", &BarterSettings::buttonText);
}

// The strings are the names that stored data uses for the members and operations, so a member can
// be renamed freely but its string only together with the data.
void BarterHUD::Describe(engine::Type<BarterHUD>& type)
{
    type.Extends<BaseTeamHUD>()
        .Field("LeftBackpack", &BarterHUD::LeftBackpack)
        .Field("LeftTradeBackpack", &BarterHUD::LeftTradeBackpack)
        .Field("RightBackpack", &BarterHUD::RightBackpack)
        .Field("RightTradeBackpack", &BarterHUD::RightTradeBackpack)
        .Field("LeftDropZone", &BarterHUD::LeftDropZone)
        .Field("LeftTradeDropZone", &BarterHUD::LeftTradeDropZone)
        .Field("RightDropZone", &BarterHUD::RightDropZone)
        .Field("RightTradeDropZone", &BarterHUD::RightTradeDropZone)
        .Field("TradeBoxText", &BarterHUD::TradeBoxText)
        .Field("LeftCostText", &BarterHUD::LeftCostText)
        .Field("RightCostText", &BarterHUD::RightCostText)
        .Field("_settings", &BarterHUD::_settings)
        .Field("_tradeButton", &BarterHUD::_tradeButton)
        .Field("_takeAllButton", &BarterHUD::_takeAllButton)
        .Field("_costPanel", &BarterHUD::_costPanel)
        .Field("_npcPanel", &BarterHUD::_npcPanel)
        .Field("_horSeparator", &BarterHUD::_horSeparator)
        .Field("_audioBarterShow", &BarterHUD::_audioBarterShow)
        .Field("_audioBarterClose", &BarterHUD::_audioBarterClose)
        .Field("teammateTabMob", &BarterHUD::teammateTabMob)
        .Operation("Trade", &BarterHUD::Trade)
        .Operation("TakeAll", &BarterHUD::TakeAll)
        .Operation("Close", &BarterHUD::Close)
        .Operation("SortLeft", &BarterHUD::SortLeft)
        .Operation("ResetLeft", &BarterHUD::ResetLeft)
        .Operation("SortRight", &BarterHUD::SortRight);
}

// Starts with plain data so that `_data` is not null before Prepare; the methods dereference it
// without a test, and DataFactory returns an object for any mode.
BarterHUD::BarterHUD() : _data(std::make_shared<BarterPocketData>()) {}

// Defined here, where the types held by the unique pointers are complete.
BarterHUD::~BarterHUD() = default;

// ----- The mode

BarterHUD::StateMachine& BarterHUD::GetStateMachine()
{
    // Created at the first Prepare. Until then CurrentState gives null, by which the other methods
    // tell that the screen is not prepared.
    if (!_stateMachine) {
        const BarterPocketState states[] = {BarterState(), PocketState()};
        _stateMachine = std::make_unique<StateMachine>(states);
    }
    return *_stateMachine;
}

const BarterHUD::BarterPocketState* BarterHUD::CurrentState() const
{
    return _stateMachine ? _stateMachine->GetCurrentState() : nullptr;
}

// The mode decides the class of the data, and the cast then decides whether there is anything to
// copy into it. A plain context with the mode Pocket still yields PocketData, with its default
// values; an unknown mode yields the base data.
BarterHUD::DataPointer BarterHUD::DataFactory(const BarterPocketContext& context) const
{
    if (context.mode == Mode::Pocket) {
        auto data = std::make_shared<PocketData>();
        if (const auto* const pocket = dynamic_cast<const PocketContext*>(&context)) {
            data->onPockedEnded = pocket->onPocketEnded;
            data->steal = pocket->steal;
            data->fraction = pocket->fraction;
            data->npcSprite = pocket->npcSprite;
            data->npcName = pocket->npcName;
        }
        return data;
    }
    if (context.mode == Mode::Barter) {
        auto data = std::make_shared<BarterData>();
        if (const auto* const barter = dynamic_cast<const BarterContext*>(&context)) {
            data->teamMateMode = barter->teamMate;
            data->maxWeight = barter->maxWeight;
        }
        return data;
    }
    return std::make_shared<BarterPocketData>();
}

void BarterHUD::Prepare(const BarterPocketContext& context)
{
    // New sides for a screen that is still open (a dialog that ends beneath it): the offers go back to the sides
    // they came from first, or they would be left with no side to return to.
    if (_shown)
        Close();
    _data = DataFactory(context);
    _mode = context.mode;
    // The settings come from data and may hold fewer entries than there are modes; the button then
    // keeps the text it has.
    const int mode = engine::ToInt(_mode);
    if (mode >= 0 && mode < static_cast<int>(_settings.size()))
        SetTradeButtonKey(_settings[mode].buttonText);
    SetLeftInventory(context.leftInventory);
    SetRightInventory(context.rightInventory);
    // Comes last, so that a state which looks at this screen on entry finds the mode, the data and
    // both sides in place.
    GetStateMachine().SwitchState(_mode, _data, this, nullptr);
}

// The inventory itself is only borrowed. Holding its owner keeps it alive while the screen uses
// it; null lets go of both.
void BarterHUD::SetLeftInventory(Inventory* inventory)
{
    _leftInventory = inventory;
    _leftOwner = inventory ? SharedFrom(inventory->Owner()) : nullptr;
}

void BarterHUD::SetRightInventory(Inventory* inventory)
{
    _rightInventory = inventory;
    _rightOwner = inventory ? SharedFrom(inventory->Owner()) : nullptr;
}

// Without a prepared mode the discount is dropped silently, whereas SetTreaderLevel logs an error.
void BarterHUD::SetDiscount(int discount)
{
    if (const BarterPocketState* const state = CurrentState())
        state->setDiscount(*_data, *this, discount);
}

void BarterHUD::SetTreaderLevel(int level)
{
    const BarterPocketState* const state = CurrentState();
    if (!state) {
        Log::Error("{}: the trader's level came before the barter screen was prepared", GetSceneObject().Path());
        return;
    }
    state->setTraderLevel(*_data, *this, level);
}

// ----- Opening and closing

bool BarterHUD::IsShown() const
{
    // Asks the object, not `_shown`: Close clears `_shown` first and hides the object last, so the
    // two differ in between.
    return GetSceneObject().ActiveSelf();
}

void BarterHUD::Show(bool enableCanvas)
{
    if (_shown)
        return;
    if (!_leftInventory || !_rightInventory) {
        Log::Error("{}: the barter screen was shown without the inventories of both sides", GetSceneObject().Path());
        return;
    }
    _shown = true;
    ++_showing;
    OnShow();
    // Remembered so that FinishClose takes a canvas off the stack only if this showing asked for
    // one.
    _enableCanvas = enableCanvas;

    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud) {
        hud->DeactivateInventory();
        hud->DeactivateQuests();
        hud->DeactivatePDA();
    }
    CharacterSelectorHUD::Reset();

    GetSceneObject().SetActive(true);
    if (hud)
        hud->SetBlur(true, nullptr, true);

    // The offer boxes exist only between Show and Close, which is why other methods test them for
    // null.
    _leftTradeInventory = std::make_unique<Inventory>();
    _rightTradeInventory = std::make_unique<Inventory>();
    ShowAllLists();

    if (const BarterPocketState* const state = CurrentState())
        state->onShow(*_data, *this);
    if (TradeBoxText)
        TradeBoxText->SetText("");

    // The lists go in as own goods, own offer, the other side's offer and the other side's goods.
    // The first item is selected last, once the lists are filled and known to the selection.
    if (const Ref<Game>& game = Game::World()) {
        SlotSelectionManager& selection = game->slotSelector();
        selection.Clear();
        selection.AddLeft(LeftBackpack);
        selection.AddLeft(LeftTradeBackpack);
        selection.AddLeft(RightTradeBackpack);
        selection.AddLeft(RightBackpack);
        selection.SelectFirstItem(true);
    }
    if (hud) {
        hud->PlayUISound(_audioBarterShow);
        if (enableCanvas)
            hud->GetCanvasesStackedSwitcher().Push(BarterCanvasKind::UI);
    }
}

void BarterHUD::Close()
{
    if (!_shown)
        return;
    // Cleared before anything else: hiding the object in FinishClose can run OnDisable, which
    // would otherwise start a second close.
    _shown = false;
    OnClose();
    // The count dialog goes first, so that a late answer cannot move an item that has already been
    // given back.
    DismissCountDialog();
    // The offers need their boxes and the present left side, so they return before the left side
    // is set anew and the boxes are destroyed.
    ReturnOffers();
    SetLeftInventory(InventoryOfMember(CharacterSelectorHUD::GetCurrent()));
    _leftTradeInventory.reset();
    _rightTradeInventory.reset();
    for (const Ref<BackpackHUD>& list : {LeftBackpack, LeftTradeBackpack, RightBackpack, RightTradeBackpack}) {
        if (list)
            list->Clear();
    }
    // The state hears of the close when the offers are back and the boxes are gone; it can still
    // read its data.
    if (const BarterPocketState* const state = CurrentState())
        state->onClose(*_data, *this);
    if (_mode == Mode::Pocket) {
        // The opener reserved these points for the open screen; however it closes, they are free again.
        if (const Ref<PlayerControl> control = Game::World() ? Game::World()->Player() : nullptr)
            control->LockAP = 0;
    }
    FinishClose();
}

void BarterHUD::FinishClose()
{
    GetSceneObject().SetActive(false);
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().Clear();
    if (!hud)
        return;
    hud->PlayUISound(_audioBarterClose);
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    // The exchange clears the flag as it reads it, so one showing pops at most one canvas. The
    // test of the top covers a stack that was emptied in the meantime.
    if (std::exchange(_enableCanvas, false) && stack.Top() != BarterCanvasKind::None)
        stack.Pop(BarterCanvasKind::UI);
    hud->SetBlur(false, nullptr, true);
}

void BarterHUD::GiveBack(Inventory& box, bool toLeft)
{
    // A copy, since Remove changes the box's own list during the loop.
    const std::vector<Shared<Item>> items = box.GetItems();
    bool fellBack = false;
    for (const Shared<Item>& item : items) {
        // The weight is tested until the first item that is too heavy. Of A, B and C with B too
        // heavy, A goes to the team mate, and B and C go to the player without a further test.
        if (toLeft && !fellBack && CheckTeammateOverweight(item)) {
            // The team mate cannot carry it: the player takes it and everything after it.
            CharacterSelectorHUD::Reset();
            SetLeftInventory(InventoryOfMember(CharacterSelectorHUD::GetCurrent()));
            fellBack = true;
        }
        // Looked up in each round, because the fallback above changes the left side in the middle
        // of the loop.
        Inventory* const to = toLeft ? _leftInventory : _rightInventory;
        if (!to) {
            Log::Error("{}: an offer has no side to go back to; it stays in the offer box", GetSceneObject().Path());
            continue;
        }
        box.Remove(item);
        to->Add(item);
        // The player is told only of items that come to him in place of the team mate.
        if (fellBack) {
            if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                hud->NotifyPlayerItemAdded(*item);
        }
    }
}

void BarterHUD::ReturnOffers()
{
    // The other side takes its goods back without a weight test; only the way to the left has one.
    if (_rightTradeInventory)
        GiveBack(*_rightTradeInventory, false);
    if (_leftTradeInventory)
        GiveBack(*_leftTradeInventory, true);
}

void BarterHUD::FallBackIfMemberLeft()
{
    // Index 0 is left alone; a higher index has to lead to a member who is still there.
    const int index = CharacterSelectorHUD::GetCharacterIndex();
    if (index == 0 || CharacterSelectorHUD::GetCharacterByIndex(index))
        return;
    // The member shown on the left has left the party meanwhile: what the other side hands over goes to the player.
    CharacterSelectorHUD::Reset();
    SetLeftInventory(InventoryOfMember(CharacterSelectorHUD::GetCurrent()));
}

void BarterHUD::DismissCountDialog()
{
    // Dropped before the dialog is dismissed, so whatever the dismissal sets off finds no move to
    // carry out.
    _pendingMove.reset();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->moveItem && hud->moveItem->IsShown())
        hud->moveItem->Dismiss();
}

void BarterHUD::Trade()
{
    const BarterPocketState* const state = CurrentState();
    if (!state || !_shown)
        return;
    // The two flags are independent: the state can ask for the exchange, for closing, for both or
    // for neither.
    const BarterPocketState::ResultFlags flags = state->onTrade(*_data, *this);
    using Flags = BarterPocketState::ResultFlags;
    if ((flags & Flags::Success) != Flags::None && _leftTradeInventory && _rightTradeInventory) {
        // Has to come before the goods cross, as it may change who receives them.
        FallBackIfMemberLeft();
        // The left box must be emptied first. The next loop puts items that are too heavy into it,
        // and in the other order those would be handed to the other side.
        for (const Shared<Item>& item : std::vector<Shared<Item>>(_leftTradeInventory->GetItems())) {
            _leftTradeInventory->Remove(item);
            _rightInventory->Add(item);
        }
        for (const Shared<Item>& item : std::vector<Shared<Item>>(_rightTradeInventory->GetItems())) {
            // What the team mate cannot carry waits in the left offer box.
            if (CheckTeammateOverweight(item)) {
                // Unlike in GiveBack, an item held back does not turn the left side to the player,
                // and the following items are still tested one by one.
                _rightTradeInventory->Remove(item);
                _leftTradeInventory->Add(item);
                continue;
            }
            _rightTradeInventory->Remove(item);
            _leftInventory->Add(item);
        }
        ShowAllLists();
        InvalidateCost();
        _rightInventory->CheckForSuspiciousItems();
        SelectFirst(true);
    }
    // Comes after the exchange, so items held back in the left box return through GiveBack, where
    // the player takes what the team mate cannot carry.
    if ((flags & Flags::Close) != Flags::None)
        Close();
}

void BarterHUD::CollectStolenItems()
{
    FallBackIfMemberLeft();
    if (_rightTradeInventory) {
        const std::vector<Shared<Item>> taken = _rightTradeInventory->GetItems();
        bool fellBack = false;
        // Runs from the last item to the first. Of A, B and C with B too heavy, C goes to the team
        // mate, then B and A go to the player; nothing waits in the offer box as it does in Trade.
        for (const Shared<Item>& item : std::ranges::reverse_view(taken)) {
            if (!fellBack && CheckTeammateOverweight(item)) {
                CharacterSelectorHUD::Reset();
                SetLeftInventory(InventoryOfMember(CharacterSelectorHUD::GetCurrent()));
                fellBack = true;
            }
            // Without a receiver the remaining items stay in the box, since the removal comes
            // after this test.
            if (!_leftInventory)
                break;
            _rightTradeInventory->Remove(item);
            _leftInventory->Add(item);
            if (fellBack) {
                if (const Ref<PlayerHUD> hud = Game::WorldHUD())
                    hud->NotifyPlayerItemAdded(*item);
            }
        }
    }
    // What was put into the left box passes to the other side as well, with no price worked out
    // here.
    if (_leftTradeInventory && _rightInventory) {
        const std::vector<Shared<Item>> given = _leftTradeInventory->GetItems();
        for (const Shared<Item>& item : std::ranges::reverse_view(given)) {
            _leftTradeInventory->Remove(item);
            _rightInventory->Add(item);
        }
    }
    Invalidate();
}

// ----- Lists and texts

void BarterHUD::ShowAllLists()
{
    if (LeftBackpack && _leftInventory)
        ShowBackpackWithCost(*LeftBackpack, *_leftInventory);
    if (LeftTradeBackpack && _leftTradeInventory)
        ShowBackpackWithCost(*LeftTradeBackpack, *_leftTradeInventory);
    if (RightBackpack && _rightInventory)
        ShowBackpackWithCost(*RightBackpack, *_rightInventory);
    if (RightTradeBackpack && _rightTradeInventory)
        ShowBackpackWithCost(*RightTradeBackpack, *_rightTradeInventory);
}

// Builds the list anew from the inventory. Each slot gets its cost from the current state as it is
// made.
void BarterHUD::ShowBackpackWithCost(BackpackHUD& list, const Inventory& inventory)
{
    list.Clear();
    // A copy, as a new slot runs its components' code, which must not change the list under the loop.
    const std::vector<Shared<Item>> items = inventory.GetItems(); // NOLINT(performance-unnecessary-copy-initialization)
    for (const Shared<Item>& item : items)
        InvalidateCostSlot(list.AddSlot(item));
    list.ScrollToStart();
    list.Invalidate();
}

// Takes the result of AddSlot as it comes, so a null slot is skipped here.
void BarterHUD::InvalidateCostSlot(const Ref<InventorySlot>& slot)
{
    if (const BarterPocketState* const state = CurrentState(); state && slot)
        state->invalidateCostSlot(slot, *_data);
}

void BarterHUD::InvalidateCost()
{
    if (const BarterPocketState* const state = CurrentState())
        state->invalidateCost(*_data, *this);
}

void BarterHUD::Invalidate()
{
    // The inventories renew their weights before the lists are refreshed, so that the lists do not
    // show old ones.
    for (Inventory* const inventory :
         {_leftInventory, _leftTradeInventory.get(), _rightInventory, _rightTradeInventory.get()}) {
        if (inventory)
            inventory->InvalidateWeight();
    }
    for (const Ref<BackpackHUD>& list : {LeftBackpack, LeftTradeBackpack, RightBackpack, RightTradeBackpack}) {
        if (list)
            list->Invalidate();
    }
}

// The lighter refresh: it touches the weight shown by the lists and leaves the inventories and the
// slots alone.
void BarterHUD::InvalidateWieght()
{
    for (const Ref<BackpackHUD>& list : {LeftBackpack, LeftTradeBackpack, RightBackpack, RightTradeBackpack}) {
        if (list)
            list->InvalidateWeight();
    }
}

// Searched for once and then kept. Inactive children are included, as the label may be hidden at
// the time the text is set.
engine::Label* BarterHUD::GetTradeButtonText()
{
    if (!_tradeButtonText && _tradeButton)
        _tradeButtonText = _tradeButton->GetComponentInChildren<engine::Label>(engine::Search::IncludeInactive);
    return _tradeButtonText.Get();
}

void BarterHUD::SetTradeButtonKey(std::string_view key)
{
    if (engine::Label* const label = GetTradeButtonText())
        label->SetText(Localization::Localize(key));
}

std::pair<int, int> BarterHUD::OfferTotals() const
{
    // Worked out from the offers themselves: the cost texts are hidden while looting and keep the last trade's.
    const auto* const barter = dynamic_cast<const BarterData*>(_data.get());
    if (!barter || _mode != Mode::Barter)
        return {0, 0};
    // Each box has its own price rule: the left offer is valued as goods sold, the right one as
    // goods bought. A missing box counts as 0.
    const int left = _leftTradeInventory ? BarterState::CalcSellCost(*_leftTradeInventory, *barter) : 0;
    const int right = _rightTradeInventory ? BarterState::CalcBuyCost(*_rightTradeInventory, *barter) : 0;
    return {left, right};
}

void BarterHUD::ShowTakeAllButton(bool shown)
{
    // The early return matters beyond speed: the size passed on below is a change, not a total, so
    // showing the button twice would shrink the list twice. With a height of 80 in all, showing
    // passes -80 and hiding passes 80, which cancel out.
    if (!_takeAllButton || _takeAllButton->GetSceneObject().ActiveSelf() == shown)
        return;
    _takeAllButton->GetSceneObject().SetActive(shown);
    if (RightBackpack) {
        // The list's resizes keep an overlap for a shadow; the button casts none, so the list stops at its top.
        const float height = _takeAllButton->Height() + BackpackHUD::ShadowHeight;
        RightBackpack->SetRightBackpackScrollSize(shown ? -height : height);
        RightBackpack->InvalidateSizeBound();
    }
}

bool BarterHUD::TakeAllButtonShown() const
{
    return _takeAllButton && _takeAllButton->GetSceneObject().ActiveSelf();
}

void BarterHUD::SelectFirst(bool scroll)
{
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().SelectFirstItem(scroll);
}

// Start fills the cache from `_npcPanel` when that is set; otherwise the panel is looked for from
// this screen's own object.
NPCCharacterPanel* BarterHUD::GetNpcCharacterPanel()
{
    return GetCachedComponent(_npcCharacterPanel, GetSceneObject());
}

// Runs when a tab of the party is chosen. The weight is renewed before the list is filled, and the
// selection follows because the old slots are gone.
void BarterHUD::InvalidateCharacter()
{
    SetLeftInventory(InventoryOfMember(CharacterSelectorHUD::GetCurrent()));
    if (!_leftInventory)
        return;
    _leftInventory->InvalidateWeight();
    if (LeftBackpack)
        ShowBackpackWithCost(*LeftBackpack, *_leftInventory);
    SelectFirst(true);
}

// The pairs of location and side must match those in GetListBySlot, or an item would leave one
// inventory while another one's list is updated. The offer boxes give null while the screen is
// closed.
Inventory* BarterHUD::GetInventoryBySlot(const InventorySlot& slot) const
{
    switch (slot.Location()) {
    case InventorySlot::LocationType::Backpack:
        return _leftInventory;
    case InventorySlot::LocationType::BackpackSecond:
        return _rightInventory;
    case InventorySlot::LocationType::BackpackTrade:
        return _leftTradeInventory.get();
    case InventorySlot::LocationType::BackpackTradeSecond:
        return _rightTradeInventory.get();
    default:
        return nullptr;
    }
}

// The counterpart of GetInventoryBySlot; a location that belongs to neither side nor offer gives
// null.
Ref<BackpackHUD> BarterHUD::GetListBySlot(const InventorySlot& slot) const
{
    switch (slot.Location()) {
    case InventorySlot::LocationType::Backpack:
        return LeftBackpack;
    case InventorySlot::LocationType::BackpackSecond:
        return RightBackpack;
    case InventorySlot::LocationType::BackpackTrade:
        return LeftTradeBackpack;
    case InventorySlot::LocationType::BackpackTradeSecond:
        return RightTradeBackpack;
    default:
        return nullptr;
    }
}

// ----- Lifecycle

void BarterHUD::Start()
{
    // Fills the cache from the assigned panel, so that GetNpcCharacterPanel does not have to
    // search this screen's object.
    if (_npcPanel)
        GetCachedComponent(_npcCharacterPanel, *_npcPanel);
    if (teammateTabMob) {
        teammateTabMob->GetSceneObject().SetActive(true);
        teammateTabMob->tabActionItemDrop.Add(this, &BarterHUD::OnTabItemDrop);
        teammateTabMob->tabAction.Add(this, &BarterHUD::InvalidateCharacter);
    }
    using Drop = void (BarterHUD::*)(const Ref<InventorySlot>&);
    // The cast to `Drop` names the signature and thereby picks the overload that takes just the
    // slot.
    if (LeftDropZone)
        LeftDropZone->OnDrop.Add(this, static_cast<Drop>(&BarterHUD::OnDropLeftZone));
    if (LeftTradeDropZone)
        LeftTradeDropZone->OnDrop.Add(this, static_cast<Drop>(&BarterHUD::OnDropLeftTradeZone));
    if (RightDropZone)
        RightDropZone->OnDrop.Add(this, static_cast<Drop>(&BarterHUD::OnDropRightZone));
    if (RightTradeDropZone)
        RightTradeDropZone->OnDrop.Add(this, static_cast<Drop>(&BarterHUD::OnDropRightTradeZone));
    for (const Ref<BackpackHUD>& list : {LeftBackpack, LeftTradeBackpack, RightBackpack, RightTradeBackpack}) {
        if (list)
            list->OnItemSelected.Add(this, &BarterHUD::OnBackpackItemSelection);
    }
}

void BarterHUD::OnDisable()
{
    // Hidden from outside, as when the HUD goes with its scene: the offers go back and whatever opening set is
    // undone, as a close would.
    if (_shown)
        Close();
}

void BarterHUD::OnDestroy()
{
    // Undoes the subscription made in Start, so a list that outlives this screen does not call
    // into it.
    for (const Ref<BackpackHUD>& list : {LeftBackpack, LeftTradeBackpack, RightBackpack, RightTradeBackpack}) {
        if (list)
            list->OnItemSelected.Remove(this, &BarterHUD::OnBackpackItemSelection);
    }
    // Tests the member instead of calling GetStateMachine, which would create a machine just to
    // clear it.
    if (_stateMachine)
        _stateMachine->Clear(_data, this);
}

// The four lists share one selection: choosing a slot in one of them deselects the slots in the
// others.
void BarterHUD::OnBackpackItemSelection(const Ref<InventorySlot>& slot, const Ref<BackpackHUD>& list)
{
    if (const Ref<Game>& game = Game::World())
        game->slotSelector().DeselectAllExceptOne(slot, list);
}

} // namespace Zelk
