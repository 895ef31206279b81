/*
 * Carries out the console commands that read or change the player and other characters. A handler
 * resolves the words of its line to a live component or record through the Require and Find
 * helpers, then changes that record in place. Failures reach the user either as an answer text or
 * as an exception from a helper. Targets are resolved before anything is changed, so a wrong name
 * leaves the game as it was. Swap goes further than the rest: it saves and reloads the game to
 * make its change take hold.
 */
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "frontend/console/ConsoleCommand.h"
#include "frontend/console/ConsoleCommands.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/services/GameConstants.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/WeaponProto.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

#include <stdexcept>

namespace Zelk::ConsoleCommands {

namespace {

// The answer of Stun spells this number out in its text, so the two have to change together.
constexpr int StunnedTurns = 2;
// StunCharacter writes this count straight into the record, while Stun passes its own count
// through Damage.
constexpr int StunTurnsOfCommand = 3;
constexpr int PanicTurns = 5;
constexpr int RecalledHP = 100;
constexpr int HeroPrimary = 10;
constexpr int HeroSkillBonus = 100;
constexpr int RolledTimes = 4;
// Given to each of the three pools of free points by ResetCharacter.
constexpr int ResetFreePoints = 999;
/// Holds no save of the player's: the numbering of slots leaves it free.
constexpr int ScratchSlot = -9;

// Opens a green colour tag and leaves it open: the example passed in must contain the closing tag,
// and whatever follows that tag is shown uncoloured.
std::string CharacterUsage(std::string_view example)
{
    return "Usage example:<color=green> " + std::string(example);
}

/// The character of an object found by a plain lookup, or the answer that says why there is none.
std::variant<Ref<CharacterComponent>, std::string> CharacterByPlainName(const std::string& name)
{
    // Unlike FindCharacter this uses the plain scene lookup. The variant holds either the
    // character or the finished answer, so callers test for the string first and return it, and
    // only then take the character out.
    const Ref<SceneObject> object = engine::Scene::Find(name);
    if (!object)
        return "Wrong character \"" + name + "\" name";
    const Ref<CharacterComponent> character = object->GetComponent<CharacterComponent>();
    if (!character)
        return std::string("CharacterComponent is empty");
    return character;
}

// For commands that cannot go on without the named character: turns the null of FindCharacter into
// an exception.
CharacterComponent& RequireCharacter(const std::string& name)
{
    const Ref<CharacterComponent> character = FindCharacter(name);
    if (!character)
        throw std::runtime_error("there is no character " + name);
    return *character;
}

// The local Shared ends with this function, so the reference relies on the component still holding
// its record. Use it within the command and do not store it.
Character& RequireRecord(CharacterComponent& component)
{
    const Shared<Character> character = component.GetCharacter();
    if (!character)
        throw std::runtime_error(component.GetSceneObject().Name() + " has no character record");
    return *character;
}

// Turns a condition pointer that may be null into a reference; the name serves only the error
// text.
template<class Condition>
Condition& RequireCondition(Condition* condition, std::string_view name)
{
    if (!condition)
        throw std::runtime_error("the player has no " + std::string(name) + " condition");
    return *condition;
}

} // namespace

// Throws in two cases: there is no player, or the player's component has no record yet.
Character& RequirePlayer()
{
    return RequireRecord(RequirePlayerComponent());
}

CharacterComponent& RequirePlayerComponent()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        throw std::runtime_error("there is no player");
    return *player;
}

Ref<CharacterComponent> FindCharacter(const std::string& name)
{
    const Ref<SceneObject> object = GameUtils::FindHierarchicalSceneObject(name);
    return object ? object->GetComponent<CharacterComponent>() : nullptr;
}

// Works by cell, not by body: the mouse ray hits a point, the grid gives the node at that point,
// and the node's busyId names its occupant. Pointing at the ground of an occupied cell is
// therefore enough. An id of 0 means a free cell.
Ref<CharacterComponent> CharacterUnderPointer()
{
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!camera || !grid)
        return nullptr;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::MousePosition()));
    Node* const node = hit ? grid->FindNode(hit->point) : nullptr;
    if (!node || node->busyId == 0)
        return nullptr;
    return Game::World()->FindCharacterById(node->busyId);
}

