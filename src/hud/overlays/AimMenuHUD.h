#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

/// The body parts that an aimed attack can go for, each with its chance.
class AimMenuHUD : public engine::Component {
public:
    using AimHandler = Action<CharacterComponent::Aim>;

    bool IsShown() const;
    /// Shows the parts at the screen point; the chosen one goes to `handler`.
    void Show(const Vector3& position, CharacterComponent& attacker, CharacterComponent& target,
              const AimHandler& handler);
};

} // namespace Zelk
