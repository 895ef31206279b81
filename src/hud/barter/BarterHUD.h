#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "foundation/utils/SimpleStateMachine.h"
#include "hud/inventory/BaseTeamHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace Zelk {

class BackpackHUD;
class Entity;
class Inventory;
class InventoryDropZone;
class Item;
class NPCCharacterPanel;
class TeammateTabsBaseHUD;

/// The trade screen, which also serves looting and picking pockets. The left side is the selected party member's
/// inventory and its offer box, the right side the other party's and its offer box; items move only between a list
/// and the offer box of its side. What differs between trading and looting lies in two state records, chosen when the
/// screen is prepared.
class BarterHUD : public BaseTeamHUD {
public:
    static void Describe(engine::Type<BarterHUD>& type);

    NESTED_NAMED_ENUM(Mode, None, Barter, Pocket, Count);
    /// The list a move starts from.
    NESTED_NAMED_ENUM(DropLocation, None, LeftBackpack, RightBackpack, LeftTradeBackpack, RightTradeBackpack);

    /// Action points paid for each press of the trade button while looting.
    static constexpr int AP_LOOT_COST = 4;

    /// The trade button's text in one mode.
    struct BarterSettings {
        static void Describe(engine::Type<BarterSettings>& type);

        std::string buttonText;
    };

    // ----- What a caller prepares the screen with. The inventories belong to their holders, who keep them while the
    // screen is shown.

    struct BarterPocketContext {
        virtual ~BarterPocketContext() = default;

        Mode mode = Mode::None;
        Inventory* leftInventory = nullptr;
        Inventory* rightInventory = nullptr;
    };

    struct BarterContext : BarterPocketContext {
        BarterContext() { mode = Mode::Barter; }

        bool teamMate = false;
        /// Grams.
        int maxWeight = 0;
    };

    struct PocketContext : BarterPocketContext {
        PocketContext() { mode = Mode::Pocket; }

        bool steal = false;
        /// The faction that owns the goods; its members are the witnesses.
        std::string fraction;
        /// Told once, when the screen closes, which inventory was the pocket.
        Action<Inventory&> onPocketEnded;
        Shared<engine::Sprite> npcSprite;
        std::string npcName;
    };

    // ----- What the mode keeps between preparations.

    struct BarterPocketData {
        virtual ~BarterPocketData() = default;
    };

    struct BarterData : BarterPocketData {
        /// Percent.
        int discount = 0;
        int traderLevel = 0;
        bool fromDialog = false;
        bool teamMateMode = false;
        /// Grams.
        int maxWeight = 0;
    };

    struct PocketData : BarterPocketData {
        Action<Inventory&> onPockedEnded;
        bool steal = false;
        std::string fraction;
        Shared<engine::Sprite> npcSprite;
        std::string npcName;
    };

    struct BarterPocketState;
    struct BarterState;
    struct PocketState;

    using DataPointer = std::shared_ptr<BarterPocketData>;
    using StateMachine = Utils::SimpleStateMachine<BarterPocketState, DataPointer, BarterHUD*, Mode>;

    BarterHUD();
    ~BarterHUD() override;

    // ----- Opening and closing

    /// Chooses the mode and its sides; they stay until the next preparation, over any number of showings.
    void Prepare(const BarterPocketContext& context);
    /// `enableCanvas` false rides on the canvas of the screen beneath, as a dialog's trade does.
    void Show(bool enableCanvas);
    bool IsShown() const;
    /// Gives back whatever lies in the offer boxes and closes; an open count dialog is dismissed first.
    void Close();
    /// The trade button.
    void Trade();
    /// Looting: every stack of the pocket into the right offer box.
    void TakeAll();
    /// In percent. Nothing while no mode is current.
    void SetDiscount(int discount);
    void SetTreaderLevel(int level);

    // ----- Moves between a side's list and its offer box, from drop zones and the cells' move buttons

    void OnDropLeftZone(const Ref<InventorySlot>& slot);
    void OnDropLeftTradeZone(const Ref<InventorySlot>& slot);
    void OnDropRightZone(const Ref<InventorySlot>& slot);
    void OnDropRightTradeZone(const Ref<InventorySlot>& slot);
    /// `count` is not used: the whole stack moves, or the count dialog asks when `showDialog`.
    void OnDropLeftZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    void OnDropLeftTradeZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    void OnDropRightZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    void OnDropRightTradeZone(const Ref<InventorySlot>& slot, int count, bool showDialog);
    /// Gives one unit of a left-side cell to another member of the party.
    void OnTeammateTabItemDrop(const Ref<InventorySlot>& slot, int characterIndex);
    void BeginItemDrag(const Ref<InventorySlot>&) {}
    void OnDropTab(const Ref<InventorySlot>&) {}

    // ----- The item menu, as the current mode allows

    ItemMenuHUD::MenuType BeginItemMenu(ItemMenuHUD::MenuType menu, const Ref<InventorySlot>& slot);
    void EndItemMenu(ItemMenuHUD::MenuType menu, const Ref<InventorySlot>& slot);
    void UnloadAmmo(const Ref<InventorySlot>& slot);

    // ----- Sorting and filtering

    void SortLeft(int mode);
    void ResetLeft() { SortLeft(-1); }
    void SortRight(int mode);
    /// Toggles the mode's item class in the list's filter; true when it is now filtered on.
    static bool FilterItems(BackpackHUD& list, int mode);
    static void ResetItemsFilters(BackpackHUD& list);

