/*
 * Carries out the console commands that act on the loaded scene: spawning and reshaping
 * characters, starting encounters and dialogs, and switching groups of objects off and on.
 * Spawning, encounters and dialogs load prototypes or scripts by name, check them, and then hand
 * over to Game or the scene. The toggles share one pattern: read the switch, walk the loaded
 * components, inactive ones included, and set those that match. Nothing records what a toggle
 * changed, so switching on affects whatever matches at that time.
 */
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/resources/RefUtils.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "frontend/console/ConsoleCommand.h"
#include "frontend/console/ConsoleCommands.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/prototypes/EncountersProto.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"

#include <stdexcept>

namespace Zelk::ConsoleCommands {

namespace {

constexpr std::string_view SwitchUsage = "Usage: (on|off)";
constexpr std::string_view LightsUsage =
    "Usage: (all|Spot|Sirectional|Point|Area|Rectangle|Disc) (on|off) optional:[ignore:<sun,lamp,...>]";
constexpr std::string_view IgnorePrefix = "ignore:";
/// The kinds of light a line may name. The engine draws only some of them; the others are known words that match no
/// light, so a scene without such lights answers with an empty list rather than the usage.
constexpr std::string_view LightTypeNames[] = {"Spot", "Directional", "Point", "Area", "Rectangle", "Disc"};
// Used by Doll when the line gives no force.
constexpr float DefaultDollForce = 10;
/// Alpha-tested and blended materials.
constexpr int AlphaTestQueue = 2450;
constexpr int AlphaBlendQueue = 3000;
constexpr std::string_view DialogBegin = "DialogBeginNode";
/// The id of the node that a dialog played from one of its nodes begins with.
constexpr std::string_view ConsoleBeginId = "__console_begin";
// The folders end in a slash because names are appended to them directly.
constexpr std::string_view CreatureFolder = "Entities/Creature/";
constexpr std::string_view CharacterFolder = "Entities/Character/";
constexpr std::string_view EncounterList = "Trigger encounter ( 1 arg name, 2-nd arg optonal levelname)";
constexpr std::string_view AttackPoint = "AttackPoint_";
// Attack entrances are numbered from 1 up to and including this count.
constexpr int AttackPoints = 3;
constexpr std::string_view EnterPoint = "EnterPoint";

// Turns a failed load into an exception that names the full path: folder "Entities/Creature/" and
// name "BaseMale2" give "Entities/Creature/BaseMale2".
template<class T>
Shared<T> RequirePrototype(std::string_view folder, const std::string& name)
{
    Shared<T> proto = ResourceManager::Load<T>(std::string(folder) + name, ResourceManager::EXT_ASSET);
    if (!proto)
        throw std::runtime_error("there is no prototype " + std::string(folder) + name);
    return proto;
}

// The order in which the tables are returned matters to Encounter, which takes the first match.
std::vector<Shared<EncountersProto>> EncounterTables()
{
    return ResourceManager::LoadAll<EncountersProto>(EncountersProto::Folder, RefUtils::GetExt<EncountersProto>());
}

template<class T>
std::vector<Ref<T>> EveryLoaded()
{
    // Inactive objects have to be included: a toggle that switched objects off could otherwise not
    // find them again to switch them on.
    return engine::Scene::FindAll<T>(engine::Search::IncludeInactive);
}

// Decides by parts of names, with letter case ignored, so an object called "OldTree_02" matches.
// Either the material or the object may supply the word, but a renderer without a shared material
// is never vegetation.
bool IsVegetation(const engine::Renderer& renderer)
{
    const Shared<engine::Material> material = renderer.SharedMaterial();
    if (!material)
        return false;
    const std::string materialName = engine::Text::ToLower(material->Name());
    const std::string objectName = engine::Text::ToLower(renderer.GetSceneObject().Name());
    return materialName.find("tree") != std::string::npos || materialName.find("vegitation") != std::string::npos ||
           objectName.find("bush") != std::string::npos || objectName.find("tree") != std::string::npos ||
           objectName.find("vegitation") != std::string::npos;
}

// A material counts when either its own queue or that of its shader equals the wanted one. The
// renderer is not const because GetMaterial is the fallback when there is no shared material.
bool HasQueue(engine::Renderer& renderer, int queue)
{
    Shared<engine::Material> material = renderer.SharedMaterial();
    if (!material)
        material = renderer.GetMaterial();
    if (!material)
        return false;
    const Shared<engine::Shader>& shader = material->GetShader();
    return material->GetRenderQueue() == queue || (shader && shader->GetRenderQueue() == queue);
}

/// Sets the objects of the renderers that pass the test active or not.
template<class T, class Test>
Answer SwitchObjects(const ConsoleCommand& command, Test test)
{
    // ReadSwitch fails unless there is exactly one argument, and the usage is answered before any
    // object is touched.
    bool on = false;
    if (!ReadSwitch(command, on))
        return std::string(SwitchUsage);
    for (const Ref<T>& renderer : EveryLoaded<T>()) {
        if (renderer && test(*renderer))
            renderer->GetSceneObject().SetActive(on);
    }
    return std::nullopt;
}

std::string LightTypeName(engine::LightType type)
{
    return engine::EnumName(type);
}

} // namespace

Answer ResetCreature(const ConsoleCommand& command)
{
    if (command.Count() < 2)
        return "Usage example:<color=green> ResetCreature ObjectName CreatureName [name]</color>  Example: "
               "ResetCreature Player BaseFemale6";
    // An unknown object, an object without a character and a character without a record all end in
    // a null record, and so in the same error.
    const Ref<CharacterComponent> character = FindCharacter(command.args[0]);
    const Shared<Character> record = character ? character->GetCharacter() : nullptr;
    if (!record)
        throw std::runtime_error("there is no character " + command.args[0]);
    const Shared<CreatureProto> creature =
        ResourceManager::Load<CreatureProto>("Entities/Creature/" + command.args[1], ResourceManager::EXT_ASSET);
    if (!creature)
        throw std::runtime_error("there is no creature " + command.args[1]);
    // Replaces only the creature prototype; the record and its character prototype stay in place.
    record->SetCreatureProto(creature);
    return std::nullopt;
}

Answer SpawnCharacter(const ConsoleCommand& command)
{
    if (command.Count() < 2)
        return "Usage example:<color=green> SpawnCharacter creatureName charName [name]</color>  Example: "
               "SpawnCharacter BaseMale2 GateGuard Sentry";
    // Both prototypes and the template are checked before anything is instantiated, so a
    // misspelled word leaves nothing behind in the level.
    const Shared<CreatureProto> creature = RequirePrototype<CreatureProto>(CreatureFolder, command.args[0]);
    const Shared<CharacterProto> role = RequirePrototype<CharacterProto>(CharacterFolder, command.args[1]);
    const Shared<engine::Template> body = creature->Template();
    if (!body)
        throw std::runtime_error("the creature " + command.args[0] + " has no scene template");
    const Ref<SceneObject> copy = engine::Instantiate(*body);
    const Ref<EntityComponent> holder = copy->GetComponent<EntityComponent>();
    const Shared<Character> character = creature->CreateEntity().As<Character>();
    if (!holder || !character) {
        // A body without its record would be a character without rules: it is not left in the level.
        engine::DestroyImmediate(copy);
        throw std::runtime_error("the creature " + command.args[0] + " makes no character");
    }
    // The role is set before the record is handed over, so the body receives a record that is
    // already complete.
    character->SetCharProto(role);
    holder->SetEntity(character);
    copy->GetTransform().SetPosition(Game::World()->GetPointOnTerrainByCursor());
    // The third word is optional and becomes the object's name, by which other commands can then
    // find the character. In "SpawnCharacter BaseMale2 GateGuard Sentry" that is Sentry.
    if (command.Count() == 3)
        copy->SetName(command.args[2]);
    return std::nullopt;
}

Answer SetPlayerCharacter(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    const Shared<CharacterProto> role = RequirePrototype<CharacterProto>(CharacterFolder, command.args[0]);
    // The player gets a duplicate, so changes made through the player's prototype do not reach the
    // loaded one.
    RequirePlayer().SetCharProto(role->Duplicate().As<CharacterProto>());
    return std::nullopt;
}

Answer Encounter(const ConsoleCommand& command)
{
    // Kept in a local until the end because found points into an encounter owned by one of these
    // tables.
    const std::vector<Shared<EncountersProto>> tables = EncounterTables();
    if (command.Count() == 0) {
        std::string list(EncounterList);
        for (const Shared<EncountersProto>& table : tables) {
            for (const EncountersProto::EncounterData& encounter : table->encounters)
                list += "\n" + encounter._type;
        }
        return list;
    }
    const std::string& type = command.args[0];
    const EncountersProto::EncounterData* found = nullptr;
    for (const Shared<EncountersProto>& table : tables) {
        for (const EncountersProto::EncounterData& encounter : table->encounters) {
            // The first match wins and letter case is ignored. The loops run on after a match, but
            // the test on found keeps later entries from replacing it.
            if (!found && engine::Text::EqualsIgnoreCase(encounter._type, type))
                found = &encounter;
        }
    }
    // An unknown type is answered with nothing, whereas a known type without any level throws
    // further down.
    if (!found)
        return std::nullopt;
    Game& game = *Game::World();
    // Stores the word as typed, which can differ in letter case from the type in the table.
    game.LastEncounterType = type;
    std::string level;
    // A level given on the line takes precedence and is not compared with the encounter's own
    // list. Otherwise one is drawn from that list, which must not be empty.
    if (command.Count() > 1)
        level = command.args[1];
    else if (!found->_levels.empty())
        level = found->_levels[static_cast<std::size_t>(engine::Random::Range(0, std::ssize(found->_levels)))];
    else
        throw std::runtime_error("the encounter " + found->_type + " has no level");
    const std::string entrance =
        found->_canAttack ? std::string(AttackPoint) + std::to_string(engine::Random::Range(1, AttackPoints + 1))
                          : std::string(EnterPoint);
    game.NextLevel(level, entrance, true, false);
    return std::nullopt;
}

Answer Doll(const ConsoleCommand& command)
{
    const Ref<CharacterComponent> target = CharacterUnderPointer();
    if (!target)
        return std::nullopt;
    const float force = command.Count() > 0 ? command.GetFloatValue(0) : DefaultDollForce;
    // Points from the player to the target. Normalizing removes the distance, so only the force
    // sets the strength: an offset of (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8), which at
    // force 10 gives (6, 0, 8).
    const Vector3 away = target->GetTransform().Position() - RequirePlayerComponent().GetTransform().Position();
    target->RagdollDebugForce(engine::Normalized(away) * force);
    return std::nullopt;
}

Answer MainMenu(const ConsoleCommand&)
{
    engine::Scene::Load(std::string(Game::MainMenuLevel));
    return std::nullopt;
}

Answer PlayDialog(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return "Usage example:<color=green> PlayDialog dialog_name [None|dialog_owner_name] [id_node]</color> Example: "
               "PlayDialog Camp_Cook Camp_Cook 5d1c7a20-93be-4f6a-8c41-0e7b2f6d9a13";
    const std::string& dialog = command.args[0];
    // The dialog folder is searched first and the interactive folder only if that finds nothing,
    // so a name present in both plays the dialog.
    Shared<engine::TextAsset> text =
        ResourceManager::Load<engine::TextAsset>("Entities/Dialog/" + dialog, ResourceManager::EXT_SCRIPT);
    if (!text)
        text = ResourceManager::Load<engine::TextAsset>("Entities/Interactive/" + dialog, ResourceManager::EXT_SCRIPT);
    if (!text)
        return "Wrong dialog \"" + dialog + "\" name";
    Json document;
    try {
        document = Json::Parse(text->Text());
    } catch (const std::exception&) {
        return "Dialog \"" + dialog + "\" data parse error";
    }

    static constexpr std::string_view NoOwner[] = {"None", "none", "Null", "null"};
    std::string ownerName = command.Count() > 1 ? command.args[1] : "Player";
    // These words keep the owner's place on the line so that a node id can follow. They stand for
    // the player, the same owner as when the word is left out.
    if (std::ranges::find(NoOwner, ownerName) != std::end(NoOwner))
        ownerName = "Player";
    const Ref<SceneObject> owner = GameUtils::FindHierarchicalSceneObject(ownerName);
    if (!owner)
        return "Dialog owner \"" + ownerName + "\" was not found";

    // A node is used only with exactly three arguments. Its id is checked against the document
    // before the document is edited.
    const bool fromNode = command.Count() == 3;
    const std::string nodeId = fromNode ? command.args[2] : "";
    if (fromNode && !document["states"].Has(nodeId))
        return "Wrong node \"" + nodeId + "\" id";
    if (fromNode) {
        // The dialog screen opens first, and the chosen node speaks in it.
        if (!ClassCreator::TypeGetType(DialogBegin))
            throw std::runtime_error("the game has no dialog screen to begin with");
        // Adds a begin node whose only child is the chosen node, and the sequence then starts from
        // it. The edit touches just the document parsed for this call, not the loaded script.
        Json& begin = document.Edit("states").Edit(ConsoleBeginId);
        begin.Set("class", DialogBegin);
        begin.Edit("child").Add(nodeId);
    }
    const Shared<StateNode> state = StateNode::LoadSequence(document, fromNode ? ConsoleBeginId : "", dialog);
    if (!state)
        return "Wrong node \"" + (fromNode ? nodeId : std::string("entry")) + "\" id";
    Game::World()->PlayState(state, owner, false);
    return std::nullopt;
}

Answer ToggleVeg(const ConsoleCommand& command)
{
    // Looks at plain mesh renderers only; trees and foliage drawn by a terrain are switched by
    // ToggleTrees.
    return SwitchObjects<engine::MeshRenderer>(command, IsVegetation);
}

Answer ToggleParticles(const ConsoleCommand& command)
{
    return SwitchObjects<engine::ParticleSystem>(command, [](const auto&) { return true; });
}

Answer ToggleSkinned(const ConsoleCommand& command)
{
    return SwitchObjects<engine::SkinnedMeshRenderer>(command, [](const auto&) { return true; });
}

Answer ToggleAlphaTest(const ConsoleCommand& command)
{
    // Skinned meshes are not searched, even if their materials use this queue.
    return SwitchObjects<engine::MeshRenderer>(command,
                                               [](auto& renderer) { return HasQueue(renderer, AlphaTestQueue); });
}

Answer ToggleAlphaBlend(const ConsoleCommand& command)
{
    return SwitchObjects<engine::MeshRenderer>(command,
                                               [](auto& renderer) { return HasQueue(renderer, AlphaBlendQueue); });
}

Answer ToggleTerrain(const ConsoleCommand& command)
{
    bool on = false;
    if (!ReadSwitch(command, on))
        return std::string(SwitchUsage);
    for (const Ref<engine::Terrain>& terrain : EveryLoaded<engine::Terrain>())
        terrain->SetEnabled(on);
    return std::nullopt;
}

Answer ToggleTrees(const ConsoleCommand& command)
{
    bool on = false;
    if (!ReadSwitch(command, on))
        return std::string(SwitchUsage);
    for (const Ref<engine::Terrain>& terrain : EveryLoaded<engine::Terrain>())
        terrain->drawTreesAndFoliage = on;
    return std::nullopt;
}

Answer ToggleWater(const ConsoleCommand& command)
{
    bool on = false;
    if (!ReadSwitch(command, on))
        return std::string(SwitchUsage);
    // Walks transforms because water is recognised by its object's name and not by a component.
    // The name must be exactly "WATER", capitals included.
    for (const Ref<engine::Transform>& transform : EveryLoaded<engine::Transform>()) {
        if (transform->GetSceneObject().Name() == "WATER")
            transform->GetSceneObject().SetActive(on);
    }
    return std::nullopt;
}

Answer ToggleLights(const ConsoleCommand& command)
{
    if (command.Count() < 2 || command.Count() > 3)
        return std::string(LightsUsage);
    const std::string& which = command.args[0];
    // "all" is accepted in any letter case, but a kind must be typed as listed: "Point" works,
    // while "point" gets the usage.
    const bool all = engine::Text::EqualsIgnoreCase(which, "all");
    if (!all && std::ranges::find(LightTypeNames, which) == std::end(LightTypeNames))
        return std::string(LightsUsage);
    // ReadSwitch accepts one argument only, so the word is read here instead. Any word other than
    // "on" switches off.
    const bool on = engine::Text::ToLower(command.args[1]) == "on";
    std::vector<std::string> ignored;
    // With "ignore:sun,lamp" the prefix is cut and the rest becomes "sun" and "lamp". A third word
    // without the prefix leaves the list empty.
    if (command.Count() == 3 && command.args[2].starts_with(IgnorePrefix))
        ignored = engine::Text::Split(command.args[2].substr(IgnorePrefix.size()), ',', engine::Text::Empty::Skip);

    std::string answer;
    for (const Ref<engine::Light>& light : EveryLoaded<engine::Light>()) {
        SceneObject& object = light->GetSceneObject();
        // Ignored words are compared with the whole object name in lower case: "sun" spares a
        // light called "Sun", but "lamp" does not spare "Lamp_2".
        if ((!all && LightTypeName(light->type) != which) ||
            std::ranges::find(ignored, engine::Text::ToLower(object.Name())) != ignored.end())
            continue;
        object.SetActive(on);
        // One line for each light that was set, including those already in the wanted state.
        answer += fmt::format("toggle {} light <{}> with type {}\n", on ? "True" : "False", object.Name(),
                              LightTypeName(light->type));
    }
    return answer;
}

} // namespace Zelk::ConsoleCommands
