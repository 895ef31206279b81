#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"
#include "scene/character/CharacterComponent.h"

namespace engine {
class Canvas;
class Gesture;
} // namespace engine

namespace Zelk {

/// The body parts that an aimed attack can go for, each with its chance. It answers once per opening, and a tap beside
/// its buttons closes it without an answer.
class AimMenuHUD : public engine::Component {
public:
    static void Describe(engine::Type<AimMenuHUD>& type);

    using OnAimHandler = Action<CharacterComponent::Aim>;
    using AimHandler = OnAimHandler;

    /// Nothing while it is open: the first handler stays.
    void Show(const Vector3& position, CharacterComponent& attacker, CharacterComponent& target,
              const AimHandler& handler);
    /// Answers with the part and closes; `None` only notes that no part is under the finger.
    void Choose(CharacterComponent::Aim part);
    /// Closes without an answer.
    void Hide();
    bool IsShown() const;
    CharacterComponent::Aim aim() const { return m_Aim; }
    /// Takes an ended tap while the menu is open.
    bool TapGestureCallback(engine::Gesture& gesture);

    CharacterComponent::Aim m_Aim = CharacterComponent::Aim::None;

private:
    void OnDestroy() override;
    void SetCameraGestures(bool enabled) const;

    OnAimHandler m_AimHandler;
    Ref<engine::Canvas> _menuCanvas;
    bool _gesturesInited = false;
};

/// One body part of the aim menu: a release over it answers with its part, also after the finger slid onto it.
class AimItemBtnHUD : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<AimItemBtnHUD>& type);

    void ControllerSelect() {}
    void ControllerDeselect() {}

    CharacterComponent::Aim aimType = CharacterComponent::Aim::None;

private:
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    Ref<AimMenuHUD> Menu() const;

    bool _upCalled = false;
};

} // namespace Zelk
