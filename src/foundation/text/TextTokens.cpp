/*
 * Finds the text for a token name. `ValueOf` looks through a fixed table of names and functions
 * first, then the keywords of the given component's entity, then those of the player's character.
 * The table's functions share one signature and read either the running game or the component
 * passed in. Where the object they need is absent they give an empty text, or "0" for the clock
 * and the week.
 */
#include "foundation/text/TextTokens.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Format.h"
#include "engine/core/Scalar.h"
#include "engine/core/Text.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

using Storage = const Ref<EntityComponent>&;
using TokenValue = std::string (*)(Storage storage);

/// The keyword through which a character knows whom it is talking to.
constexpr std::string_view CommunicationKey = "__COMMUNICATIONOBJ";

/// The shares of the hit-point maximum that texts call high and low; truncated.
constexpr float HighHPShare = 0.8f;
constexpr float LowHPShare = 0.2f;

/// The character of the player, whose statistics a text may show.
Shared<Character> PlayerCharacter()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> component = player ? player->GetCharacterComponent() : nullptr;
    return component ? component->GetCharacter() : nullptr;
}

/// The character that the text is about: `storage`, when it shows one.
Shared<Character> StorageCharacter(Storage storage)
{
    const Ref<CharacterComponent> component = storage.As<CharacterComponent>();
    return component ? component->GetCharacter() : nullptr;
}

/// A number of a character with a role; "" for none.
template<Shared<Character> (*Of)(Storage), class Number>
std::string Show(Storage storage, Number (*read)(Character&))
{
    const Shared<Character> character = Of(storage);
    if (!character || !character->IsValid())
        return "";
    if constexpr (std::is_floating_point_v<Number>)
        return engine::Text::FromFloat(read(*character));
    else
        return std::to_string(read(*character));
}

// Ignores its argument; it exists to give the player lookup the signature that `Show` expects.
Shared<Character> PlayerOf(Storage)
{
    return PlayerCharacter();
}

int HPOf(Character& character)
{
    return character.HP();
}

int MaxHPOf(Character& character)
{
    return character.Stats().HitPoints();
}

// With a maximum of 37 the product is about 29.6, which gives 29.
int HighHPOf(Character& character)
{
    return engine::ToInt(static_cast<float>(character.Stats().HitPoints()) * HighHPShare);
}

// With a maximum of 37 the product is about 7.4, which gives 7.
int LowHPOf(Character& character)
{
    return engine::ToInt(static_cast<float>(character.Stats().HitPoints()) * LowHPShare);
}

int LevelOf(Character& character)
{
    return character.Stats().Level();
}

// Read from the prototype's statistics, whereas the level and the hit-point maximum come from
// `Stats()`.
int ExperienceOf(Character& character)
{
    return character.ProtoStats().ExperiencePointsObservable.Value();
}

// The threshold depends on the `ChildProdigy` perk as well as on the level, so two characters of
// one level can show different numbers.
int NextLevelExperienceOf(Character& character)
{
    return Game::CalcUpLevelXP(character.Stats().Level(), character.HasPerk(Perk::ChildProdigy));
}

// A character without the addiction object counts as not hungry and shows 0.
int HungerOf(Character& character)
{
    const HungerAddiction* const hunger = character.HungerAddiction();
    return hunger ? hunger->Value() : 0;
}

float DoseOf(Character& character)
{
    const Radiation* const radiation = character.Radiation();
    return radiation ? radiation->Value() : 0;
}

// The reader is a template argument, so each instance is a plain function that fits `TokenValue`
// and can stand in the table without a capture.
template<int (*Read)(Character&)>
std::string OfPlayer(Storage storage)
{
    return Show<PlayerOf>(storage, Read);
}

template<int (*Read)(Character&)>
std::string OfStorage(Storage storage)
{
    return Show<StorageCharacter>(storage, Read);
}

std::string PlayerDose(Storage storage)
{
    return Show<PlayerOf>(storage, DoseOf);
}

// A constant of the rules, so it shows even when there is no player.
std::string MaxHunger(Storage)
{
    return std::to_string(HungerAddiction::CriticalThreshold);
}

std::string MaxDose(Storage)
{
    return engine::Text::FromFloat(Radiation::MaxRadiation);
}

