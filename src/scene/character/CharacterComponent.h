#pragma once

#include "foundation/entities/EntityComponent.h"

namespace Zelk {

class Character;

/// A character in the scene: it carries the character's record.
class CharacterComponent : public EntityComponent {
public:
    /// Null when the entity is no character.
    Shared<Character> GetCharacter() const;

    /// A floating text over the character.
    void WhoopPopup(const std::string& text, const Color& color, float wait, float speed);
    void Heal(int amount, bool showNothing);
    bool IsHuman() const;
    void PlayAnim(const std::string& anim);
    bool IsDead() const;
    bool InIdleState() const;
};

} // namespace Zelk
