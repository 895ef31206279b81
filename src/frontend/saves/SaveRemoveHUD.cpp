/*
 * Lets the player throw a save away by dragging its icon onto a trash icon. When the pointer
 * enters a card's screenshot, the list's one delete widget is moved onto that card and shown, and
 * it is hidden on leaving unless a drag is under way. Pointer events only record where the pointer
 * is; the frame update moves the icon. On release the overlap of the two icons decides: the save
 * is removed, the widget hidden and the card's OnChanged raised, or else the icon glides home.
 */
#include "frontend/saves/SaveRemoveHUD.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "frontend/saves/SaveLoadPanel.h"
#include "frontend/saves/SaveSlotHUD.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "hud/hub/PlayerHUD.h"

#include <cmath>

namespace Zelk {

namespace {

// Lands exactly on the target once it is within one step, so the glide ends instead of swinging
// about it: from 10 to 0 by 4 goes 6, 2, 0.
float StepToward(float from, float to, float step)
{
    if (std::abs(to - from) <= step)
        return to;
    return from + (to > from ? step : -step);
}

} // namespace

void SaveRemoveHUD::Describe(engine::Type<SaveRemoveHUD>& type)
{
    type.Field("_saveIcon", &SaveRemoveHUD::_saveIcon)
        .Field("_trashIcon", &SaveRemoveHUD::_trashIcon)
        .Field("_trashSound", &SaveRemoveHUD::_trashSound)
        .Operation("OnSaveIcoPointerDown", &SaveRemoveHUD::OnSaveIcoPointerDown)
        .Operation("OnSaveIcoPointerUp", &SaveRemoveHUD::OnSaveIcoPointerUp)
        .Operation("OnSaveIcoDrag", &SaveRemoveHUD::OnSaveIcoDrag)
        .Operation("Hide", &SaveRemoveHUD::Hide);
}

void SaveRemoveHUD::Show(SaveSlotHUD& saveSlot)
{
    _saveSlot = Ref<SaveSlotHUD>(&saveSlot);
    // An empty card is remembered too, but the widget stays off for it, as there is nothing to
    // delete.
    GetSceneObject().SetActive(!saveSlot.IsEmpty());
    // Taken once: shown again while the icon still glides home, it would take a point on the way for its rest.
    if (_saveIcon && !_hasRest) {
        _restPosition = _saveIcon->AnchoredPosition();
        _hasRest = true;
    }
}

void SaveRemoveHUD::Hide()
{
    // The icon is put back at once, not left to glide, so the next Show finds it at rest and at
    // normal size.
    if (_saveIcon && _hasRest) {
        _saveIcon->SetAnchoredPosition(_restPosition);
        _saveIcon->GetTransform().SetLocalScale(Vector3{1});
    }
    _dragging = false;
    _pointer = nullptr;
    if (GetSceneObject().ActiveSelf())
        GetSceneObject().SetActive(false);
}

void SaveRemoveHUD::Remove(int slotID)
{
    try {
        // A failed removal is logged and not passed on, so the caller still hides the widget and
        // tells the list to look again.
        SaveLoad::SaveGameLogic::RemoveSave(slotID);
    } catch (const engine::FileError& error) {
        engine::Log::Error("Cannot remove the save of slot {}: {}", slotID, error.what());
    }
}

bool SaveRemoveHUD::CanDeleteSave() const
{
    return _saveSlot && !_saveSlot->IsEmpty();
}

void SaveRemoveHUD::OnSaveIcoPointerDown(const Ref<engine::EventData>& event)
{
    // An event of another kind casts to null; PointerInParent then has no point and the icon stays
    // where it is.
    _pointer = Ref<engine::PointerEventData>(dynamic_cast<engine::PointerEventData*>(event.Get()));
    _dragging = true;
    // The starting point makes the first move a difference, so the icon keeps its offset from the
    // pointer instead of jumping under it.
    if (const std::optional<Vector2> point = PointerInParent())
        _lastPointer = *point;
}

void SaveRemoveHUD::OnSaveIcoDrag(const Ref<engine::EventData>& event)
{
    if (_dragging && event)
        _pointer = Ref<engine::PointerEventData>(dynamic_cast<engine::PointerEventData*>(event.Get()));
}

void SaveRemoveHUD::OnSaveIcoPointerUp(const Ref<engine::EventData>&)
{
    _dragging = false;
    _pointer = nullptr;
    // Tested before Hide, which moves the icon home and would undo the overlap.
    if (!_saveIcon || !_trashIcon || !RectOverlapRect(*_saveIcon, *_trashIcon) || !CanDeleteSave())
        return;
    // A reference of its own keeps the card at hand for the last line, whatever _saveSlot points
    // to by then.
    const Ref<SaveSlotHUD> slot = _saveSlot;
    Remove(slot->GetSlotID());
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(_trashSound);
    Hide();
    slot->OnChanged.Raise();
}

bool SaveRemoveHUD::RectOverlapRect(engine::RectTransform& a, engine::RectTransform& b)
{
    const Vector2 centreA = a.AnchoredPosition();
    const Vector2 centreB = b.AnchoredPosition();
    // Sizes 40 and 60 wide give a half of 50: centres 49 apart overlap, while 50 apart only touch
    // and do not count. Both icons need the same parent and anchors for their positions to
    // compare.
    const Vector2 half = (a.Size() + b.Size()) * 0.5f;
    return std::abs(centreA.x - centreB.x) < half.x && std::abs(centreA.y - centreB.y) < half.y;
}

std::optional<Vector2> SaveRemoveHUD::PointerInParent() const
{
    if (!_pointer || !_saveIcon)
        return std::nullopt;
    engine::RectTransform* parent = _saveIcon->ParentRect();
    if (!parent)
        return std::nullopt;
    // Converted into the parent's space, the one the icon's anchored position is in, so that
    // differences can be added to it directly.
    return parent->ScreenToLocal(_pointer->position);
}

void SaveRemoveHUD::Update()
{
    if (!_saveIcon)
        return;
    if (_dragging) {
        if (const std::optional<Vector2> point = PointerInParent()) {
            _saveIcon->SetAnchoredPosition(_saveIcon->AnchoredPosition() + (*point - _lastPointer));
            _lastPointer = *point;
        }
        _saveIcon->GetTransform().SetLocalScale(Vector3{DragScale});
        return;
    }
    // Unscaled time keeps the glide going while the game's time stands still. A frame of 0.02 s
    // gives a step of 2 units on each axis, so an icon at (30, 10) from home is level after 0.1 s
    // and home after 0.3 s.
    const float step = ReturnSpeed * engine::Time::UnscaledDeltaTime();
    const Vector2 at = _saveIcon->AnchoredPosition();
    if (_hasRest && at != _restPosition)
        _saveIcon->SetAnchoredPosition(
            Vector2{StepToward(at.x, _restPosition.x, step), StepToward(at.y, _restPosition.y, step)});
    _saveIcon->GetTransform().SetLocalScale(Vector3{1});
}

void SaveMonitorHUD::Describe(engine::Type<SaveMonitorHUD>&) {}

Ref<SaveRemoveHUD> SaveMonitorHUD::Widget() const
{
    const Ref<SaveLoadPanel> panel = GetComponentInParent<SaveLoadPanel>();
    return panel ? panel->RemoveWidget() : nullptr;
}

void SaveMonitorHUD::OnPointerEnter(engine::PointerEventData&)
{
    const Ref<SaveRemoveHUD> widget = Widget();
    const Ref<SaveSlotHUD> card = GetComponentInParent<SaveSlotHUD>();
    if (!widget || !card)
        return;
    // The widget becomes a child of the screenshot and is then set to its anchor point, wherever
    // the last card had left it.
    widget->GetSceneObject().SetParent(Ref<SceneObject>(&GetSceneObject()), engine::Keep::LocalPlacement);
    engine::RectTransform::Of(widget->GetSceneObject()).SetAnchoredPosition(Vector2{0, 0});
    widget->Show(*card);
}

void SaveMonitorHUD::OnPointerExit(engine::PointerEventData&)
{
    const Ref<SaveRemoveHUD> widget = Widget();
    // The drag of the icon leaves the screenshot; the widget stays until the icon is let go.
    if (widget && !widget->IsDragging())
        widget->Hide();
}

} // namespace Zelk
