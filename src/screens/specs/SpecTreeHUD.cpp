/*
 * Builds the mouse and gamepad perk window: one node for each item in the tree of the character
 * chosen in the selector, each with a line to its parent. A click moves points through `SpecRules`
 * at once, but the learning effects wait until the node is disabled, and up to then the purchase
 * can be taken back. Each node rereads the character every frame, which is how a purchase in one
 * node unlocks its children. The gamepad selector drives the same click and description methods,
 * and the two labels poll the points.
 */
#include "screens/specs/SpecTreeHUD.h"

#include "combat/input/InputManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "rules/character/Character.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/StatInfoHUD.h"
#include "screens/specs/SpecRules.h"

namespace Zelk {

namespace {

using SpecItem = SpecTreeView::SpecItem;

// The name is lowercased to form the key, so `SP_Doc` gives "perks.sp_doc"; `ShowInfo` adds
// "_info" for the longer text.
std::string PerkKey(Perk perk)
{
    return "perks." + engine::Text::ToLower(engine::EnumName(perk));
}

Shared<Character> SpecRecordOf(const Ref<CharacterComponent>& character)
{
    return character ? character->GetCharacter() : nullptr;
}

void SetColor(const Ref<engine::Image>& image, const Color& color)
{
    if (image)
        image->SetColor(color);
}

void ShowNumber(const Ref<engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

// `colorActive`, `colorOpen` and `colorBlock` paint the line for a held perk, a held parent and
// neither. The other two tint the button: `colorEnable`, almost transparent, for a held perk and
// `colorDisable`, opaque white, for one not held.
const Color SpecHUD::colorOpen{0.5f, 0.5f, 0.5f, 1};
const Color SpecHUD::colorActive{0, 1, 0, 1};
const Color SpecHUD::colorBlock{0, 0, 0, 1};
const Color SpecHUD::colorDisable{1, 1, 1, 1};
const Color SpecHUD::colorEnable{1, 1, 1, 0.01f};

// The window.

void SpecTreeHUD::Describe(engine::Type<SpecTreeHUD>& type)
{
    type.Field("_specForm", &SpecTreeHUD::_specForm)
        .Field("_menuForm", &SpecTreeHUD::_menuForm)
        .Field("_specTemplate", &SpecTreeHUD::_specTemplate)
        .Field("_info", &SpecTreeHUD::_info)
        .Field("_soundOpen", &SpecTreeHUD::_soundOpen)
        .Field("_soundClose", &SpecTreeHUD::_soundClose)
        .Operation("Close", &SpecTreeHUD::Close)
        .Operation("Invalidate", &SpecTreeHUD::Invalidate);
}

void SpecTreeHUD::OnEnable()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_soundOpen);
    Invalidate();
}

// Rebuilds everything from the selector's current character. The old nodes go first, so a
// character without a tree leaves the window empty instead of showing the previous one's perks.
void SpecTreeHUD::Invalidate()
{
    DestroyNodes();
    const Ref<CharacterComponent> shown = CharacterSelectorHUD::GetCurrent();
    const Shared<SpecTreeView> tree = SpecRules::TreeOf(shown.Get());
    if (!tree || !_specTemplate)
        return;
    // The perks held from before are made good first, so that what is bought here is not counted a second time when
    // the touch screen shows the character.
    if (const Shared<Character> record = SpecRecordOf(shown))
        SpecRules::CompensatePerks(*record);
    for (const SpecItem& item : tree->specs) {
        const Ref<SpecHUD> node = engine::Instantiate(*_specTemplate, &GetSceneObject());
        if (!node)
            continue;
        // Scale and active flag are set here so that a node does not depend on how the template
        // was left.
        node->GetSceneObject().GetTransform().SetLocalScale(Vector3(1));
        node->GetSceneObject().SetActive(true);
        // The two item pointers point into the tree and are used only during `Init`; the node
        // keeps the tree itself.
        node->Init(_info, tree, &item, tree->GetSpecItem(item.parentPerk));
    }
}

void SpecTreeHUD::Close()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_soundClose);
    // The description is shared by all nodes, and a node destroyed under the pointer may get no
    // exit event to hide it.
    if (_info)
        _info->Hide();
    DestroyNodes();
    if (_specForm)
        _specForm->SetActive(false);
    if (_menuForm)
        _menuForm->SetActive(true);
}

