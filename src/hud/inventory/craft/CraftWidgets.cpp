/*
 * Shows the craft page's recipe list and the details of the recipe picked in it. Flipping a recipe
 * button's toggle runs OnCraftItemSelect, which asks the InventoryHUD for the starting variants,
 * raises OnCraftItemSelected and then calls Select to fill the ingredient strips. CraftInfoView,
 * once it observes a button, answers that event by moving next to the button and describing the
 * resulting item. Select gathers icons, needed counts and held counts into fixed 4 by 3 tables and
 * hands them to the CraftInfoHUD, which passes each cell to an IngredientView. InvalidateInfo
 * repeats just the counting part, without the event or the sound.
 */
#include "hud/inventory/craft/CraftWidgets.h"

#include "combat/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/Extensions.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/uikit/TabView.h"
#include "rules/crafting/CraftProto.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"

namespace Zelk {

namespace {

// Colour name, held count, needed count: 2 held of 5 needed gives "<color=red>2</color>/5". The
// tag covers the held count alone, so the needed count keeps the label's own colour.
constexpr std::string_view IngredientTextFormat = "<color={0}>{1}</color>/{2}";
// Must match the name of the bool parameter in the animator that the button is given.
constexpr std::string_view IsOnParameter = "IsOn";
/// The hub's button sound set of the recipe list.
constexpr int RecipeButtonSound = 2;
constexpr float GramsInKilogram = 1000;

// Null when there is no world HUD, so callers have to check the result before use.
Ref<InventoryHUD> Screen()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->Inventory() : nullptr;
}

// The cast comes before the division so that fractions survive: 1500 grams gives 1.5, where
// integer division would give 1.
std::string Kilograms(int grams)
{
    return engine::Text::Format("{0}", static_cast<float>(grams) / GramsInKilogram);
}

} // namespace

// ----- IngredientView

void IngredientView::Describe(engine::Type<IngredientView>& type)
{
    type.Field("_text", &IngredientView::_text).Field("_image", &IngredientView::_image);
}

// The result depends on the sprite alone. It stays true for a view without an image, so the page
// count in CraftInfoHUD::SetSprites follows the recipe's icons and not how the view is wired.
bool IngredientView::SetSprite(const Shared<engine::Sprite>& sprite, bool isSufficient)
{
    const bool shown = sprite != nullptr;
    if (!_image)
        return shown;
    // The parent object is the frame around the icon. It is switched only when its state differs,
    // which spares needless activation changes.
    if (SceneObject* const frame = _image->GetSceneObject().Parent(); frame && frame->ActiveSelf() != shown)
        frame->SetActive(shown);
    ExtensionMethods::SetSprite(*_image, sprite);
    _image->SetColor(isSufficient ? SUFFICIENT_IMAGE_COLOR : INSUFFICIENT_IMAGE_COLOR);
    _image->SetEnabled(shown);
    return shown;
}

// Holding exactly the needed count is enough: 3 of 3 is drawn in the sufficient colour, 2 of 3 in
// the insufficient one. The test agrees with the one in CraftInfoHUD::SetSprites that fades the
// icon, and the two should change together.
void IngredientView::SetText(int count, int availableCount)
{
    if (!_text)
        return;
    _text->SetEnabled(true);
    const std::string_view colour = availableCount < count ? INSUFFICIENT_COLOR_NAME : SUFFICIENT_COLOR_NAME;
    _text->SetText(engine::Text::Format(IngredientTextFormat, colour, availableCount, count));
}

// ----- CraftInfoHUD

void CraftInfoHUD::Describe(engine::Type<CraftInfoHUD>& type)
{
    type.Field("ingredientViews1", &CraftInfoHUD::ingredientViews1)
        .Field("ingredientViews2", &CraftInfoHUD::ingredientViews2)
        .Field("ingredientViews3", &CraftInfoHUD::ingredientViews3)
        .Field("ingredientViews4", &CraftInfoHUD::ingredientViews4)
        .Field("_tabViews", &CraftInfoHUD::_tabViews)
        .Field("_ingredients", &CraftInfoHUD::_ingredients);
}

