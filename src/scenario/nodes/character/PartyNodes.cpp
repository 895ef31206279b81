#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/results/CharacterResults.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view CreatureFolder = "Entities/Creature/";
/// An old body keeps this in front of its name until it is gone at the end of the frame.
constexpr std::string_view LeavingBodyPrefix = "___TO_DEL_";

/// The key "item": a character record read once, when the graph is loaded; every use takes a copy of it.
void DescribeCharacterRecord(NodeKeys& keys, Shared<Character>& character)
{
    keys.Note("item");
    if (const Json* source = keys.Source(); source && source->Has("item"))
        character = Entity::Load((*source)["item"]).As<Character>();
    else if (Json* target = keys.Target(); target && character)
        target->Set("item", Entity::Save(character));
}

/// Gives the object its own copy of the record.
void GiveRecord(SceneObject& object, const Shared<Character>& character)
{
    const Ref<EntityComponent> component = object.GetComponent<EntityComponent>();
    if (!component) {
        Log::Error("{}: eComp is null", object.Name());
        return;
    }
    component->SetEntity(Entity::Clone(character));
}

/// Whether the character belongs to the faction of that index; -1 is no faction.
bool InFaction(const CharacterComponent& character, int fraction)
{
    const Shared<Character> record = character.GetCharacter();
    return record && record->FractionIdx == fraction;
}

int FactionIndex(std::string_view name)
{
    return Game::World()->relationship().GetFractionIndex(name);
}

/// Brings a character of the graph's own record into the level at a spawn point.
class SpawnCharacterNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        DescribeCharacterRecord(keys, character);
        keys.WhenPresent("spawnPoint", spawnPoint).WhenPresent("randomName", randomName);
    }

    void Start() override
    {
        Require(character, "character record in \"item\"");
        const Shared<CreatureProto> creature = Require(character->creatureProto(), "creature prototype");
        const Shared<engine::Template> body = Require(creature->Template(), "scene template of the creature");
        // The place is found before anything is made, so that a spawn that fails leaves nobody behind.
        const Ref<SceneObject> point = FindSpawnPoint();
        if (!point)
            Fail(spawnPoint + ": spawnpoint is null");
        const engine::Transform& place = point->GetTransform();
        const Ref<SceneObject> copy = engine::Instantiate(*body, place.Position(), place.Rotation());
        GiveRecord(*copy, character);
        std::string name = point->Name();
        if (randomName)
            name += std::to_string(Game::World()->GetUniqueID());
        copy->SetName(std::move(name));
    }

    Ref<SceneObject> FindSpawnPoint() const
    {
        if (spawnPoint.empty())
            return sceneObject;
        if (spawnPoint.starts_with('~')) {
            const Ref<SceneObject> group = engine::Scene::Find(std::string_view(spawnPoint).substr(1));
            if (!group || group->ChildCount() == 0)
                return nullptr;
            return &group->Child(Random::Range(0, group->ChildCount()));
        }
        if (spawnPoint.starts_with('$'))
            return engine::Scene::Find(Expand(spawnPoint));
        return engine::Scene::Find(spawnPoint);
    }

    Shared<Character> character;
    std::string spawnPoint;
    bool randomName = false;
};

/// Replaces a character's data by a fresh copy of the graph's record.
class ResetCharacterNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        DescribeCharacterRecord(keys, character);
    }

    void Start() override
    {
        Require(character, "character record in \"item\"");
        GiveRecord(*RequireObject(), character);
    }

    Shared<Character> character;
};