Answer Radiation(const ConsoleCommand& command)
{
    // The type is qualified because inside this namespace the plain name means the handler.
    // Without an argument the value is answered; with one, it is parsed before SetValue runs, so a
    // word that is no number throws and changes nothing.
    Zelk::Radiation& radiation = RequireCondition(RequirePlayer().Radiation(), "radiation");
    if (command.Count() == 0)
        return engine::Text::FromFloat(radiation.Value());
    radiation.SetValue(command.GetFloatValue(0));
    return std::nullopt;
}

Answer Hunger(const ConsoleCommand& command)
{
    HungerAddiction& hunger = RequireCondition(RequirePlayer().HungerAddiction(), "hunger");
    if (command.Count() == 0)
        return std::to_string(hunger.Value());
    hunger.SetValue(command.GetIntValue(0));
    return std::nullopt;
}

Answer AP(const ConsoleCommand& command)
{
    // Action here is on the record itself, so no condition has to exist, only a player.
    Character& player = RequirePlayer();
    if (command.Count() == 0)
        return std::to_string(player.AP());
    player.SetAP(command.GetIntValue(0));
    return std::nullopt;
}

Answer Toxic(const ConsoleCommand& command)
{
    Zelk::Toxic& toxic = RequireCondition(RequirePlayer().Toxic(), "toxic");
    if (command.Count() == 0)
        return engine::Text::FromFloat(toxic.Value());
    toxic.SetValue(command.GetFloatValue(0));
    return std::nullopt;
}

Answer AddEffect(const ConsoleCommand& command)
{
    if (command.Count() < 2)
        return CharacterUsage("AddEffect effect_name character_name</color> Example: AddEffect Vodka Medic");
    // "AddEffect Vodka Medic" loads "Entities/Effect/Vodka" and begins it on Medic. Both words are
    // checked before the effect begins.
    const std::string effectName = command.GetStringValue(0);
    const Shared<EffectProto> effect =
        ResourceManager::Load<EffectProto>("Entities/Effect/" + effectName, ResourceManager::EXT_ASSET);
    if (!effect)
        return "Wrong effect \"" + effectName + "\" name";
    auto found = CharacterByPlainName(command.GetStringValue(1));
    if (auto* const answer = std::get_if<std::string>(&found))
        return *answer;
    std::get<Ref<CharacterComponent>>(found)->BeginEffect(effect, nullptr);
    return std::nullopt;
}

Answer Panic(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return CharacterUsage("Panic character_name</color> Example: Panic Scout");
    auto found = CharacterByPlainName(command.GetStringValue(0));
    if (auto* const answer = std::get_if<std::string>(&found))
        return *answer;
    RequireRecord(*std::get<Ref<CharacterComponent>>(found)).SetPanicLeft(PanicTurns);
    return std::nullopt;
}

Answer KillAll(const ConsoleCommand& command)
{
    // Without an argument the word is empty and team mates die too. The comparison is exact,
    // letter case included. The player is spared either way.
    const bool spareTeamMates = command.GetStringValue(0) == "skipTeammates";
    for (const Ref<CharacterComponent>& character : Game::World()->GetAllCharacters()) {
        if (!character || character->IsPlayer() || (spareTeamMates && character->IsTeamMate()))
            continue;
        if (const Shared<Character> record = character->GetCharacter())
            record->SetHP(0);
    }
    return std::nullopt;
}

Answer ResetCharacter(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    // Every primary value and skill bonus drops to 1, and the free points are then filled so that
    // they can be spent anew.
    CharacterProtoStats& stats = RequireRecord(RequireCharacter(command.GetStringValue(0))).ProtoStats();
    for (const CharacterStats::Primary primary : engine::EnumValues<CharacterStats::Primary>())
        stats.SetPrimaryValue(primary, 1);
    for (const CharacterStats::Skill skill : CharacterStats::Skills())
        stats.SetSkillBonus(skill, 1);
    stats.FreeStatPointsObservable.Set(ResetFreePoints);
    stats.FreeSkillPointsObservable.Set(ResetFreePoints);
    stats.FreeSpecPointsObservable.Set(ResetFreePoints);
    return std::nullopt;
}

Answer StunCharacter(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return CharacterUsage("StunCharacter charName</color>  Example: StunCharacter Player ");
    CharacterComponent& character = RequireCharacter(command.GetStringValue(0));
    // The record is required first, so a character without one throws before its animation is
    // triggered.
    RequireRecord(character).SetStunLeft(StunTurnsOfCommand);
    character.SetAnimTrigger("Stun");
    return std::nullopt;
}