bool SpecTreeHUD::IsOpen() const
{
    return _specForm && _specForm->ActiveInHierarchy();
}

Shared<SpecTreeView> SpecTreeHUD::GetTreeView() const
{
    return SpecRules::TreeOf(CharacterSelectorHUD::GetCurrent().Get());
}

const SpecTreeView::SpecItem* SpecTreeHUD::GetSpecItem(Perk perk) const
{
    const Shared<SpecTreeView> tree = GetTreeView();
    return tree ? tree->GetSpecItem(perk) : nullptr;
}

void SpecTreeHUD::DestroyNodes()
{
    // Clears every child of this object, so nothing that must survive a rebuild can be placed
    // under it.
    GameUtils::DestroyChildren(GetSceneObject().GetTransform());
}

// A node.

void SpecHUD::Describe(engine::Type<SpecHUD>& type)
{
    type.Field("_info", &SpecHUD::_info)
        .Field("_image", &SpecHUD::_image)
        .Field("_blocker", &SpecHUD::_blocker)
        .Field("_line", &SpecHUD::_line)
        .Field("_test", &SpecHUD::_test)
        .Field("_lineImage", &SpecHUD::_lineImage)
        .Field("_lineDot", &SpecHUD::_lineDot)
        .Field("_button", &SpecHUD::_button)
        .Field("_soundBuy", &SpecHUD::_soundBuy)
        .Field("_soundSell", &SpecHUD::_soundSell)
        .Field("_soundBlock", &SpecHUD::_soundBlock)
        .Operation("OnClickSpec", &SpecHUD::OnClickSpec)
        .Operation("ShowInfo", &SpecHUD::ShowInfo)
        .Operation("HideInfo", &SpecHUD::HideInfo);
}

Vector3 SpecHUD::GetSlotPosition(const SpecTreeView::SpecItem* item)
{
    // A missing item sits at the origin, which lets `Init` pass the absent parent of a root
    // without a test of its own.
    if (!item)
        return Vector3(0);
    return {static_cast<float>(item->x) * SlotSpacing, static_cast<float>(item->y) * SlotSpacing, 0};
}

