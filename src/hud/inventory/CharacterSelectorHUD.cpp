#include "hud/inventory/CharacterSelectorHUD.h"

#include "foundation/NotBuiltYet.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

bool CharacterSelectorHUD::SetCharacter(const Ref<CharacterComponent>&)
{
    NotBuiltYet("CharacterSelectorHUD::SetCharacter");
    return false;
}

Ref<CharacterComponent> CharacterSelectorHUD::GetCurrent()
{
    NotBuiltYet("CharacterSelectorHUD::GetCurrent");
    return nullptr;
}

Ref<CharacterComponent> CharacterSelectorHUD::GetCharacterByIndex(int)
{
    NotBuiltYet("CharacterSelectorHUD::GetCharacterByIndex");
    return nullptr;
}

void CharacterSelectorHUD::Reset()
{
    NotBuiltYet("CharacterSelectorHUD::Reset");
}

} // namespace Zelk