Answer Stun(const ConsoleCommand& command)
{
    // A name that finds nobody does not fall back to the pointer; the mouse counts only when no
    // name is given.
    const Ref<CharacterComponent> target =
        command.Count() > 0 ? FindCharacter(command.GetStringValue(0)) : CharacterUnderPointer();
    if (!target)
        return "Fail!";
    CharacterComponent& player = RequirePlayerComponent();
    // The stun takes the route of a hit with the player as its source, so a player must exist even
    // when the target is named.
    target->Damage(0, player.GetTransform().Position(), player, CharacterComponent::Aim::Torso, false, false, 0, false,
                   StunnedTurns, DamageTypeParam::Normal, false, 0, 0, 0);
    return target->GetSceneObject().Name() + " stunned for 2 turns";
}

Answer Kill(const ConsoleCommand& command)
{
    const Ref<CharacterComponent> target =
        command.Count() > 0 ? FindCharacter(command.GetStringValue(0)) : CharacterUnderPointer();
    // No target is passed over in silence, but a target without a record throws. Unlike KillAll,
    // this does not spare the player.
    if (target)
        RequireRecord(*target).SetHP(0);
    return std::nullopt;
}

Answer ReCall(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        throw std::invalid_argument("ReCall needs the name of a character");
    Character& character = RequireRecord(RequireCharacter(command.GetStringValue(0)));
    // Health and the death flag are separate state, so both are set; Kill, by contrast, writes
    // only the health.
    character.SetHP(RecalledHP);
    character.SetInDead(false);
    return std::nullopt;
}

Answer Hero(const ConsoleCommand&)
{
    // Only values and bonuses are raised; the free points that ResetCharacter fills stay
    // untouched.
    CharacterProtoStats& stats = RequirePlayer().ProtoStats();
    for (const CharacterStats::Primary primary : engine::EnumValues<CharacterStats::Primary>())
        stats.SetPrimaryValue(primary, HeroPrimary);
    for (const CharacterStats::Skill skill : CharacterStats::Skills())
        stats.SetSkillBonus(skill, HeroSkillBonus);
    return std::nullopt;
}

Answer Rolling(const ConsoleCommand&)
{
    RequireCondition(RequirePlayer().Rolling(), "rolling").Bulk(RolledTimes);
    return std::nullopt;
}

Answer Blind(const ConsoleCommand&)
{
    WorldTime& clock = Game::World()->worldTime();
    // Stores the moment at which blindness ends, not a duration: set at noon on day 10, it ends at
    // noon on day 11. Repeating the command moves the end to one day from now and does not add
    // days.
    RequirePlayer().BlindLeft().Set(clock.Time() + WorldTime::ToTime(1, WorldTime::TimeMode::Day));
    return std::nullopt;
}

Answer KnowAllNames(const ConsoleCommand&)
{
    for (const Ref<CharacterComponent>& character : Game::World()->GetAllCharacters()) {
        if (const Shared<Character> record = character ? character->GetCharacter() : nullptr)
            record->AddKey(GameConstants::KEY_SHOWNAME);
    }
    return std::nullopt;
}

// The save and the load rebuild both characters with the controllers of their new kinds. While a level loads the save
// would only be put off, and a save that is not written leaves both kinds as they were, so that no character is left
// with a kind that its controller does not serve.
Answer Swap(const ConsoleCommand&)
{
    const Ref<CharacterComponent> target = CharacterUnderPointer();
    if (!target)
        return std::nullopt;
    Game& game = *Game::World();
    if (game.IsLevelLoading())
        throw std::runtime_error("a level is loading, so the characters cannot swap now");
    Character& player = RequirePlayer();
    Character& other = RequireRecord(*target);
    // Both kinds are copied before either is set. They serve the exchange and also the way back if
    // the save fails.
    const Character::CharacterCaps playerCaps = player.Caps.Value();
    const Character::CharacterCaps otherCaps = other.Caps.Value();
    player.Caps.Set(otherCaps);
    other.Caps.Set(playerCaps);
    if (!SaveLoad::SaveGameLogic::SaveGame(game, ScratchSlot, false)) {
        player.Caps.Set(playerCaps);
        other.Caps.Set(otherCaps);
        throw std::runtime_error("the game could not be saved, so the characters keep their kinds");
    }
    // The load needs the scratch save, so the slot is removed only afterwards. The references to
    // both records are not used past this point, since the load rebuilds the characters.
    SaveLoad::LoadGameLogic::LoadGame(game, ScratchSlot);
    SaveLoad::SaveGameLogic::RemoveSave(ScratchSlot);
    return std::nullopt;
}

} // namespace Zelk::ConsoleCommands