void SpecHUD::Init(const Ref<StatInfoHUD>& info, const Shared<SpecTreeView>& treeView,
                   const SpecTreeView::SpecItem* view, const SpecTreeView::SpecItem* parentView)
{
    _info = info;
    _treeView = treeView;
    // The character is fixed here, so if the selector moves on, clicks and the effects applied in
    // `OnDisable` still go to the one this node was built for.
    _character = CharacterSelectorHUD::GetCurrent();
    _perkType = view ? view->perk : Perk::None;
    const std::string name(engine::EnumName(_perkType));
    GetSceneObject().SetName(name);
    if (_test)
        _test->SetText(name);
    if (_image && view)
        _image->SetSprite(view->icon);
    const Vector3 position = GetSlotPosition(view);
    if (const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(Vector2(position.x, position.y));
    else
        GetSceneObject().GetTransform().SetLocalPosition(position);
    PlaceLine(position, GetSlotPosition(parentView));
    // A root hangs from nothing; a line to the tree's origin would only cross the other roots.
    if (_line)
        _line->GetSceneObject().SetActive(parentView != nullptr);
    if (parentView)
        _parentPerkType = parentView->perk;
    // A perk already held when the node is built is final: it cannot be sold here, and its effects
    // are not applied again on disable. This has to follow the setting of the character and the
    // perk, which `Holds` depends on.
    _aware = Holds(_perkType);
    Invalidate();
}

// Turns the line to lie along the way from the parent and centres it between the two. For a node
// 100 units above its parent the direction is (0, 1) and the centre lies at (0, -50) from the
// node. The height is added to what the line already has, so this is meant to run once for each
// node.
void SpecHUD::PlaceLine(const Vector3& position, const Vector3& parentPosition)
{
    if (!_line)
        return;
    const Vector3 d = position - parentPosition;
    const float length = engine::Magnitude(d);
    // Two items on the same place give length 0; pointing up avoids the division by zero.
    const Vector3 direction = length > 0 ? d / length : Vector3(0, 1, 0);
    _line->GetTransform().SetLocalRotation(engine::FromToRotation(Vector3(0, 1, 0), direction));
    const Vector3 middle = -direction * (length / 2);
    _line->SetAnchoredPosition(Vector2(middle.x, middle.y));
    const Vector2 size = _line->SizeDelta();
    _line->SetSizeDelta(Vector2(size.x, size.y + length / 2));
}

bool SpecHUD::Holds(Perk perk) const
{
    const Shared<Character> record = SpecRecordOf(_character);
    return record && record->HasPerk(perk);
}

bool SpecHUD::HasHookup() const
{
    if (!_treeView)
        return false;
    for (const SpecItem& item : _treeView->specs) {
        // Direct children are enough: a deeper perk needs its own parent held, so its branch shows
        // up here through the child.
        if (item.parentPerk == _perkType && Holds(item.perk))
            return true;
    }
    return false;
}

void SpecHUD::Update()
{
    Invalidate();
}

void SpecHUD::Invalidate()
{
    _active = Holds(_perkType);
    // A root skips this, so its `_activeParent` keeps the value it had at the start.
    if (_parentPerkType != Perk::None)
        _activeParent = Holds(_parentPerkType);
    const Color& lineColor = _active ? colorActive : (_activeParent ? colorOpen : colorBlock);
    SetColor(_lineImage, lineColor);
    SetColor(_lineDot, lineColor);
    if (_blocker)
        _blocker->SetActive(!_active && !_activeParent);
    if (_button) {
        // The button answers only to keyboard and mouse. A gamepad reaches `OnClickSpec` through
        // `SpecItemConsoleSelector` instead, past this flag, which is why that method repeats the
        // checks on `_aware` and the parent.
        _button->SetInteractable(_activeParent && !_aware && InputManager::inputType == InputType::KeyMouse);
        engine::ColorBlock colors = _button->Colors();
        colors.normal = _active ? colorEnable : colorDisable;
        // A button that cannot be pressed keeps the normal tint, so colour tells only whether the
        // perk is held.
        colors.disabled = colors.normal;
        _button->SetColors(colors);
    }
}

// Toggles the perk: one bought since the node was built is sold, one not held is bought. Two
// purchases from level 1 cost 1 and 2 points, and selling both returns 2 and then 1, in whichever
// order the perks go.
void SpecHUD::OnClickSpec()
{
    const Shared<Character> record = SpecRecordOf(_character);
    if (_aware || !record)
        return;
    if (!_activeParent) {
        PlaySound(_soundBlock);
        return;
    }
    CharacterProtoStats& points = record->ProtoStats();
    if (_active) {
        // A perk with a held child stays, since selling it would leave the child without the
        // parent it requires.
        if (HasHookup())
            return;
        SpecRules::Sell(points, _perkType);
        _active = false;
        PlaySound(_soundSell);
        return;
    }
    if (points.FreeSpecPointsObservable.Value() < points.SpecLevelObservable.Value()) {
        PlaySound(_soundBlock);
        return;
    }
    SpecRules::Buy(points, _perkType);
    // Set at once rather than at the next `Update`, so a description shown or a disable in the
    // same frame already sees the purchase.
    _active = true;
    PlaySound(_soundBuy);
}

void SpecHUD::ApplySpecPerk(Perk perk)
{
    if (const Shared<Character> record = SpecRecordOf(_character))
        SpecRules::ApplySpecPerk(*record, perk);
    // From here the perk is settled: it can no longer be sold, and disabling the node again does
    // not repeat the effects.
    _aware = true;
}

// The effects wait for this point because `Sell` returns points only and would not take back skill
// bonuses or keywords.
void SpecHUD::OnDisable()
{
    if (_active && !_aware)
        ApplySpecPerk(_perkType);
}

void SpecHUD::ShowInfo()
{
    if (!_info)
        return;
    const Shared<Character> record = SpecRecordOf(_character);
    const std::string key = PerkKey(_perkType);
    std::string status;
    if (_active)
        status = Localization::Localize("spec.status_active");
    else if (record &&
             record->ProtoStats().FreeSpecPointsObservable.Value() < record->ProtoStats().SpecLevelObservable.Value())
        status = Localization::Localize("spec.status_not_enough");
    else
        status = Localization::Localize("spec.status_open");
    // Replaces whichever status was chosen above, so a locked perk names the parent it needs even
    // when points are short as well.
    if (!_activeParent)
        status = engine::Text::Format(Localization::Localize("spec.status_block"),
                                      Localization::Localize(PerkKey(_parentPerkType)));
    const std::string text = "<b>" + Localization::Localize(key) + "</b> - <color=#C8C8C8FF>" +
                             Localization::Localize(key + "_info") + "</color>" + "\n\n" +
                             engine::Text::Format(Localization::Localize("spec.status"), status);
    float offsetY = 0;
    if (const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>())
        offsetY = -rect->GetRect().y;
    // The offset is the negated lower coordinate of the node's rectangle: a `y` of -30 gives 30. A
    // node without a rectangle uses 0.
    _info->Show(GetSceneObject().GetTransform().Position(), 0, offsetY, text, "");
}

void SpecHUD::HideInfo()
{
    if (_info)
        _info->Hide();
}

void SpecHUD::OnPointerEnter(engine::PointerEventData&)
{
    ShowInfo();
}

void SpecHUD::OnPointerExit(engine::PointerEventData&)
{
    HideInfo();
}

void SpecHUD::PlaySound(const AudioClipRef& clip) const
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(clip);
}

