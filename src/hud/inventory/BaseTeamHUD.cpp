#include "hud/inventory/BaseTeamHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void BaseTeamHUD::Describe(engine::Type<BaseTeamHUD>&) {}

Ref<CharacterComponent> BaseTeamHUD::CurrentCharacter()
{
    return CharacterSelectorHUD::GetCurrent();
}

bool BaseTeamHUD::CheckTeammateOverweight(const Shared<Item>&)
{
    NotBuiltYet("BaseTeamHUD::CheckTeammateOverweight");
    return false;
}

bool BaseTeamHUD::CheckTeammateOverweight(const Shared<Item>&, int)
{
    NotBuiltYet("BaseTeamHUD::CheckTeammateOverweight");
    return false;
}

void BaseTeamHUD::OnShow()
{
    NotBuiltYet("BaseTeamHUD::OnShow");
}

void BaseTeamHUD::OnClose()
{
    NotBuiltYet("BaseTeamHUD::OnClose");
}

void BaseTeamHUD::LateUpdate() {}

} // namespace Zelk
