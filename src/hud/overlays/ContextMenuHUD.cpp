/*
 * Runs a menu in two stages. `Show` arms it with a position, a handler and a preselected entry
 * while the entries stay hidden; a tap, a long press or `ShowForce` then opens it through
 * `DoShow`. Once it is open, `Choose` records an entry, and a tap or the end of the press hands it
 * to the handler and closes the menu. A tap with `showOnClick` off, or `Confirm`, runs the
 * preselected entry without opening. `selected` holds the preselection before opening and the
 * choice after it, so it must be read together with `_shown`.
 */
#include "hud/overlays/ContextMenuHUD.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/GesturesHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/input/gestures/PressGestures.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/MenuButtons.h"

namespace Zelk {

using UI::Utils::GesturesHelper;

void ContextMenuHUD::Describe(engine::Type<ContextMenuHUD>& type)
{
    type.Field("elements", &ContextMenuHUD::elements)
        .Field("m_SoundShown", &ContextMenuHUD::m_SoundShown)
        .Field("_menuCanvas", &ContextMenuHUD::_menuCanvas)
        .Operation("ShowForce", &ContextMenuHUD::ShowForce)
        .Operation("Confirm", &ContextMenuHUD::Confirm)
        .Operation("Hide", &ContextMenuHUD::Hide);
}

void ContextMenuHUD::Show(const Vector3& position, const OnChoiceHandler& handler, MenuType mask, MenuType select,
                          bool showOnClick)
{
    InitGestures();
    CollectButtons();
    if (elements)
        elements->SetActive(false);
    onChoiceHandler = handler;
    selected = select;
    // Kept apart because `selected` is cleared on the way; `Hide` and `Confirm` go back to this
    // one.
    firstSelected = select;
    _cachedPosition = position;
    // A button shows only if all its flags are in the mask. With flags 1 and 4 against a mask of 1
    // and 2, the 4 is left over and the button is hidden.
    for (const Ref<UMenuBtnHUD>& button : _buttons)
        if (button)
            button->GetSceneObject().SetActive((button->menuType & ~mask) == MenuType::None);
    _showOnClick = showOnClick;
}

void ContextMenuHUD::ShowForce()
{
    DoShow();
}

void ContextMenuHUD::Hide()
{
    // Only an open menu has a canvas to close and camera gestures to give back. The reset below
    // also runs for a menu that was armed but not opened.
    if (_shown) {
        GetSceneObject().SetActive(false);
        _shown = false;
        SetCameraGestures(true);
        if (_menuCanvas)
            _menuCanvas->SetEnabled(false);
    }
    // A tap on the automatically selected object acts on it again without a new arming.
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> control = game ? game->Player() : nullptr;
    selected = control && control->autoSelection ? firstSelected : MenuType::None;
    // With this off, a tap on an entry still armed runs it at once instead of opening the menu.
    _showOnClick = false;
}

// Drops the preselection of a menu that is not open yet; once it is open, the choice made in it
// stays.
void ContextMenuHUD::Cancel()
{
    if (!_shown)
        selected = MenuType::None;
}

void ContextMenuHUD::Choose(MenuType type, const Ref<engine::Component>&)
{
    selected = type;
}

void ContextMenuHUD::OnDestroy()
{
    // The tap list and the recognisers outlive the menu: nothing may reach it once it has gone.
    if (_gesturesInited) {
        GesturesHelper::RemoveTapListener({this, &ContextMenuHUD::OnTap});
        GesturesHelper::ResetGesture(_longPressGesture, false);
    }
    _gesturesInited = false;
}

void ContextMenuHUD::InitGestures()
{
    // Without this check each `Show` would add the tap listener once more.
    if (_gesturesInited)
        return;
    GesturesHelper::CreateLongPressGestureIfNull(_longPressGesture, {this, &ContextMenuHUD::OnLongPress}, nullptr, true,
                                                 false);
    GesturesHelper::AddTapListener({this, &ContextMenuHUD::OnTap}, true);
    _gesturesInited = true;
}

void ContextMenuHUD::CollectButtons()
{
    // Sets the flag and tests its old value in one step, so the buttons are gathered once.
    // Inactive ones are included, since the mask may turn them on later.
    if (std::exchange(_buttonsCollected, true))
        return;
    _buttons = GetSceneObject().GetComponentsInChildren<UMenuBtnHUD>(engine::Search::IncludeInactive);
}

void ContextMenuHUD::DoShow()
{
    // Does nothing when the menu is already open or no entry is armed, so even `ShowForce` needs a
    // `Show` with a preselection before it.
    if (_shown || selected == MenuType::None)
        return;
    LookAtLast();
    // Keeps the camera from following the finger that is choosing an entry; `Hide` turns its
    // gestures on again.
    SetCameraGestures(false);
    GetSceneObject().SetActive(true);
    if (_menuCanvas)
        _menuCanvas->SetEnabled(true);
    // The point is on the screen, and a screen canvas measures the world in pixels.
    GetTransform().SetPosition({_cachedPosition.x, _cachedPosition.y, 0});
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayUISound(m_SoundShown);
    // From here the finger chooses.
    selected = MenuType::None;
    if (elements)
        elements->SetActive(true);
    _shown = true;
}

void ContextMenuHUD::LateUpdate()
{
    // Repeated while the menu is open, so a box that moves or grows is brought back too.
    if (_shown)
        KeepOnScreen();
}

void ContextMenuHUD::KeepOnScreen()
{
    const Ref<engine::RectTransform> box = elements ? elements->GetComponent<engine::RectTransform>() : nullptr;
    if (!box)
        return;
    // Beside something at the edge of the view, the entries would otherwise hang over the edge.
    constexpr float Margin = 8;
    const engine::Rect area = box->ScreenRect();
    const Vector2 screen = engine::Screen::Size();
    // Gives the move along one axis. On a screen of 1000, a box from -12 to 188 moves by 20 and
    // one from 900 to 1010 by -18. A box longer than 984 cannot keep both margins and stays where
    // it is.
    const auto shift = [&](float low, float high, float size) {
        if (high - low > size - 2 * Margin)
            return 0.0f;
        if (low < Margin)
            return Margin - low;
        return high > size - Margin ? size - Margin - high : 0.0f;
    };
    const Vector2 by(shift(area.x, area.XMax(), screen.x), shift(area.y, area.YMax(), screen.y));
    if (by != Vector2(0))
        GetTransform().SetPosition(GetTransform().Position() + Vector3(by, 0));
}

void ContextMenuHUD::Confirm()
{
    if (_shown)
        return;
    // The hover of a pointer that is not there drops the preselection each frame; the object that the gamepad
    // faces keeps the entry it was armed with, as after a tap.
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> control = game ? game->Player() : nullptr;
    const MenuType choice = selected != MenuType::None          ? selected
                            : control && control->autoSelection ? firstSelected
                                                                : MenuType::None;
    // Stub alone counts as no choice. The handler is empty until the first `Show`.
    if ((choice & ~MenuType::Stub) == MenuType::None || !onChoiceHandler)
        return;
    onChoiceHandler(choice);
    _showOnClick = false;
    Hide();
}

bool ContextMenuHUD::OnTap(engine::Gesture& gesture)
{
    if (gesture.State() != engine::GestureState::Ended)
        return false;
    // A closed menu with nothing but Stub armed leaves the tap to others. An open one goes on even
    // without a choice, so the handler is then given None and the menu closes.
    if (!_shown && (selected & ~MenuType::Stub) == MenuType::None)
        return false;
    if (!_shown && _showOnClick) {
        DoShow();
        return true;
    }
    // The handler comes before `Hide`, which overwrites `selected`.
    onChoiceHandler(selected);
    _showOnClick = false;
    Hide();
    return true;
}

void ContextMenuHUD::OnLongPress(engine::Gesture& gesture)
{
    if (gesture.State() == engine::GestureState::Executing) {
        // Holding opens the menu, and the same press goes on to choose until the finger lifts.
        if (!_shown && selected != MenuType::None)
            DoShow();
        return;
    }
    if (gesture.State() != engine::GestureState::Ended)
        return;
    // `DoShow` cleared `selected`, so lifting the finger without choosing an entry skips the
    // handler and only closes the menu.
    if (selected != MenuType::None) {
        LookAtLast();
        if (_shown)
            onChoiceHandler(selected);
    }
    Hide();
}

void ContextMenuHUD::SetCameraGestures(bool enabled) const
{
    const Ref<Game>& game = Game::World();
    if (game && game->cameraControl())
        game->cameraControl()->SetGesturesEnabled(enabled);
}

void ContextMenuHUD::LookAtLast() const
{
    const Ref<Game>& game = Game::World();
    if (const Ref<PlayerControl> control = game ? game->Player() : nullptr)
        control->LookAtLast();
}

} // namespace Zelk
