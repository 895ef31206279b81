/*
 * Keeps a pool of labels over the highlighted items and turns presses on them into actions of the
 * player's control. Each frame `HighlightedView` deals its labels out to the items in list order,
 * making more when they run short and disabling the surplus. A label places itself over its item,
 * and passes the item on when pressed, when released early, or when held long enough to open the
 * context menu.
 */
#include "hud/overlays/HighlightedView.h"

#include "combat/control/PlayerControl.h"
#include "combat/overlays/PlayerSelection.h"
#include "engine/core/Type.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/entities/Entity.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/CanvasHelper.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/uikit/LocText.h"
#include "rules/items/ItemComponents.h"

namespace Zelk {

namespace {

Ref<PlayerControl> PlayerOfGame()
{
    const Ref<Game>& game = Game::World();
    return game ? game->Player() : nullptr;
}

/// A thing that casts no shadow is hidden from the player, and gets no label.
bool CastsNoShadow(const EntityComponent& entity)
{
    // One enabled renderer that casts no shadow is enough to hide the whole thing. Disabled
    // renderers do not count, and a thing without renderers keeps its label.
    for (const Ref<engine::Renderer>& renderer : entity.GetSceneObject().GetComponentsInChildren<engine::Renderer>())
        if (renderer->Enabled() && renderer->ShadowCasting() == engine::ShadowCastingMode::Off)
            return true;
    return false;
}

// Falls back to the general loot caption when the entity has no record, no prototype or no
// localization key.
std::string LabelName(const EntityComponent& entity)
{
    const Shared<Entity>& record = entity.GetEntity();
    const Shared<EntityProto> prototype = record ? record->Prototype() : nullptr;
    if (!prototype || prototype->m_Localization.empty())
        return Localization::Localize("bartermenu.loot");
    return prototype->Caption();
}

} // namespace

void HighlightedView::Describe(engine::Type<HighlightedView>& type)
{
    type.Field("_template", &HighlightedView::_template);
}

void HighlightedView::Update()
{
    const Ref<PlayerControl> control = PlayerOfGame();
    // A lasting empty list for the reference below to bind to when there is no control or
    // selection, so the rest of the method needs no null case.
    static const std::vector<Ref<EntityComponent>> none;
    const std::vector<Ref<EntityComponent>>& highlighted =
        control && control->Selection() ? control->Selection()->GetHighlights() : none;
    // The first empty frame still runs to the end, since the labels of the frame before must be
    // disabled; only the empty frames after it stop here.
    if (_wasZero && highlighted.empty())
        return;
    // Taken before the loop adds labels. Labels made in this frame are in use, so only the older
    // ones can be left over: with 5 labels and 3 items, labels 3 and 4 are disabled.
    const std::size_t before = _items.size();
    std::size_t found = 0;
    for (const Ref<EntityComponent>& entity : highlighted) {
        if (!entity || !dynamic_cast<ItemComponent*>(entity.Get()))
            continue;
        if (_items.size() < found + 1) {
            if (!_template)
                break;
            const Ref<HighlightedObjectView> label =
                engine::Instantiate(*_template, Ref<SceneObject>(&GetSceneObject()));
            if (!label)
                break;
            label->GetTransform().SetLocalScale(Vector3{1});
            _items.push_back(label);
        }
        const Ref<HighlightedObjectView>& label = _items[found];
        // Must come before `SetTarget`: enabling finds the canvas that it needs, and `SetTarget`
        // may switch the label off again for an item that should have none.
        label->GetSceneObject().SetActive(true);
        label->SetTarget(*entity);
        ++found;
    }
    _wasZero = found == 0;
    for (std::size_t i = found; i < before; ++i)
        if (_items[i])
            _items[i]->Disable();
}

void HighlightedView::OnDisable()
{
    for (const Ref<HighlightedObjectView>& label : _items)
        if (label)
            label->Disable();
    // All labels are now hidden, so the next `Update` with nothing highlighted can stop early.
    _wasZero = true;
}

void HighlightedObjectView::Describe(engine::Type<HighlightedObjectView>& type)
{
    type.Field("_text", &HighlightedObjectView::_text).Field("_selected", &HighlightedObjectView::_selected);
}

void HighlightedObjectView::OnEnable()
{
    _rt = Ref<engine::RectTransform>(&engine::RectTransform::Of(GetSceneObject()));
    // Looked up on each enabling, so a label moved under another canvas in the meantime finds the
    // right one.
    _canvas = GetComponentInParent<engine::Canvas>();
}

void HighlightedObjectView::SetTarget(EntityComponent& entity)
{
    if (CastsNoShadow(entity)) {
        GetSceneObject().SetActive(false);
        return;
    }
    _target = Ref<Transform>(&entity.GetTransform());
    if (!_canvas || !_target) {
        GetSceneObject().SetActive(false);
        return;
    }
    _entityComponent = Ref<EntityComponent>(&entity);
    if (_text)
        _text->SetTextValues({LabelName(entity)});
    // Worked out again with every call, and the view calls this each frame, so the label follows
    // both the item and the camera. A canvas point of (300, 200) puts the label at (300, 280).
    const Vector2 point = UI::Utils::CanvasHelper::WorldToCanvas(*_canvas, _target->Position(), nullptr);
    if (_rt)
        _rt->SetAnchoredPosition(point + _shift);
}

void HighlightedObjectView::Disable()
{
    // A label can be disabled while pressed, so the pressed look is cleared before the label goes
    // back to the pool.
    _selected.Raise(false);
    GetSceneObject().SetActive(false);
    _target = nullptr;
    _entityComponent = nullptr;
}

void HighlightedObjectView::OnPointerDown(engine::PointerEventData&)
{
    // Ends an earlier wait first, so that two presses never leave two waits running.
    StopWaiting();
    _pressWaiter = StartRoutine(WaitForHold());
    _selected.Raise(true);
    HandOver();
}

void HighlightedObjectView::OnPointerUp(engine::PointerEventData&)
{
    // Still waiting means that the finger rose before the hold was complete, and the item is
    // handed over a second time, after the press. Once the hold has opened the menu or the finger
    // has slid off, the release hands over nothing.
    if (_pressWaiter.IsRunning()) {
        StopWaiting();
        HandOver();
    }
    _selected.Raise(false);
}

void HighlightedObjectView::OnPointerExit(engine::PointerEventData&)
{
    StopWaiting();
    _selected.Raise(false);
}

engine::Routine HighlightedObjectView::WaitForHold()
{
    co_await engine::Seconds(PressSeconds);
    // Cleared before anything else, so that the release after a full hold is not taken for a short
    // tap.
    _pressWaiter = {};
    _selected.Raise(false);
    // The label may have been disabled during the wait, which clears its item.
    if (!_entityComponent)
        co_return;
    // The menu opens for whatever the player's control armed last, so the item goes to the control
    // first.
    HandOver();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->ContextMenu())
        hud->ContextMenu()->ShowForce();
}

void HighlightedObjectView::StopWaiting()
{
    _pressWaiter.Stop();
    _pressWaiter = {};
}

void HighlightedObjectView::HandOver() const
{
    const Ref<PlayerControl> control = PlayerOfGame();
    if (control && _entityComponent)
        control->ProcessEntityComponent(*_entityComponent);
}

void HighlightToggle::Describe(engine::Type<HighlightToggle>& type)
{
    type.Operation("OnToggleChanged", &HighlightToggle::OnToggleChanged);
}

void HighlightToggle::OnToggleChanged(bool on)
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->SetHighlightLoot(on);
}

} // namespace Zelk