// The gamepad and the labels.

void SpecItemConsoleSelector::Describe(engine::Type<SpecItemConsoleSelector>& type)
{
    type.Field("spec", &SpecItemConsoleSelector::spec).Operation("OnClick", &SpecItemConsoleSelector::OnClick);
}

void SpecItemConsoleSelector::OnClick()
{
    if (spec)
        spec->OnClickSpec();
}

void SpecItemConsoleSelector::Update()
{
    // Repeated every frame while this object is selected, so the status text follows a purchase or
    // sale made with the gamepad.
    if (spec && engine::EventSystem::Selected() == &GetSceneObject())
        spec->ShowInfo();
}

void SpecFreePointsHUD::Describe(engine::Type<SpecFreePointsHUD>& type)
{
    type.Field("textValue", &SpecFreePointsHUD::textValue);
}

void SpecFreePointsHUD::Update()
{
    // Without a character the label keeps its last number.
    if (const Shared<Character> record = SpecRecordOf(CharacterSelectorHUD::GetCurrent()))
        ShowNumber(textValue, std::to_string(record->ProtoStats().FreeSpecPointsObservable.Value()));
}

void SpecLevelFreePointsHUD::Describe(engine::Type<SpecLevelFreePointsHUD>& type)
{
    type.Field("textValue", &SpecLevelFreePointsHUD::textValue);
}

void SpecLevelFreePointsHUD::Update()
{
    const Shared<Character> record = SpecRecordOf(CharacterSelectorHUD::GetCurrent());
    if (!record)
        return;
    const CharacterProtoStats& points = record->ProtoStats();
    // Two lines in one label, free points above the level: 5 points at level 3 read "5", then "3".
    ShowNumber(textValue, std::to_string(points.FreeSpecPointsObservable.Value()) + "\n" +
                              std::to_string(points.SpecLevelObservable.Value()));
}

} // namespace Zelk
