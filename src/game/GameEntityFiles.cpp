/*
 * Turns the running game into JSON and back. The header holds the game-wide state, the item lists
 * hold one record per entity, and fog of war is a raw byte file per level. Saving walks the entity
 * components of the loaded scenes and filters them by save mask; loading matches each record by
 * name to an object the level already has, or instantiates the prototype's template. Writer and
 * reader share key names, so a key changed on one side must change on the other. Malformed item
 * files raise `DataError`, while unusable fog files leave the map hidden.
 */
#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "game/levels/LevelNames.h"
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "game/save/SaveGameLogic.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "game/worldmap/WorldMap.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

// Written into each header as `save_version`. `DeserializeHeader` uses that number to decide
// whether stored levels have to be reset.
constexpr int CurrentSaveVersion = 7;
constexpr std::uint8_t HiddenFogCell = 255;
constexpr int LevelsRebuiltAfterVersion = 6;
constexpr std::string_view LevelsRebuiltAtVersion6[] = {"Lost_Zil_1", "Lost_DownBus_2"};

/// Every entity component in every loaded scene, inactive ones included, in scene order.
std::vector<Ref<EntityComponent>> SavedEntityComponents()
{
    return engine::Scene::FindAll<EntityComponent>(engine::Search::IncludeInactive);
}

// The component and its entity write into one flat object, so their keys share a namespace with
// `class`, `active`, `name` and `transform`. `LoadItems` needs `name` to find the object again.
Json EntityRecord(EntityComponent& component, const Entity& entity)
{
    const SceneObject& object = component.GetSceneObject();
    Json record = Json::Object();
    component.OnSerialize(record);
    record.Set("class", ClassCreator::NameOf(entity));
    record.Set("active", object.ActiveInHierarchy());
    entity.Serialize(record);
    record.Set("name", object.Name());
    record.Set("transform", Game::SerializeTransform(object.GetTransform()));
    return record;
}

Game::GameDifficult DifficultyOf(const Json& header)
{
    const int value = header["difficult"].AsInt(static_cast<int>(Game::GameDifficult::Normal));
    // The range check relies on the enumerators from `Casual` to `Survive` having no gaps. A
    // number outside them, or a header without the key, falls back to `Normal` instead of casting
    // to a value that does not exist.
    const bool known = value >= static_cast<int>(Game::GameDifficult::Casual) &&
                       value <= static_cast<int>(Game::GameDifficult::Survive);
    return known && header.Has("difficult") ? static_cast<Game::GameDifficult>(value) : Game::GameDifficult::Normal;
}

// The parts of the header that other parts of the game keep.

/// The player's record. A loaded game's player takes control only as it starts, after its level is placed, and a
/// save that waited for the level is written before that: then the record is found among the characters.
Shared<Character> PlayerRecord(const Game& game)
{
    const Ref<PlayerControl> player = game.Player();
    // The controlled character wins when there is one, and the search through all characters is
    // only the fallback.
    if (const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr)
        return character->GetCharacter();
    for (const Ref<CharacterComponent>& character : game.GetAllCharacters()) {
        if (Shared<Character> record = character->GetCharacter(); record && record->IsPlayer())
            return record;
    }
    return nullptr;
}

/// The player's points layer, which the save screens summarise; empty before there is a player.
Json SerializePlayerStats(const Game& game)
{
    Json stats = Json::Object();
    if (const Shared<Character> record = PlayerRecord(game))
        record->ProtoStats().Serialize(stats);
    return stats;
}

Json TeamMateNames(const std::vector<Ref<CharacterComponent>>& teamMates)
{
    Json names = Json::Array();
    for (const Ref<CharacterComponent>& mate : teamMates)
        names.Add(mate->GetSceneObject().Name());
    return names;
}

} // namespace

Json Game::SerializeHeader() const
{
    Json header = Json::Object();
    header.Set("level", LevelName());
    _relationship->Serialize(header.Set("relationship", Json::Object()));
    // The world time writes its keys straight into the header rather than a child object, and is
    // read back from the header in the same way.
    _worldTime->Serialize(header);
    _notebook->Serialize(header.Edit("notebook"));
    _quest->Serialize(header.Edit("quest"));
    header.Set("worldmap", _map->Serialize());
    header.Set("battleExp", _experienceDataHolder->GetBattleExp());
    header.Set("player_ava", _playerAva);
    header.Set("player_name", _playerName);
    header.Set("player_bio", _playerBiography);
    header.Set("worldmap_id", GetWorldMapShortId());
    header.Set("worldPos_x", m_WorldPos.x);
    header.Set("worldPos_y", m_WorldPos.y);
    _battle->Serialize(header.Set("battle", Json::Object()));
    header.Set("difficult", static_cast<int>(_gameDifficult));
    // The key is left out when there is no vehicle, and loading takes its absence to mean none.
    if (_vehicle)
        _vehicle->Serialize(header.Set("vehicle", Json::Object()));
    header.Set("save_version", CurrentSaveVersion);
    // `DeserializeHeader` does not read `stats` or `teamMates`; the characters themselves come
    // back through the item files.
    header.Set("stats", SerializePlayerStats(*this));
    if (const std::vector<Ref<CharacterComponent>> teamMates = GetAllTeamMates(); !teamMates.empty())
        header.Set("teamMates", TeamMateNames(teamMates));
    return header;
}

