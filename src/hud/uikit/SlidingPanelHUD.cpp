/*
 * Slides a panel along x with a tween and, when asked to, holds the HUD's blur and top canvas
 * while it is open. `Show` takes the hold and `OnDisable` gives it back, with `_holdsCanvas`
 * keeping the two paired. `Hide` only moves the panel, so the hold lasts until the object is
 * disabled.
 */
#include "hud/uikit/SlidingPanelHUD.h"

#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/Game.h"
#include "hud/hub/CanvasesStackedSwitcher.h"
#include "hud/hub/PlayerHUD.h"

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

} // namespace

void SlidingPanelHUD::Describe(engine::Type<SlidingPanelHUD>& type)
{
    type.Field("menuPanel", &SlidingPanelHUD::menuPanel)
        .Field("_showBlur", &SlidingPanelHUD::_showBlur)
        .Operation("Show", &SlidingPanelHUD::Show)
        .Operation("Close", &SlidingPanelHUD::Close);
}

engine::RectTransform* SlidingPanelHUD::Panel() const
{
    return menuPanel ? menuPanel->GetComponent<engine::RectTransform>().Get() : nullptr;
}

void SlidingPanelHUD::Start()
{
    AdjustWidthToSafeArea();
}

// Adds to the current width, position and padding, so a second call would widen the panel again;
// `Start` is its one caller here.
void SlidingPanelHUD::AdjustWidthToSafeArea()
{
    engine::RectTransform* panel = Panel();
    const engine::Canvas* canvas = engine::Canvas::RootOf(GetSceneObject());
    // The scale is a divisor below, so zero or less ends the adjustment.
    if (!panel || !canvas || canvas->ScaleFactor() <= 0)
        return;
    // Converts screen pixels to canvas units: an inset of 90 at scale 1.5 gives 60, so the panel
    // grows by 60 and moves 60 to the left.
    const float reach = engine::Screen::SafeArea().x / canvas->ScaleFactor();
    if (reach <= 0)
        return;
    panel->SetSizeDelta(panel->SizeDelta() + Vector2(reach, 0));
    panel->SetAnchoredPosition(panel->AnchoredPosition() - Vector2(reach, 0));
    // Only the backing reaches under the cut-out: what the panel lays out keeps its place beside it.
    if (const Ref<engine::LayoutGroup> layout = menuPanel->GetComponent<engine::LayoutGroup>()) {
        engine::Padding padding = layout->GetPadding();
        padding.left += reach;
        layout->SetPadding(padding);
    }
}

void SlidingPanelHUD::SlideTo(float x, const Action<>& done)
{
    engine::RectTransform* panel = Panel();
    if (!panel) {
        // With nothing to move, the callback runs at once, so a caller waiting for the end of the
        // slide still goes on.
        if (done)
            done();
        return;
    }
    // Stops the earlier slide first; otherwise two tweens would both write x. The new one starts
    // from wherever the panel is now.
    _slide.Kill();
    // The menu slides while the game is paused.
    _slide = engine::Tween::Start(this, panel->AnchoredPosition().x, x, SlideSeconds, [this](float at) {
                 // The panel is looked up at each step, as it may be gone before the slide ends.
                 // Only x is driven; y keeps its current value.
                 if (engine::RectTransform* moved = Panel())
                     moved->SetAnchoredPosition({at, moved->AnchoredPosition().y});
             }).Unscaled();
    if (done)
        _slide.OnComplete(done);
}

void SlidingPanelHUD::Show()
{
    SlideTo(0, {});
    if (!_showBlur || _holdsCanvas)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        return;
    // Set only once a HUD is found, so a `Show` without one can take the hold later.
    _holdsCanvas = true;
    hud->SetBlur(true, {this, &SlidingPanelHUD::Close}, true);
    hud->GetCanvasesStackedSwitcher().Push(CanvasKind::UITop);
}

void SlidingPanelHUD::Hide(const Action<>& closedAction)
{
    engine::RectTransform* panel = Panel();
    // Ends one panel width to the left: a panel 400 wide goes to -400.
    SlideTo(panel ? -panel->Width() : 0, closedAction);
}

void SlidingPanelHUD::OnDisable()
{
    _slide.Kill();
    if (!_holdsCanvas)
        return;
    _holdsCanvas = false;
    // Undoes `Show` in reverse order, canvas first and then blur. If the HUD is already gone,
    // clearing the flag is all that is left to do.
    if (const Ref<PlayerHUD> hud = Game::WorldHUD()) {
        hud->GetCanvasesStackedSwitcher().Pop(CanvasKind::UITop);
        hud->SetBlur(false, {}, true);
    }
}

void SlidingPanelHUD::Close()
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->CloseMenu();
}

} // namespace Zelk