// Strips and plain craft cells take turns: showing one side switches off the other, so a change to
// one loop needs its opposite in the other.
void CraftInfoHUD::SetStripsShown(bool shown)
{
    for (const Ref<UI::TabView>& strip : _tabViews)
        if (strip)
            strip->GetSceneObject().SetActive(shown);
    for (const Ref<InventorySlot>& cell : _ingredients) {
        if (!cell)
            continue;
        if (shown)
            cell->DeactivateElements();
        else
            cell->ActivateElements();
    }
}

void CraftInfoHUD::Show()
{
    SetStripsShown(false);
}

// Runs its body once. The non-empty check also guards the subscriptions: adding the handlers again
// on a later Show would raise OnItemChanged several times for one swipe. Afterwards
// _ingredientViews has exactly ROWS_COUNT entries, which Show relies on when it indexes by row,
// even if some of those rows are empty.
void CraftInfoHUD::GatherRows()
{
    if (!_ingredientViews.empty())
        return;
    _ingredientViews = {ingredientViews1, ingredientViews2, ingredientViews3, ingredientViews4};
    // The row is captured by value because a strip reports just its page; the handler adds which
    // ingredient that page belongs to.
    for (int row = 0; row < static_cast<int>(_tabViews.size()) && row < ROWS_COUNT; ++row)
        if (const Ref<UI::TabView>& strip = _tabViews[row])
            strip->TabChanged.Add(this, [this, row](int page) { OnScrollValueChanged(row, page); });
}

void CraftInfoHUD::Show(const Table<Shared<engine::Sprite>>& sprites, const Table<int>& counts,
                        const Table<int>& availableCounts, const std::array<int, ROWS_COUNT>& initialIndices)
{
    SetStripsShown(true);
    GatherRows();
    for (int row = 0; row < ROWS_COUNT; ++row) {
        // A row past the recipe's last ingredient arrives with null sprites and zero counts, so it
        // yields 0 pages and its icon frames are hidden.
        const int pages = SetSprites(_ingredientViews[row], sprites[row], counts[row], availableCounts[row]);
        if (row < static_cast<int>(_tabViews.size()) && _tabViews[row])
            _tabViews[row]->Activate(initialIndices[row], pages);
    }
}

// With icons for the first two variants and null for the third, the result is 2, and the strip is
// activated with two pages. Missing views are skipped and not counted, and a list shorter than
// COLUMNS_COUNT ends the loop early.
int CraftInfoHUD::SetSprites(const std::vector<Ref<IngredientView>>& views,
                             const std::array<Shared<engine::Sprite>, COLUMNS_COUNT>& sprites,
                             const std::array<int, COLUMNS_COUNT>& counts,
                             const std::array<int, COLUMNS_COUNT>& availableCounts)
{
    int shown = 0;
    for (int variant = 0; variant < COLUMNS_COUNT && variant < static_cast<int>(views.size()); ++variant) {
        const Ref<IngredientView>& view = views[variant];
        if (!view)
            continue;
        if (view->SetSprite(sprites[variant], availableCounts[variant] >= counts[variant]))
            ++shown;
        view->SetText(counts[variant], availableCounts[variant]);
    }
    return shown;
}

void CraftInfoHUD::OnScrollValueChanged(int row, int page)
{
    OnItemChanged.Raise(row, page);
}

// ----- CraftInfoView

void CraftInfoView::Describe(engine::Type<CraftInfoView>& type)
{
    type.Field("_description", &CraftInfoView::_description)
        .Field("_params", &CraftInfoView::_params)
        .Field("_title", &CraftInfoView::_title)
        .Field("_weight", &CraftInfoView::_weight)
        .Field("_infoPanel", &CraftInfoView::_infoPanel);
}

void CraftInfoView::Observe(CraftItemBtnHUD& button)
{
    button.OnCraftItemSelected.Add(this, &CraftInfoView::OnCraftItemSelected);
}

// The parent list is preferred because this view sits among the recipe buttons, and a change in
// its height moves the buttons below it. Without such a parent it lays out just itself.
void CraftInfoView::RebuildLayout()
{
    if (!_rectTransform)
        _rectTransform = GetComponent<engine::RectTransform>();
    SceneObject* const parent = GetSceneObject().Parent();
    if (const Ref<engine::RectTransform> list = parent ? parent->GetComponent<engine::RectTransform>() : nullptr)
        engine::Layout::Rebuild(*list);
    else if (_rectTransform)
        engine::Layout::Rebuild(*_rectTransform);
}

