#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"
#include "hud/inventory/InventoryHUD.h"

#include <array>

namespace engine {
class Animator;
class Image;
class Label;
class RectTransform;
class Sprite;
class Toggle;
} // namespace engine

namespace Zelk {

class CraftProto;
class InventorySlot;
class Item;

namespace UI {
class TabView;
}

/// One variant of one ingredient in the recipe panel: its icon and how many are at hand of how many are needed.
class IngredientView : public engine::Component {
public:
    static void Describe(engine::Type<IngredientView>& type);

    static constexpr std::string_view SUFFICIENT_COLOR_NAME = "black";
    static constexpr std::string_view INSUFFICIENT_COLOR_NAME = "red";
    static constexpr engine::Color SUFFICIENT_IMAGE_COLOR{1, 1, 1, 1};
    static constexpr engine::Color INSUFFICIENT_IMAGE_COLOR{1, 1, 1, 0.5f};

    /// Shows the icon, faded when too few are at hand; the icon's frame shows only with a sprite. True when shown.
    bool SetSprite(const Shared<engine::Sprite>& sprite, bool isSufficient);
    void SetText(int count, int availableCount);

private:
    Ref<engine::Label> _text;
    Ref<engine::Image> _image;
};

/// The ingredients of the selected recipe: a strip of its accepted variants for each, or the plain craft cells when
/// no recipe is selected.
class CraftInfoHUD : public engine::Component {
public:
    static void Describe(engine::Type<CraftInfoHUD>& type);

    static constexpr int ROWS_COUNT = 4;
    static constexpr int COLUMNS_COUNT = 3;

    template<class T>
    using Table = std::array<std::array<T, COLUMNS_COUNT>, ROWS_COUNT>;

    /// Raised with the ingredient row and the variant's page when the player swipes a strip.
    Event<int, int> OnItemChanged;

    void Show();
    void Show(const Table<Shared<engine::Sprite>>& sprites, const Table<int>& counts, const Table<int>& availableCounts,
              const std::array<int, ROWS_COUNT>& initialIndices);
    /// The number of variants that had an icon.
    static int SetSprites(const std::vector<Ref<IngredientView>>& views,
                          const std::array<Shared<engine::Sprite>, COLUMNS_COUNT>& sprites,
                          const std::array<int, COLUMNS_COUNT>& counts,
                          const std::array<int, COLUMNS_COUNT>& availableCounts);
    void OnScrollValueChanged(int row, int page);
    void Hide() {}

private:
    void GatherRows();
    void SetStripsShown(bool shown);

    std::vector<Ref<IngredientView>> ingredientViews1;
    std::vector<Ref<IngredientView>> ingredientViews2;
    std::vector<Ref<IngredientView>> ingredientViews3;
    std::vector<Ref<IngredientView>> ingredientViews4;
    std::vector<Ref<UI::TabView>> _tabViews;
    std::vector<Ref<InventorySlot>> _ingredients;
    /// The four rows, gathered on first use.
    std::vector<std::vector<Ref<IngredientView>>> _ingredientViews;
};

class CraftItemBtnHUD;

/// What the selected recipe makes, opened right below its button in the recipe list.
class CraftInfoView : public engine::Component {
public:
    static void Describe(engine::Type<CraftInfoView>& type);

    void Observe(CraftItemBtnHUD& button);
    void OnCraftItemSelected(const Shared<CraftProto>& proto, int index, bool disable);
    void ShowInfo(const Item& item);
    void HideInfo();

private:
    void RebuildLayout();

    Ref<engine::Label> _description;
    Ref<engine::Label> _params;
    Ref<engine::Label> _title;
    Ref<engine::Label> _weight;
    Ref<SceneObject> _infoPanel;
    Ref<engine::RectTransform> _rectTransform;
};

/// One recipe of the craft page's list, a toggle in the list's group.
class CraftItemBtnHUD : public engine::Component, public engine::ISelectHandler {
public:
    static void Describe(engine::Type<CraftItemBtnHUD>& type);

    static constexpr int ROWS_COUNT = CraftInfoHUD::ROWS_COUNT;
    static constexpr int COLUMNS_COUNT = CraftInfoHUD::COLUMNS_COUNT;

    /// With the recipe, or null when it was deselected; the button's place among its siblings; whether to close.
    Event<const Shared<CraftProto>&, int, bool> OnCraftItemSelected;

    void Init(const Shared<CraftProto>& proto, const Ref<SceneObject>& craftInfoPanel);
    void SetProto(const Shared<CraftProto>& proto);
    /// A label of its own, for the entry that has no recipe.
    void SetLabel(const std::string& text);
    const Shared<CraftProto>& GetProto() const { return _proto; }
    const Ref<engine::Toggle>& GetToggle() const { return _toggle; }

    void OnCraftItemSelect(bool select);
    /// Fills the ingredient strips: needed counts, icons, and what the indexer finds at hand.
    void Select(const InventoryHUD::InventoryItemsIndexer* indexer, const std::array<int, ROWS_COUNT>& initialIndices);
    /// Counts again, craft cells included.
    void InvalidateInfo(const std::array<int, ROWS_COUNT>& initialIndices);
    void OnValueChanged();
    void OnSelect(engine::EventData& event) override;
    void Deselect();

protected:
    void Start() override;

private:
    void ClearTables();

    Ref<engine::Animator> _animator;
    Ref<engine::Toggle> _toggle;
    Ref<engine::Label> _label;
    Ref<SceneObject> _craftInfoPanel;
    Shared<CraftProto> _proto;
    CraftInfoHUD::Table<Shared<engine::Sprite>> _sprites;
    CraftInfoHUD::Table<int> _counts{};
    CraftInfoHUD::Table<int> _availableCounts{};
};

} // namespace Zelk
