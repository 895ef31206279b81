#include "foundation/text/TextTokens.h"

#include "foundation/NotBuiltYet.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/GameUtils.h"

namespace Zelk {

namespace {

using Storage = const Ref<EntityComponent>&;
using TokenValue = std::string (*)(Storage storage);

/// A value whose source is still to come: the text shows nothing in its place.
template<const char* Source>
std::string Awaited(Storage)
{
    NotBuiltYet(Source);
    return "";
}

constexpr char PlayerName[] = "Game::PlayerName";
constexpr char PlayerCharacter[] = "Game::GetPlayerCharacter";
constexpr char StorageCharacter[] = "CharacterComponent";
constexpr char HandWeapon[] = "Character::GetActiveHand";
constexpr char WorldClock[] = "Game::GetWorldTime";
constexpr char Vehicle[] = "Game::Vehicle";

std::string SelfName(Storage storage)
{
    return storage ? storage->GetSceneObject().Name() : "";
}

std::string TeamName(Storage)
{
    return std::string(GameUtils::TeamMarker);
}

const std::pair<std::string_view, TokenValue> Tokens[] = {
    {"PLAYER.NAME", Awaited<PlayerName>},
    {"PLAYER.HP", Awaited<PlayerCharacter>},
    {"PLAYER.MAXHP", Awaited<PlayerCharacter>},
    {"PLAYER.HUNGER", Awaited<PlayerCharacter>},
    {"PLAYER.MAXHUNGER", Awaited<PlayerCharacter>},
    {"PLAYER.RAD", Awaited<PlayerCharacter>},
    {"PLAYER.MAXRAD", Awaited<PlayerCharacter>},
    {"HAND.WEAPON.NAME", Awaited<HandWeapon>},
    {"CHARACTER.NAME", Awaited<StorageCharacter>},
    {"CHARACTER.HP", Awaited<StorageCharacter>},
    {"CHARACTER.MAXHP", Awaited<StorageCharacter>},
    {"CHARACTER.HIGHHP", Awaited<StorageCharacter>},
    {"CHARACTER.LOWHP", Awaited<StorageCharacter>},
    {"CHARACTER.LEVEL", Awaited<StorageCharacter>},
    {"CHARACTER.EXP", Awaited<StorageCharacter>},
    {"CHARACTER.EXPLEVEL", Awaited<StorageCharacter>},
    {"COMMUNICATION.NAME", Awaited<StorageCharacter>},
    {"SELF", SelfName},
    {"TEAM", TeamName},
    {"TIME", Awaited<WorldClock>},
    {"WEEK", Awaited<WorldClock>},
    {"VEHICLE.FUEL", Awaited<Vehicle>},
};

std::string PlayerKeyword(std::string_view)
{
    NotBuiltYet(PlayerCharacter);
    return "";
}

} // namespace

std::string TextTokens::ValueOf(Storage storage, std::string_view name)
{
    for (const auto& [token, value] : Tokens) {
        if (token == name)
            return value(storage);
    }
    const Shared<Entity> entity = storage ? storage->GetEntity() : nullptr;
    if (entity && entity->HasKey(name))
        return entity->GetValue(name);
    return PlayerKeyword(name);
}

} // namespace Zelk