/// The weapon that the active hand fights with: the one that it holds, else the body's own.
std::string HandWeaponName(Storage)
{
    const Shared<Character> character = PlayerCharacter();
    // The index is checked against both ends before it selects a slot, so an index outside the
    // list gives an empty text.
    if (!character || character->MainItemIndex < 0 || character->MainItemIndex >= std::ssize(character->MainItem))
        return "";
    const Shared<Item>& inHand = character->MainItem[character->MainItemIndex];
    // An empty hand, or one that holds something other than a weapon, falls to the unarmed
    // prototype for that same hand index.
    const Shared<EntityProto> weapon = inHand.Is<Weapon>()
                                           ? inHand->Prototype()
                                           : Character::GetUnarmedWeaponProto(*character, character->MainItemIndex);
    return weapon ? weapon->Caption() : "";
}

std::string ShortName(Storage storage)
{
    return storage.Is<CharacterComponent>() ? storage.As<CharacterComponent>()->GetShortName() : "";
}

std::string PlayerName(Storage)
{
    const Ref<Game>& game = Game::World();
    return game ? game->PlayerName() : "";
}

// The name of the scene object, which need not be the character's short name that "CHARACTER.NAME"
// gives.
std::string SelfName(Storage storage)
{
    return storage ? storage->GetSceneObject().Name() : "";
}

// Gives a marker, not the name of a team.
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

// The partner's name is a keyword stored on the speaker's own entity under `CommunicationKey`;
// whoever starts a talk must have set it there for this token to show anything.
std::string CommunicationName(Storage storage)
{
    const Shared<Entity> entity = storage.Is<CharacterComponent>() ? storage->GetEntity() : nullptr;
    return entity ? entity->GetValue(CommunicationKey) : "";
}

// Without a vehicle the text is empty, which keeps that case apart from a vehicle whose fuel is 0.
std::string VehicleFuel(Storage)
{
    const Ref<Game>& game = Game::World();
    const VehicleData* vehicle = game ? game->Vehicle() : nullptr;
    return vehicle ? engine::Text::FormatNumber(vehicle->fuel, "0.0") : "";
}

// Names are compared whole and with case, so "PLAYER.HP" does not match "PLAYER.HPX" or
// "player.hp". A name added here hides any entity keyword of the same name.
const std::pair<std::string_view, TokenValue> Tokens[] = {
    {"PLAYER.NAME", PlayerName},
    {"PLAYER.HP", OfPlayer<HPOf>},
    {"PLAYER.MAXHP", OfPlayer<MaxHPOf>},
    {"PLAYER.HUNGER", OfPlayer<HungerOf>},
    {"PLAYER.MAXHUNGER", MaxHunger},
    {"PLAYER.RAD", PlayerDose},
    {"PLAYER.MAXRAD", MaxDose},
    {"HAND.WEAPON.NAME", HandWeaponName},
    {"CHARACTER.NAME", ShortName},
    {"CHARACTER.HP", OfStorage<HPOf>},
    {"CHARACTER.MAXHP", OfStorage<MaxHPOf>},
    {"CHARACTER.HIGHHP", OfStorage<HighHPOf>},
    {"CHARACTER.LOWHP", OfStorage<LowHPOf>},
    {"CHARACTER.LEVEL", OfStorage<LevelOf>},
    {"CHARACTER.EXP", OfStorage<ExperienceOf>},
    {"CHARACTER.EXPLEVEL", OfStorage<NextLevelExperienceOf>},
    {"COMMUNICATION.NAME", CommunicationName},
    {"SELF", SelfName},
    {"TEAM", TeamName},
    {"TIME", WorldClock},
    {"WEEK", WorldWeek},
    {"VEHICLE.FUEL", VehicleFuel},
};

std::string PlayerKeyword(std::string_view name)
{
    const Shared<Character> character = PlayerCharacter();
    return character ? character->GetValue(name) : "";
}

} // namespace

std::string TextTokens::ValueOf(Storage storage, std::string_view name)
{
    for (const auto& [token, value] : Tokens) {
        if (token == name)
            return value(storage);
    }
    const Shared<Entity> entity = storage ? storage->GetEntity() : nullptr;
    // `HasKey` decides, not the value: a keyword that the entity holds with an empty text is
    // returned as it is and does not fall through to the player's.
    if (entity && entity->HasKey(name))
        return entity->GetValue(name);
    return PlayerKeyword(name);
}

} // namespace Zelk