void CraftInfoView::OnCraftItemSelected(const Shared<CraftProto>& proto, int index, bool disable)
{
    GetSceneObject().SetActive(!disable);
    // Right below the button: past it when the view sits before it, else just after it.
    const int current = GetSceneObject().SiblingIndex();
    // Taking the view out of its old place shifts later siblings down by one. View at 2, button at
    // 5: the button drops to 4 and the view lands at 5. View at 7, button at 3: nothing before the
    // button moves, so the view goes to 4.
    GetSceneObject().SetSiblingIndex(current < index ? index : index + 1);
    const Shared<ItemProto> result = proto ? proto->result.Get() : nullptr;
    // The description needs an item, not just a prototype, so one is created for display and held
    // only for the length of this call.
    const Shared<Item> item = result ? result->CreateEntity().As<Item>() : nullptr;
    if (item) {
        ShowInfo(*item);
        return;
    }
    HideInfo();
    // HideInfo returns early when the panel is already hidden, yet the view itself may have been
    // switched or moved above, so the layout is rebuilt here regardless.
    RebuildLayout();
}

void CraftInfoView::ShowInfo(const Item& item)
{
    const Shared<ItemProto> prototype = item.Prototype();
    if (!prototype)
        return;
    if (_title)
        _title->SetText(prototype->Caption());
    if (_infoPanel)
        _infoPanel->SetActive(true);
    // Both texts stay empty without a HUD; the description then still shows the prototype's own
    // text.
    std::string left;
    std::string right;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->GetItemDesc(item, left, right);
    if (_weight) {
        const int unit = prototype->Weight;
        const int total = item.TotalWeight();
        // One number is enough when the total equals the unit weight. A unit of 250 grams with a
        // total of 1000 uses the second text, with 0.25 and 1.
        _weight->SetText(unit == total
                             ? engine::Text::Format(Localization::Localize("playerinfo.itemweight"), Kilograms(unit))
                             : engine::Text::Format(Localization::Localize("playerinfo.itemweight2"), Kilograms(unit),
                                                    Kilograms(total)));
    }
    if (_description)
        _description->SetText(prototype->Description() + "\n" + left);
    if (_params)
        _params->SetText(right);
    // Comes last because the new texts can change the height of the panel.
    RebuildLayout();
}

void CraftInfoView::HideInfo()
{
    if (!_infoPanel || !_infoPanel->ActiveSelf())
        return;
    _infoPanel->SetActive(false);
    RebuildLayout();
}

// ----- CraftItemBtnHUD

void CraftItemBtnHUD::Describe(engine::Type<CraftItemBtnHUD>& type)
{
    type.Field("_animator", &CraftItemBtnHUD::_animator)
        .Field("_toggle", &CraftItemBtnHUD::_toggle)
        .Field("_label", &CraftItemBtnHUD::_label)
        .Operation("OnCraftItemSelect", &CraftItemBtnHUD::OnCraftItemSelect)
        .Operation("OnValueChanged", &CraftItemBtnHUD::OnValueChanged)
        .Operation("Deselect", &CraftItemBtnHUD::Deselect);
}

void CraftItemBtnHUD::Start()
{
    if (_toggle)
        _toggle->onValueChanged.Add(this, &CraftItemBtnHUD::OnCraftItemSelect);
}

void CraftItemBtnHUD::Init(const Shared<CraftProto>& proto, const Ref<SceneObject>& craftInfoPanel)
{
    _craftInfoPanel = craftInfoPanel;
    SetProto(proto);
}

// A null recipe, or one without a result, blanks the label. An entry with no recipe therefore
// needs SetLabel after this call, not before it.
void CraftItemBtnHUD::SetProto(const Shared<CraftProto>& proto)
{
    _proto = proto;
    const Shared<ItemProto> result = proto ? proto->result.Get() : nullptr;
    if (_label)
        _label->SetText(result ? result->Label() : "");
}

void CraftItemBtnHUD::SetLabel(const std::string& text)
{
    if (_label)
        _label->SetText(text);
}

