#include "foundation/text/TextTokens.h"

#include "combat/control/PlayerControl.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using Storage = const Ref<EntityComponent>&;
using TokenValue = std::string (*)(Storage storage);

/// The keyword through which a character knows whom it is talking to.
constexpr std::string_view CommunicationKey = "__COMMUNICATIONOBJ";

/// A value of the player's character whose rules are still to come: the text shows nothing in its place.
template<const char* Operation>
std::string OfPlayerCharacter(Storage)
{
    NotBuiltYet(Operation);
    return "";
}

/// Likewise for the character that the text is about; "" when the text is about no character.
template<const char* Operation>
std::string OfStorageCharacter(Storage storage)
{
    if (storage.Is<CharacterComponent>())
        NotBuiltYet(Operation);
    return "";
}

/// The operations that the values wait for; named apart from the classes that will hold them.
namespace awaited {
constexpr char HP[] = "Character::HP";
constexpr char MaxHP[] = "CharacterFinalStats::HitPoints";
constexpr char Hunger[] = "HungerAddiction::Hunger";
constexpr char MaxHunger[] = "HungerAddiction::CriticalThreshold";
constexpr char Radiation[] = "Radiation::Value";
constexpr char MaxRadiation[] = "Radiation::MaxRadiation";
constexpr char HandWeapon[] = "Character::GetActiveHand";
constexpr char ShortName[] = "CharacterComponent::GetShortName";
constexpr char Level[] = "CharacterFinalStats::Level";
constexpr char Experience[] = "CharacterProtoStats::Experience";
constexpr char Vehicle[] = "Game::Vehicle";
} // namespace awaited

std::string PlayerName(Storage)
{
    const Ref<Game>& game = Game::World();
    return game ? game->PlayerName() : "";
}

std::string SelfName(Storage storage)
{
    return storage ? storage->GetSceneObject().Name() : "";
}

std::string TeamName(Storage)
{
    return std::string(GameUtils::TeamMarker);
}

std::string WorldClock(Storage)
{
    const Ref<Game>& game = Game::World();
    return std::to_string(game ? game->worldTime().Time() : 0);
}

std::string WorldWeek(Storage)
{
    const Ref<Game>& game = Game::World();
    return std::to_string(game ? game->worldTime().Week() : 0);
}

std::string CommunicationName(Storage storage)
{
    const Shared<Entity> entity = storage.Is<CharacterComponent>() ? storage->GetEntity() : nullptr;
    return entity ? entity->GetValue(CommunicationKey) : "";
}

std::string VehicleFuel(Storage)
{
    NotBuiltYet(awaited::Vehicle);
    return "";
}

const std::pair<std::string_view, TokenValue> Tokens[] = {
    {"PLAYER.NAME", PlayerName},
    {"PLAYER.HP", OfPlayerCharacter<awaited::HP>},
    {"PLAYER.MAXHP", OfPlayerCharacter<awaited::MaxHP>},
    {"PLAYER.HUNGER", OfPlayerCharacter<awaited::Hunger>},
    {"PLAYER.MAXHUNGER", OfPlayerCharacter<awaited::MaxHunger>},
    {"PLAYER.RAD", OfPlayerCharacter<awaited::Radiation>},
    {"PLAYER.MAXRAD", OfPlayerCharacter<awaited::MaxRadiation>},
    {"HAND.WEAPON.NAME", OfPlayerCharacter<awaited::HandWeapon>},
    {"CHARACTER.NAME", OfStorageCharacter<awaited::ShortName>},
    {"CHARACTER.HP", OfStorageCharacter<awaited::HP>},
    {"CHARACTER.MAXHP", OfStorageCharacter<awaited::MaxHP>},
    {"CHARACTER.HIGHHP", OfStorageCharacter<awaited::MaxHP>},
    {"CHARACTER.LOWHP", OfStorageCharacter<awaited::MaxHP>},
    {"CHARACTER.LEVEL", OfStorageCharacter<awaited::Level>},
    {"CHARACTER.EXP", OfStorageCharacter<awaited::Experience>},
    {"CHARACTER.EXPLEVEL", OfStorageCharacter<awaited::Level>},
    {"COMMUNICATION.NAME", CommunicationName},
    {"SELF", SelfName},
    {"TEAM", TeamName},
    {"TIME", WorldClock},
    {"WEEK", WorldWeek},
    {"VEHICLE.FUEL", VehicleFuel},
};

std::string PlayerKeyword(std::string_view name)
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    const Shared<Entity> entity = character ? character->GetEntity() : nullptr;
    return entity ? entity->GetValue(name) : "";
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
