#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// What steers one character: the player or the AI.
class CharacterControl : public engine::Component {
public:
    /// The character it drives.
    const Ref<CharacterComponent>& GetCharacterComponent() const { return _characterComponent; }
    void SetCharacterComponent(Ref<CharacterComponent> character) { _characterComponent = std::move(character); }

    /// Spends the rest of the turn's action points.
    void SkipTurn(bool showMessage);
    void Stop(bool keepAnimation);
    /// While true the character's own input is ignored.
    bool IsInputLocked() const;
    /// Its share of the experience of a battle that ended. The base does nothing with it.
    virtual void OnCollectBattleExp(int) {}

private:
    Ref<CharacterComponent> _characterComponent;
};

} // namespace Zelk
