#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// Puts the character into a new object of that creature's body, with all that it is and has, under its name and at
/// its place; the old object goes at the end of the frame. Null, with nothing changed, when the body cannot be made.
Ref<CharacterComponent> ReplaceBody(CharacterComponent& member, const std::string& creature);

/// Dresses the body as the clothes in the mask slot say: their body while they are worn, the character's own once they
/// are taken off. True when the body was changed.
bool InvalidateClothesOf(CharacterComponent& member);

} // namespace Zelk
