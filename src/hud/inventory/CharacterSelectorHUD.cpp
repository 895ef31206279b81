/*
 * Keeps the party choice as a bare index and looks the member up afresh at each call, so no
 * reference to a character is held between calls. The team mate list leaves the player out, hence
 * the shift by one between the index and the position in the list.
 */
#include "hud/inventory/CharacterSelectorHUD.h"

#include "game/Game.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

int CharacterSelectorHUD::_characterIndex = 0;

namespace {

std::vector<Ref<CharacterComponent>> PartyTeamMates()
{
    const Ref<Game>& game = Game::World();
    return game ? game->GetAllTeamMates() : std::vector<Ref<CharacterComponent>>{};
}

} // namespace

Ref<CharacterComponent> CharacterSelectorHUD::GetCurrent()
{
    if (_characterIndex > 0) {
        const std::vector<Ref<CharacterComponent>> mates = PartyTeamMates();
        // With three team mates, index 3 reads mates[2], while a leftover 4 falls through to the
        // player.
        if (_characterIndex <= static_cast<int>(mates.size()))
            return mates[_characterIndex - 1];
    }
    return Game::PlayerCharacter();
}

Ref<CharacterComponent> CharacterSelectorHUD::GetCharacterByIndex(int index)
{
    if (index < 0)
        return nullptr;
    if (index == 0)
        return Game::PlayerCharacter();
    const std::vector<Ref<CharacterComponent>> mates = PartyTeamMates();
    return index <= static_cast<int>(mates.size()) ? mates[index - 1] : nullptr;
}

bool CharacterSelectorHUD::SetCharacter(const Ref<CharacterComponent>& character)
{
    const int previous = _characterIndex;
    _characterIndex = 0;
    const std::vector<Ref<CharacterComponent>> mates = PartyTeamMates();
    for (std::size_t n = 0; n < mates.size(); ++n) {
        if (character && mates[n] == character) {
            _characterIndex = static_cast<int>(n) + 1;
            break;
        }
    }
    return _characterIndex != previous;
}

void CharacterSelectorHUD::SwapCharacter()
{
    // The player counts as a member, so the divisor is at least 1; with two team mates the index
    // runs 0, 1, 2, 0.
    const int members = static_cast<int>(PartyTeamMates().size()) + 1;
    _characterIndex = (_characterIndex + 1) % members;
}

} // namespace Zelk
