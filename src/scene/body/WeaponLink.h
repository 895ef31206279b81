#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// Gives a weapon's model its muzzle flash and its loaded or empty look.
class WeaponLink final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponLink>& type);

    void Shot();
    void UpdateVisual(bool noammo);

    Shared<engine::Template> Flash;
    Ref<SceneObject> FlashSlot;
    /// Shown while the weapon is empty.
    Ref<SceneObject> ReloadOn;
    /// Shown while it is loaded.
    Ref<SceneObject> ReloadOff;
};

/// For a weapon with several muzzles, whose own animation fires them in turn.
class MultiWeaponLink final : public engine::Component {
public:
    static void Describe(engine::Type<MultiWeaponLink>& type);

    void MultiShot();

    Shared<engine::Template> Flash;
    std::vector<Ref<SceneObject>> FlashSlot;

private:
    void Start() override;

    Ref<CharacterComponent> _characterComponent;
    std::size_t idx = 0;
};

} // namespace Zelk
