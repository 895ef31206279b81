/*
 * Holds what the team screens have in common: the member they show, the weight check before a team
 * mate is given an item, and the gamepad's stepping through the party. The choice itself lives in
 * CharacterSelectorHUD, not in the screen. LateUpdate changes it there first and then calls the
 * virtual InvalidateCharacter, so that a derived screen redraws for the new member. OnShow and
 * OnClose belong in pairs, since multi-touch is one switch for the whole game.
 */
#include "hud/inventory/BaseTeamHUD.h"

#include "combat/input/InputManager.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/items/Item.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/MemoHUD.h"

namespace Zelk {

void BaseTeamHUD::Describe(engine::Type<BaseTeamHUD>&) {}

Ref<CharacterComponent> BaseTeamHUD::CurrentCharacter()
{
    return CharacterSelectorHUD::GetCurrent();
}

bool BaseTeamHUD::CheckTeammateOverweight(const Shared<Item>& item)
{
    return CheckTeammateOverweight(item, CharacterSelectorHUD::GetCharacterIndex());
}

bool BaseTeamHUD::CheckTeammateOverweight(const Shared<Item>& item, int characterIndex)
{
    if (!item)
        return false;
    const Ref<CharacterComponent> member = CharacterSelectorHUD::GetCharacterByIndex(characterIndex);
    // An index that outlived the member it named stands for the player, as it does for the screens; callers that
    // hand an item to the member at an index look the member up themselves first.
    if (!member || !member->IsTeamMate())
        return false;
    const Shared<Character> character = member->GetCharacter();
    if (!character)
        return false;
    // Reaching the limit exactly is still allowed: with a limit of 50 and 45 carried, an item of 5
    // passes and one of 6 is refused.
    if (character->Stats().MaxCarryWeight() >= character->TotalWeight() + item->TotalWeight())
        return false;
    if (const Ref<Game>& game = Game::World())
        game->Msg(false, "notification.teammate.overweight", member->GetShortName());
    return true;
}

void BaseTeamHUD::OnShow()
{
    engine::Input::SetMultiTouchEnabled(false);
}

void BaseTeamHUD::OnClose()
{
    engine::Input::SetMultiTouchEnabled(true);
}

void BaseTeamHUD::LateUpdate()
{
    if (InputManager::GetInputType() == InputType::KeyMouse)
        return;
    // While the memo is open, the shoulder buttons must not change the member behind it.
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (hud && hud->Memo() && hud->Memo()->IsShown())
        return;
    const int index = CharacterSelectorHUD::GetCharacterIndex();
    if (InputManager::GetKeyUp(InputManager::GamepadAction::RB)) {
        if (const Ref<CharacterComponent> next = CharacterSelectorHUD::GetCharacterByIndex(index + 1)) {
            CharacterSelectorHUD::SetCharacter(next);
            InvalidateCharacter();
        }
    }
    // Read again because RB may just have moved the choice. With both buttons released in one
    // frame at index 1 of three members, RB goes to 2 and LB back to 1.
    const int now = CharacterSelectorHUD::GetCharacterIndex();
    if (InputManager::GetKeyUp(InputManager::GamepadAction::LB)) {
        if (const Ref<CharacterComponent> previous = CharacterSelectorHUD::GetCharacterByIndex(now - 1)) {
            CharacterSelectorHUD::SetCharacter(previous);
            InvalidateCharacter();
        }
    }
}

} // namespace Zelk
