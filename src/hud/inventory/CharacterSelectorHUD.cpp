#include "hud/inventory/CharacterSelectorHUD.h"

#include "foundation/NotBuiltYet.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void CharacterSelectorHUD::SetCharacter(CharacterComponent&)
{
    NotBuiltYet("CharacterSelectorHUD::SetCharacter");
}

Ref<CharacterComponent> CharacterSelectorHUD::GetCurrent()
{
    NotBuiltYet("CharacterSelectorHUD::GetCurrent");
    return nullptr;
}

} // namespace Zelk
