#include "support/Characters.h"

#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/prototypes/CharacterProto.h"

namespace Zelk::test {

Shared<CharacterProto> MakeRole(bool storeStats)
{
    Shared<CharacterProto> role = MakeShared<CharacterProto>();
    role->SetName("Tester");
    role->StoreStats = storeStats;
    CharacterProtoStats::StoredForm average;
    average.Perception = 5;
    role->Stats.LoadStoredValues(average);
    return role;
}

Shared<Character> MakeCharacter(Character::CharacterCaps caps)
{
    Shared<Character> character = MakeShared<Character>();
    character->SetCharProto(MakeRole());
    character->Caps.Set(caps);
    character->Tick(0);
    return character;
}

void SetWorldTime(std::int64_t milliseconds)
{
    Game::World()->worldTime().SetStartWorldTime(milliseconds);
}

} // namespace Zelk::test
