#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// The player's controller.
class PlayerControl : public engine::Component {
public:
    /// The character it drives.
    const Ref<CharacterComponent>& GetCharacterComponent() const { return _characterComponent; }
    void SetCharacterComponent(Ref<CharacterComponent> character) { _characterComponent = std::move(character); }

private:
    Ref<CharacterComponent> _characterComponent;
};

} // namespace Zelk
