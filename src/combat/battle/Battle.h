#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// The turn queue of a battle.
class Battle {
public:
    /// A battle is running.
    bool mInBattle = false;

    void Update();
    void UnRegisterAll();
    void Reset();
    void StopSoundBattle();
    bool IsOwnTurn(const CharacterComponent& character) const;
    /// Takes a character that was saved in the battle back into it.
    void Register(CharacterComponent& character);
    /// Takes the character out of the battle.
    void UnRegister(CharacterComponent& character);
    /// The character waits in the turn queue.
    bool InBattleQueue(const CharacterComponent& character) const;
    /// Puts the character into the battle, starting one when none runs.
    void ToBattle(CharacterComponent& character, bool playSound);
    /// The save header's "battle" object.
    void Serialize(Json& node) const;
    /// A game saved in battle goes on with it.
    void Deserialize(const Json& node);
};

} // namespace Zelk