void Game::DeserializeHeader(const Json& header)
{
    const std::string& level = header["level"].AsString();
    // The check comes before anything is changed, so a name it rejects by throwing leaves the
    // current game's state as it was.
    SaveLoad::SaveGameLogic::CheckLevelName(level);
    NextLevel(level, "", false, false);
    // Dropped first, so the previous game's vehicle does not survive into a save that has none.
    _vehicle = nullptr;
    if (header.Has("vehicle")) {
        _vehicle = std::make_unique<VehicleData>();
        _vehicle->Deserialize(header["vehicle"]);
    }
    // Reset before reading, so relations of the game being replaced do not linger where the header
    // has no entry.
    _relationship->Reset();
    _relationship->Deserialize(header["relationship"]);
    _worldTime->Deserialize(header);
    _notebook->Deserialize(header["notebook"]);
    _quest->Deserialize(header["quest"]);
    _map->Deserialize(header["worldmap"]);
    _battle->Deserialize(header["battle"]);

    _071_FIX_freeSkillPonts = header["freeSkill"].AsInt();
    _071_FIX_freeStatPonts = header["freeStat"].AsInt();
    _experienceDataHolder->Init(header["battleExp"].AsInt());
    _playerAva = header["player_ava"].AsInt();
    _playerName = header["player_name"].AsString();
    _playerBiography = header["player_bio"].AsString();
    SetWorldMapID(header["worldmap_id"].AsString());
    m_WorldPos = Vector2(header["worldPos_x"].AsFloat(), header["worldPos_y"].AsFloat());
    _gameDifficult = DifficultyOf(header);

    // Saves without a version, or with version 6, have the listed levels reset, because their
    // stored state belongs to the earlier layout. A header with version 7 skips this and keeps
    // those levels as saved.
    if (!header.Has("save_version") || header["save_version"].AsInt() == LevelsRebuiltAfterVersion) {
        for (const std::string_view rebuilt : LevelsRebuiltAtVersion6)
            ResetLevel(std::string(rebuilt));
    }
}

Json Game::SerializeItems(EntityComponent::SaveMask saveMask)
{
    Json items = Json::Array();
    for (const Ref<EntityComponent>& component : SavedEntityComponents()) {
        // The masks must be equal, so each call collects one group, such as the player's entities
        // or the level's.
        if (!component || component->GetMask() != saveMask)
            continue;
        // Touched before the entity is asked for, and a component that still has none afterwards
        // gets no record.
        component->Touch();
        if (const Shared<Entity>& entity = component->GetEntity())
            items.Add(EntityRecord(*component, *entity));
    }
    return items;
}

// An entity that the level's own template places, such as a fishing spot, is there before its saved record is read.
// The record goes back into it: a new object beside it would make two, and every save after a load one more.
Ref<SceneObject> Game::PlacedEntityObject(const std::string& name) const
{
    // The search covers only what lies under the level's geometry. The mask test below keeps a
    // record from being poured into an object that merely shares its name but does not belong to
    // the level's saved entities.
    const Ref<SceneObject> placed = _levelGeometry ? _levelGeometry->FindDescendant(name) : nullptr;
    const Ref<EntityComponent> component = placed ? placed->GetComponent<EntityComponent>() : nullptr;
    return component && component->GetMask() == EntityComponent::SaveMask::Level ? placed : nullptr;
}

