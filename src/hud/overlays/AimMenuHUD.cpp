/*
 * Shows the hit chance for each body part on its button and hands the chosen part to the handler
 * given on opening. A release over a button leads through Choose to the handler and then to Hide,
 * while an ended tap goes straight to Hide. The canvas's enabled state decides whether the menu
 * counts as open, and camera gestures stay off for that time.
 */
#include "hud/overlays/AimMenuHUD.h"

#include "combat/camera/CameraControl.h"
#include "combat/input/GesturesHelper.h"
#include "engine/core/Type.h"
#include "engine/input/gestures/Gesture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/ContextText.h"

namespace Zelk {

using UI::Utils::GesturesHelper;

namespace {

bool IsHeadshot(CharacterComponent::Aim part)
{
    return part == CharacterComponent::Aim::Eyes || part == CharacterComponent::Aim::Head;
}

} // namespace

void AimMenuHUD::Describe(engine::Type<AimMenuHUD>& type)
{
    type.Field("_menuCanvas", &AimMenuHUD::_menuCanvas)
        .Operation("Choose", &AimMenuHUD::Choose)
        .Operation("Hide", &AimMenuHUD::Hide);
}

void AimMenuHUD::Show(const Vector3& position, CharacterComponent& attacker, CharacterComponent& target,
                      const AimHandler& handler)
{
    if (_menuCanvas && _menuCanvas->Enabled())
        return;
    // The listener is added on the first opening only and stays through later ones; the flag tells
    // OnDestroy whether there is one to remove.
    if (!_gesturesInited) {
        GesturesHelper::AddTapListener({this, &AimMenuHUD::TapGestureCallback}, true);
        _gesturesInited = true;
    }
    m_AimHandler = handler;
    GetSceneObject().SetActive(true);
    m_Aim = CharacterComponent::Aim::None;
    // The point is on the screen, and a screen canvas measures the world in pixels.
    GetTransform().SetPosition({position.x, position.y, 0});
    // Inactive buttons are searched too, so one that was switched off comes back with a fresh
    // chance.
    for (const Ref<AimItemBtnHUD>& button :
         GetSceneObject().GetComponentsInChildren<AimItemBtnHUD>(engine::Search::IncludeInactive)) {
        button->GetSceneObject().SetActive(true);
        const int chance = attacker.ChanceToHit(target, CharacterComponent::GetAimAccuracy(button->aimType),
                                                IsHeadshot(button->aimType));
        if (const Ref<ContextText> label = button->GetComponent<ContextText>())
            label->SetTextData(std::to_string(chance) + "%", true);
    }
    SetCameraGestures(false);
    if (_menuCanvas)
        _menuCanvas->SetEnabled(true);
}

void AimMenuHUD::Choose(CharacterComponent::Aim part)
{
    m_Aim = part;
    if (part == CharacterComponent::Aim::None)
        return;
    // The handler is taken out before it is called, so one opening cannot answer twice. It runs
    // while the canvas is still enabled, so a Show from inside it returns early.
    if (const OnAimHandler handler = std::exchange(m_AimHandler, nullptr))
        handler(part);
    Hide();
}

void AimMenuHUD::Hide()
{
    // Camera gestures are given back only by a call that really closes the menu; repeated calls do
    // nothing.
    if (!_menuCanvas || !_menuCanvas->Enabled())
        return;
    GetSceneObject().SetActive(false);
    SetCameraGestures(true);
    _menuCanvas->SetEnabled(false);
}

bool AimMenuHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

bool AimMenuHUD::TapGestureCallback(engine::Gesture& gesture)
{
    if (gesture.State() != engine::GestureState::Ended || !_menuCanvas)
        return false;
    // Read before Hide, which clears it. The tap is reported as taken only if it closed an open
    // menu.
    const bool wasOpen = _menuCanvas->Enabled();
    Hide();
    return wasOpen;
}

void AimMenuHUD::OnDestroy()
{
    if (_gesturesInited)
        GesturesHelper::RemoveTapListener({this, &AimMenuHUD::TapGestureCallback});
    _gesturesInited = false;
}

void AimMenuHUD::SetCameraGestures(bool enabled) const
{
    const Ref<Game>& game = Game::World();
    if (game && game->cameraControl())
        game->cameraControl()->SetGesturesEnabled(enabled);
}

void AimItemBtnHUD::Describe(engine::Type<AimItemBtnHUD>& type)
{
    type.Field("aimType", &AimItemBtnHUD::aimType)
        .Operation("ControllerSelect", &AimItemBtnHUD::ControllerSelect)
        .Operation("ControllerDeselect", &AimItemBtnHUD::ControllerDeselect);
}

Ref<AimMenuHUD> AimItemBtnHUD::Menu() const
{
    // The menu a button lies in is the HUD's; one outside a menu answers the HUD's.
    if (Ref<AimMenuHUD> own = GetComponentInParent<AimMenuHUD>())
        return own;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->aimMenu : nullptr;
}

void AimItemBtnHUD::OnPointerUp(engine::PointerEventData&)
{
    if (const Ref<AimMenuHUD> menu = Menu())
        menu->Choose(aimType);
    // Tells the exit that follows the release to keep the part just chosen in m_Aim.
    _upCalled = true;
}

void AimItemBtnHUD::OnPointerEnter(engine::PointerEventData& event)
{
    // A finger slid onto the button is released over it.
    const Ref<SceneObject> self(&GetSceneObject());
    event.pointerEnter = self;
    event.pointerPress = self;
    event.pointerDrag = self;
}

void AimItemBtnHUD::OnPointerExit(engine::PointerEventData& event)
{
    event.pointerPress = nullptr;
    event.pointerEnter = nullptr;
    event.pointerDrag = nullptr;
    // Reads and clears the mark in one step, so it spares one exit only. An exit without a release
    // means the finger slid off, and the noted part is dropped.
    if (std::exchange(_upCalled, false))
        return;
    if (const Ref<AimMenuHUD> menu = Menu())
        menu->m_Aim = CharacterComponent::Aim::None;
}

} // namespace Zelk