/// A new body of another creature for the same character: its role and everything saved of it carry over.
class ResetCharacterCreatureNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("protoName", protoName);
        if (keys.Source())
            proto = protoName.empty() ? nullptr
                                      : ResourceManager::Load<CreatureProto>(std::string(CreatureFolder) + protoName,
                                                                             ResourceManager::EXT_ASSET);
    }

    void Start() override
    {
        const Ref<SceneObject> old = RequireObject();
        Character& oldRecord = RequireRecord(RequireCharacterOn(old));
        Require(proto, fmt::format("creature prototype \"{}\"", protoName));
        // No fallback: a body that is not there leaves the character as it is.
        const Shared<engine::Template> body =
            ResourceManager::Load<engine::Template>(proto->TemplatePath(), ResourceManager::EXT_TEMPLATE);
        Require(body, "scene template " + proto->TemplatePath());
        Game::World()->StopState(*old);
        const engine::Transform& place = old->GetTransform();
        const Ref<SceneObject> copy = engine::Instantiate(*body, place.Position(), place.Rotation());
        MoveRecord(oldRecord, *copy);
        const std::string name = old->Name();
        old->SetName(std::string(LeavingBodyPrefix) + name);
        copy->SetName(name);
        engine::Destroy(Ref<engine::Object>(old));
    }

    /// The new body keeps its creature; everything else saved of the old character comes over.
    void MoveRecord(const Character& oldRecord, SceneObject& copy) const
    {
        const Ref<CharacterComponent> character = copy.GetComponent<CharacterComponent>();
        if (!character) {
            Log::Error("{}: eComp is null", copy.Name());
            return;
        }
        Shared<Character> record = character->GetCharacter();
        if (!record)
            record = MakeShared<Character>();
        if (!record->creatureProto())
            record->SetCreatureProto(proto);
        Json saved = Json::Object();
        oldRecord.Serialize(saved);
        saved.Remove("proto");
        saved.Remove("character");
        record->SetCharProto(oldRecord.CharProto());
        record->Deserialize(saved);
        if (!character->GetCharacter())
            character->SetEntity(record);
    }

    std::string protoName;
    Shared<CreatureProto> proto;
};

/// Shows or hides every character of a faction, hidden ones included.
class CharactersActiveNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("fraction", fraction).Always("active", active);
    }

    void Start() override
    {
        const int index = FactionIndex(fraction);
        for (const Ref<CharacterComponent>& character :
             GameUtils::FindAllComponentsInObjects<CharacterComponent>({"Level"})) {
            if (character && InFaction(*character, index))
                character->GetSceneObject().SetActive(active);
        }
    }

    std::string fraction;
    bool active = false;
};

/// Takes every live character of a faction out of the level at the end of the frame.
class CharactersRemoveNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("fraction", fraction);
    }

    void Start() override
    {
        const int index = FactionIndex(fraction);
        for (const Ref<CharacterComponent>& character : Game::World()->GetAllCharacters()) {
            if (!character || !InFaction(*character, index))
                continue;
            character->Deactivate();
            engine::Destroy(Ref<engine::Object>(&character->GetSceneObject()));
        }
    }

    std::string fraction;
};

/// Takes one character out of the level at once; a name that finds no character removes nothing.
class CharacterRemoveNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("objName", objName);
    }

    void Start() override
    {
        const Ref<SceneObject> object = GameUtils::FindHierarchicalSceneObject(objName);
        const Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr;
        if (!character)
            return;
        character->Deactivate();
        engine::DestroyImmediate(Ref<engine::Object>(object));
    }

    std::string objName;
};

/// Yes when a team mate's object bears exactly this name.
class HasTeamMateNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("teammate", teammate);
    }

    bool Test() override
    {
        for (const Ref<CharacterComponent>& mate : Game::World()->GetAllTeamMates()) {
            if (mate && mate->GetSceneObject().Name() == teammate)
                return true;
        }
        return false;
    }

    std::string teammate;
};

/// Who controls the character: the player, the party or nobody. A first joining is dated.
class CharacterCapsNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("caps", caps);
    }

    void Start() override
    {
        Character& record = RequireRecord(RequireCharacterOn(RequireObject()));
        record.Caps.Set(caps);
        CharacterResults& results = record.results();
        if (caps == Character::CharacterCaps::TeamMate && results.GetData(CharacterResults::Data::JoinTime) == 0)
            results.AddData(CharacterResults::Data::JoinTime, Game::World()->worldTime().Time());
    }

    Character::CharacterCaps caps = Character::CharacterCaps::None;
};

} // namespace

void RegisterPartyNodes()
{
    ClassCreator::Register<SpawnCharacterNode, ResetCharacterNode, ResetCharacterCreatureNode, CharactersActiveNode,
                           CharactersRemoveNode, CharacterRemoveNode, HasTeamMateNode, CharacterCapsNode>();
}

} // namespace Zelk
