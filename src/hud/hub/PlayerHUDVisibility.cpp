/*
 * Shows and hides the HUD and its parts, each by its own means: a canvas switch, a stored set of
 * canvas states, a group's alpha, or an entry on the canvas stack. Screens that cover the game go
 * through `SetBlur` and `SetPlayerUIEnabled`, which push and pop the game's canvas on that stack.
 * Blurring has two steps, as the camera is narrowed to the UI layer when the blur effect reports
 * back to `OnBlurReady`. The camera's former mask and clear flags wait in members until the blur
 * goes.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/text/Label.h"
#include "frontend/device/DeviceMetrics.h"
#include "frontend/settings/BlurImageEffectEx.h"
#include "game/services/GameSettings.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/overlays/BoardHUD.h"
#include "hud/uikit/PanelOnClickHandler.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

namespace {

/// How far the bottom bar moves aside for the joystick on a phone.
constexpr float JoystickBarShift = 100.0f;

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

} // namespace

void PlayerHUD::SetHUDVisible(bool visible)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(visible);
}

void PlayerHUD::SetUIEnabled(bool enabled)
{
    // Store and restore have to alternate, so a call that changes nothing stops here. A second
    // store in a row would record the canvases as they are after the first one.
    if (enabled == _isUIEnabled)
        return;
    if (_canvasesSwitcher) {
        if (enabled)
            _canvasesSwitcher->RestoreStoredEnabledState();
        else
            _canvasesSwitcher->StoreEnabledStateAndSet(false);
    }
    _isUIEnabled = enabled;
}

void PlayerHUD::HideUI(bool hide)
{
    if (hide == _isUIHide)
        return;
    // Just the alpha changes; the canvases keep their enabled state, so this works independently
    // of `SetUIEnabled`.
    if (_canvasGroup)
        _canvasGroup->SetAlpha(hide ? 0.0f : 1.0f);
    _isUIHide = hide;
}

void PlayerHUD::SetPlayerUIEnabled(bool isEnabled, bool isForce, bool)
{
    // Unforced calls are counted, so that each hide needs its own show. From a count of 1, two
    // hides lead to -1; the first show gives 0 and the game's canvas stays away, the second gives
    // 1 and brings it back. Forced calls leave the count alone.
    if (!isForce)
        _uisVisibleCount += isEnabled ? 1 : -1;
    // The count has already moved, so calls made during a dialog still balance, but the stack
    // stays untouched while the dialog is open.
    if (_dialog && _dialog->IsOpen())
        return;
    if (JoystickInput)
        JoystickInput->ResetInput();
    const bool wanted = isForce ? isEnabled : _uisVisibleCount == 1;
    UI::Utils::CanvasesStackedSwitcher& stack = *_canvasesStackedSwitcher;
    // With the game beneath a screen that holds the top (the device under a hint that blurred and went), the game
    // waits there: pushed over it, it would hide that screen and refuse its pop.
    if (wanted && stack.Has(CanvasKind::Game) == -1)
        stack.Push(CanvasKind::Game);
    else if (!wanted && stack.Top() == CanvasKind::Game)
        stack.Pop(CanvasKind::Game);
}

void PlayerHUD::ShowPlayerMenu()
{
    if (!Board)
        return;
    SetActive(Board.Get(), true);
    SetActive(_highlightBtn, true);
}

void PlayerHUD::HidePlayerMenu()
{
    if (!Board)
        return;
    SetActive(Board.Get(), false);
    SetActive(_highlightBtn, false);
}

void PlayerHUD::ShowFps(bool show)
{
    if (_fPSText)
        _fPSText->SetEnabled(show);
}

Ref<engine::Canvas> PlayerHUD::GetDebugCanvas() const
{
    return _fPSText ? _fPSText->GetComponentInParent<engine::Canvas>() : nullptr;
}

void PlayerHUD::GetLockCanvas(bool enabled)
{
    // Both canvases follow `enabled`, and nothing is returned. `SetBlur` switches the whoop canvas
    // as well, so the later call of the two wins.
    if (_overlayCanvas)
        _overlayCanvas->SetEnabled(enabled);
    if (_whoopCanvas)
        _whoopCanvas->SetEnabled(enabled);
}

void PlayerHUD::EnablePlayerPathVisualizer(bool state)
{
    SetActive(_playerPathVisuzalizer, state);
}

void PlayerHUD::SetBlur(bool enabled, const Action<>& onBlurClick, bool isChangePlayerUI)
{
    // Work is done on a change of state alone; a second blur in a row must not store the camera's
    // values again.
    if (_blurImage && _blurImage->Enabled() != enabled) {
        _blurImage->SetEnabled(enabled);
        // The last main camera seen is remembered, so that the values can still be put back when
        // there is no main camera at the moment the blur ends.
        Ref<engine::Camera> camera = engine::Camera::Main();
        if (camera)
            _lastCamera = camera;
        else
            camera = _lastCamera;
        if (enabled) {
            // A mask equal to `UI_LAYER_MASK` is the one that `OnBlurReady` sets. Storing it would
            // leave the camera drawing nothing but the UI after the blur.
            if (camera && camera->cullingMask != UI_LAYER_MASK)
                _storedCameraMask = camera->cullingMask;
            _storedClearFlags = camera ? camera->clearFlags : engine::CameraClearFlags::Skybox;
            if (_whoopCanvas)
                _whoopCanvas->SetEnabled(false);
            // The camera goes on drawing the scene until the effect calls back, as the scene is
            // what gets blurred.
            if (_blurEffect)
                _blurEffect->UpdateBlur(Action<>(this, &PlayerHUD::OnBlurReady));
            if (isChangePlayerUI)
                SetPlayerUIEnabled(false, true, false);
        } else {
            if (camera) {
                camera->cullingMask = _storedCameraMask;
                camera->clearFlags = _storedClearFlags;
            }
            if (isChangePlayerUI)
                SetPlayerUIEnabled(true, true, false);
            if (_whoopCanvas)
                _whoopCanvas->SetEnabled(true);
            // A click answer belongs to the screen that blurred; left behind, it would close the next screen's.
            ForgetBlurClicks();
        }
    }
    // This stands outside the change of state, so a caller can add its click answer to a blur that
    // is already on. Answers add up until `ForgetBlurClicks` clears them.
    if (onBlurClick && _blurEffectClickHandler && _blurImage && _blurImage->Enabled())
        _blurEffectClickHandler->onPoninterClickAction.Add(onBlurClick);
}

bool PlayerHUD::IsBlurred() const
{
    return _blurImage && _blurImage->Enabled();
}

void PlayerHUD::ForgetBlurClicks()
{
    if (_blurEffectClickHandler)
        _blurEffectClickHandler->onPoninterClickAction.Clear();
}

void PlayerHUD::OnBlurReady()
{
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // The blur may have been switched off before the effect was ready. Narrowing the camera then
    // would leave it so, with no later unblur to restore it.
    if (!camera || !_blurImage || !_blurImage->Enabled())
        return;
    camera->cullingMask = UI_LAYER_MASK;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
}

void PlayerHUD::SetJoystickEnabled(bool isEnabled, bool settings)
{
    if (!JoystickInput)
        return;
    SceneObject& stick = JoystickInput->GetSceneObject();
    // `settings` lets the caller change the stick even when the player's joystick setting is off.
    // The bar moves on a real change alone, so its shifts cancel out: on a phone x goes from 50 to
    // 150 and back to 50, and never to 250 by a repeated call.
    if (stick.ActiveSelf() != isEnabled && (GameSettings::GetJoystick() || settings)) {
        stick.SetActive(isEnabled);
        if (_mainBar && DeviceMetrics::IsDevicePhone()) {
            Vector3 position = _mainBar->GetTransform().LocalPosition();
            position.x += isEnabled ? JoystickBarShift : -JoystickBarShift;
            _mainBar->GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
        }
    }
    // The input is reset even when the stick's state stays the same.
    JoystickInput->ResetInput();
}

void PlayerHUD::DeactivateBarter()
{
    if (_barter && _barter->IsShown())
        _barter->Close();
}

void PlayerHUD::DeactivateInventory()
{
    if (_inventory)
        _inventory->Deactivate();
}

void PlayerHUD::DeactivatePDA()
{
    _onPDADeactivator.Raise();
}

void PlayerHUD::DeactivateQuests()
{
    if (_quests && _quests->ActiveSelf())
        _quests->SetActive(false);
}

} // namespace Zelk