    void InvalidateCharacter() override;
    void Invalidate();
    void InvalidateWieght();

    // ----- What the states and the tests read

    Mode CurrentMode() const { return _mode; }
    const BarterPocketData* Data() const { return _data.get(); }
    Inventory* LeftInventory() const { return _leftInventory; }
    Inventory* RightInventory() const { return _rightInventory; }
    Inventory* LeftTradeInventory() const { return _leftTradeInventory.get(); }
    Inventory* RightTradeInventory() const { return _rightTradeInventory.get(); }
    Inventory* GetInventoryBySlot(const InventorySlot& slot) const;
    /// The list that holds cells of the slot's location.
    Ref<BackpackHUD> GetListBySlot(const InventorySlot& slot) const;
    engine::Label* GetTradeButtonText();
    void SetTradeButtonKey(std::string_view key);
    /// The cost texts' totals; 0 and 0 when no prices are shown.
    std::pair<int, int> OfferTotals() const;
    void ShowTakeAllButton(bool shown);
    bool TakeAllButtonShown() const;
    /// Being caught red-handed completes the exchange with what lies in the offer boxes.
    void CollectStolenItems();
    /// Refills a list from its inventory and lets the mode price every cell.
    /// All four lists again from their inventories.
    void ShowAllLists();
    void ShowBackpackWithCost(BackpackHUD& list, const Inventory& inventory);
    const BarterPocketState* CurrentState() const;
    StateMachine& GetStateMachine();
    NPCCharacterPanel* GetNpcCharacterPanel();

    Ref<BackpackHUD> LeftBackpack;
    Ref<BackpackHUD> LeftTradeBackpack;
    Ref<BackpackHUD> RightBackpack;
    Ref<BackpackHUD> RightTradeBackpack;
    Ref<InventoryDropZone> LeftDropZone;
    Ref<InventoryDropZone> LeftTradeDropZone;
    Ref<InventoryDropZone> RightDropZone;
    Ref<InventoryDropZone> RightTradeDropZone;
    Ref<engine::Label> TradeBoxText;
    Ref<engine::Label> LeftCostText;
    Ref<engine::Label> RightCostText;

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DataPointer DataFactory(const BarterPocketContext& context) const;
    void DropToBackpack(const Ref<BackpackHUD>& destination, const Ref<BackpackHUD>& source, Inventory* to,
                        Inventory* from, const Ref<InventorySlot>& slot, DropLocation location, bool showDialog);
    void OnCountChosen(int count);
    void MovedItem(BackpackHUD& destination, BackpackHUD& source, Inventory& to, Inventory& from,
                   const Ref<InventorySlot>& slot, int count);
    void DropItemToBackpack(BackpackHUD& list, Inventory& inventory, const Shared<Item>& item);
    void AfterMove(const BackpackHUD& destination);
    void GiveBack(Inventory& box, bool toLeft);
    void ReturnOffers();
    void FallBackIfMemberLeft();
    void FinishClose();
    void InvalidateCost();
    void InvalidateCostSlot(const Ref<InventorySlot>& slot);
    void SelectFirst(bool scroll);
    void DismissCountDialog();
    void OnBackpackItemSelection(const Ref<InventorySlot>& slot, const Ref<BackpackHUD>& list);
    void OnTabItemDrop(const Ref<InventorySlot>& slot, int characterIndex);
    /// The cached component while it lives; otherwise the first one under `root`, inactive objects included.
    template<class T>
    static T* GetCachedComponent(Ref<T>& cache, const SceneObject& root)
    {
        if (!cache)
            cache = root.GetComponentInChildren<T>(engine::Search::IncludeInactive);
        return cache.Get();
    }

    /// A move that waits for the count dialog. It belongs to one showing; an answer that comes later is ignored.
    struct PendingMove {
        Ref<BackpackHUD> destination;
        Ref<BackpackHUD> source;
        Inventory* to = nullptr;
        Inventory* from = nullptr;
        Ref<InventorySlot> slot;
        int showing = 0;
    };

    /// The sides, with their owners held so that a side outlives neither a close nor a scene that goes first.
    void SetLeftInventory(Inventory* inventory);
    void SetRightInventory(Inventory* inventory);

    Inventory* _leftInventory = nullptr;
    Shared<Entity> _leftOwner;
    Shared<Entity> _rightOwner;
    std::unique_ptr<Inventory> _leftTradeInventory;
    Inventory* _rightInventory = nullptr;
    std::unique_ptr<Inventory> _rightTradeInventory;
    std::vector<BarterSettings> _settings;
    Ref<engine::RectTransform> _takeAllButton;
    Ref<engine::RectTransform> _costPanel;
    Ref<SceneObject> _npcPanel;
    Ref<SceneObject> _horSeparator;
    Ref<TeammateTabsBaseHUD> teammateTabMob;
    Ref<SceneObject> _tradeButton;
    Ref<engine::Label> _tradeButtonText;
    Ref<NPCCharacterPanel> _npcCharacterPanel;
    AudioClipRef _audioBarterShow;
    AudioClipRef _audioBarterClose;
    Mode _mode = Mode::None;
    DataPointer _data;
    std::unique_ptr<StateMachine> _stateMachine;
    bool _enableCanvas = false;
    /// Counts the showings, so that a late answer of the count dialog knows it is late.
    int _showing = 0;
    bool _shown = false;
    std::optional<PendingMove> _pendingMove;
};

} // namespace Zelk