void CraftItemBtnHUD::OnCraftItemSelect(bool select)
{
    const Ref<InventoryHUD> screen = Screen();
    // Read before the event is raised, since CraftInfoView reorders the siblings in its handler
    // and the button's index may change with that.
    const int index = GetSceneObject().SiblingIndex();
    if (!select) {
        OnCraftItemSelected.Raise(nullptr, index, true);
        if (screen) {
            screen->OnCraftItemDeselected(_proto);
            screen->ResetCraftItem();
        }
        return;
    }
    // All zero without a screen, which starts each strip at its first variant.
    std::array<int, ROWS_COUNT> initialIndices{};
    if (screen)
        initialIndices = screen->OnCraftItemSelect(_proto);
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        if (const PlayerHUD::ButtonSound* sound = hud->GetButtonSound(RecipeButtonSound))
            hud->PlayUISound(sound->m_AudioUp);
    OnCraftItemSelected.Raise(_proto, index, false);
    if (screen) {
        // The indexer lives on this stack frame; Select uses the pointer during the call and does
        // not keep it.
        const InventoryHUD::InventoryItemsIndexer indexer = screen->GetItemsIndexer(true);
        Select(&indexer, initialIndices);
    } else {
        Select(nullptr, initialIndices);
    }
}

void CraftItemBtnHUD::ClearTables()
{
    _sprites = {};
    _counts = {};
    _availableCounts = {};
}

// Without a recipe the panel falls back to its plain craft cells. A null indexer is allowed and
// makes each held count 0.
void CraftItemBtnHUD::Select(const InventoryHUD::InventoryItemsIndexer* indexer,
                             const std::array<int, ROWS_COUNT>& initialIndices)
{
    const Ref<InventoryHUD> screen = Screen();
    const Ref<CraftInfoHUD> panel = screen ? screen->GetCraftInfo() : nullptr;
    if (!_proto) {
        if (panel)
            panel->Show();
        return;
    }
    // Clearing first keeps a short recipe from showing leftovers of a longer one, since the loops
    // write only the cells that the recipe has.
    ClearTables();
    const std::vector<CraftProto::Ingredient>& ingredients = _proto->ingredients;
    // Ingredients past the fourth and variants past the third are not shown, because the tables
    // have no room for them.
    for (int row = 0; row < ROWS_COUNT && row < static_cast<int>(ingredients.size()); ++row) {
        const CraftProto::Ingredient& ingredient = ingredients[row];
        for (int column = 0; column < COLUMNS_COUNT && column < static_cast<int>(ingredient.variants.size());
             ++column) {
            const Shared<ItemProto> variant = ingredient.variants[column].Get();
            _counts[row][column] = ingredient.count;
            _sprites[row][column] = variant ? variant->Icon.Get() : nullptr;
            const Ref<InventorySlot> held = indexer && variant ? indexer->ItemByPrototype(variant.Get()) : nullptr;
            // This is the count of the one slot that the indexer returns. For 3 needed and two
            // variants, with 5 of the first held and none of the second, the row gets needed
            // counts 3, 3, 0 and held counts 5, 0, 0.
            _availableCounts[row][column] = held && held->GetItem() ? held->GetItem()->Count() : 0;
        }
    }
    if (panel)
        panel->Show(_sprites, _counts, _availableCounts, initialIndices);
    // The tables are only scratch space for the call above; emptying them drops the button's
    // references to the sprites.
    ClearTables();
}

// Leaves OnCraftItemSelected alone, so the info view neither moves nor rebuilds when just the
// counts have changed.
void CraftItemBtnHUD::InvalidateInfo(const std::array<int, ROWS_COUNT>& initialIndices)
{
    const Ref<InventoryHUD> screen = Screen();
    if (!screen) {
        Select(nullptr, initialIndices);
        return;
    }
    const InventoryHUD::InventoryItemsIndexer indexer = screen->GetItemsIndexer(true);
    Select(&indexer, initialIndices);
}

void CraftItemBtnHUD::OnValueChanged()
{
    if (_animator && _toggle)
        _animator->SetBool(IsOnParameter, _toggle->IsOn());
}

void CraftItemBtnHUD::OnSelect(engine::EventData&)
{
    // HasMoveStick is true only while a gamepad is the input device.
    if (!InputManager::HasMoveStick(InputManager::GamepadAxis::LeftStickX, InputManager::GamepadAxis::LeftStickY))
        return;
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        if (const PlayerHUD::ButtonSound* sound = hud->GetButtonSound(RecipeButtonSound))
            hud->PlayUISound(sound->m_AudioSelection);
}

void CraftItemBtnHUD::Deselect()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->HideItemSlotInfo();
}

} // namespace Zelk