void Game::LoadItems(const std::string& path, std::string_view source)
{
    // A non-empty `source` is parsed in place of the file, and `path` then serves only to name the
    // data in error messages.
    const std::string text = source.empty() ? engine::Files::Read(path) : std::string(source);
    Json records;
    try {
        records = Json::Parse(text);
    } catch (const engine::JsonError& error) {
        throw engine::DataError(fmt::format("\"{}\" is not JSON: {}", path, error.what()));
    }
    if (!records.IsArray())
        throw engine::DataError(fmt::format("\"{}\" is no list of entities", path));

    _loadedCheck.clear();
    for (const Json& record : records.Items()) {
        const std::string& name = record["name"].AsString();
        // Names must be unique within one file. Of two records called `Chest`, the first is loaded
        // and the second is skipped without a message.
        if (!_loadedCheck.insert(name).second)
            continue;

        Shared<Entity> entity;
        try {
            entity = Entity::Load(record);
        } catch (const std::exception& error) {
            // The set is a member, so it is emptied before leaving by exception too. Entities from
            // earlier records are already in the scene by then and are not rolled back.
            _loadedCheck.clear();
            throw engine::DataError(fmt::format(R"("{}", the entity "{}": {})", path, name, error.what()));
        }
        Ref<SceneObject> object = PlacedEntityObject(name);
        if (!object) {
            const Shared<engine::Template> shape =
                entity && entity->Prototype() ? entity->Prototype()->Template() : nullptr;
            // One entity without a usable template is logged and skipped, so the rest of the list
            // still loads. Contrast a record that fails to parse as an entity, which aborts the
            // whole load.
            if (!shape) {
                engine::Log::Error(R"("{}", the entity "{}": it has no prototype with a template)", path, name);
                continue;
            }
            object = engine::Instantiate(*shape);
            // The new object takes its saved name, which the next save writes again and by which
            // later lookups find it.
            object->SetName(name);
        }
        // Placed before the entity is attached, so that `SetEntity` and `OnDeserialized` already
        // see the object at its saved position.
        DeserializeTransform(object->GetTransform(), record["transform"]);
        const Ref<EntityComponent> component = object->GetComponent<EntityComponent>();
        if (!component) {
            engine::Log::Error("{}: eComp is null", name);
        } else {
            // The entity goes in before `OnDeserialized`, which can then rely on it while reading
            // the rest of the record.
            component->SetEntity(entity);
            component->OnDeserialized(record);
        }
        // Activation comes last, when the object is fully restored. A record without the key
        // leaves the object in the state it has.
        if (record.Has("active"))
            object->SetActive(record["active"].AsBool());
    }
    _loadedCheck.clear();
}

Json Game::SerializeVector3(const Vector3& vector)
{
    Json node = Json::Array();
    node.Add(vector.x);
    node.Add(vector.y);
    node.Add(vector.z);
    return node;
}

// Reads by index in the order x, y, z, as written above: `[1, 2, 3]` gives x = 1, y = 2, z = 3.
Vector3 Game::DeserializeVector3(const Json& node)
{
    return {node[0].AsFloat(), node[1].AsFloat(), node[2].AsFloat()};
}

Json Game::SerializeTransform(const Transform& transform)
{
    Json node = Json::Object();
    node.Set("pos", SerializeVector3(transform.Position()));
    node.Set("rot", SerializeVector3(transform.EulerAngles()));
    // Scale is stored as the local value, and `DeserializeTransform` sets it with the matching
    // local setter. The getters and setters of both functions have to stay paired.
    node.Set("scale", SerializeVector3(transform.LocalScale()));
    return node;
}

void Game::DeserializeTransform(Transform& transform, const Json& node)
{
    transform.SetPosition(DeserializeVector3(node["pos"]));
    transform.SetEulerAngles(DeserializeVector3(node["rot"]));
    transform.SetLocalScale(DeserializeVector3(node["scale"]));
}

void Game::FogOfWarClear(FogArray& fog)
{
    fog.fill(HiddenFogCell);
}

Game::FogArray Game::LoadFogOfWar(std::string_view level)
{
    FogArray fog;
    // Hidden is the starting state, so each way out below returns a complete grid, whether or not
    // a file was read.
    FogOfWarClear(fog);
    // The name becomes part of a file path, so one that is unfit for that is turned away before
    // the path is built.
    if (!IsSafeLevelName(level)) {
        engine::Log::Error("\"{}\" cannot be the name of a level; its fog of war is hidden", level);
        return fog;
    }
    const engine::Files::Path file = SaveLoad::SaveGameLogic::WorkingDirectory() / (std::string(level) + ".fog");
    const std::optional<std::string> bytes = engine::Files::TryRead(file);
    // A file shorter than the grid is ignored as a whole rather than copied in part; in a longer
    // one the extra bytes are left unread. The copy counts one byte per cell, so it relies on
    // cells staying one byte wide.
    if (bytes && bytes->size() >= fog.size())
        std::copy_n(bytes->begin(), fog.size(), reinterpret_cast<char*>(fog.data()));
    return fog;
}

} // namespace Zelk
