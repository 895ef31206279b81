#pragma once

#include "scenario/runtime/FindObjectNode.h"

namespace Zelk {

class Character;
class CharacterComponent;

/// Walking to marked places, following, patrolling, wandering, stepping aside, stopping and turning.
void RegisterCharacterMovementNodes();
/// Battles, scripted shots, deaths, wounds, stuns, sleep and the clearing of bodies.
void RegisterCombatNodes();
/// Tests of a character's state and of enemies around, timed effects and healing.
void RegisterCharacterTestNodes();
/// Clip replacements, animation states, triggers and speed, idles and the head's look.
void RegisterAnimationNodes();
/// Factions and their relations, the AI's behaviour, following, and behaviour scripts.
void RegisterFactionNodes();
/// Spawning, resetting and removing characters, and who belongs to the party.
void RegisterPartyNodes();
/// Placing characters and markers without walking, and tests of where they stand.
void RegisterPlacementNodes();
/// All of the above.
void RegisterCharacterNodes();

/// The character on the object; throws, naming the object, when it has none, so that the node that asks stops.
CharacterComponent& RequireCharacterOn(const Ref<SceneObject>& object);
/// The character that the player steers; throws when there is none.
CharacterComponent& RequirePlayerCharacter();
/// The record behind a character; throws when it has none.
Character& RequireRecord(const CharacterComponent& character);
/// Whether the filter of a point group stands in a point's name after its first letter; a leading "/" of the filter
/// is dropped.
bool MatchesFilter(const std::string& name, std::string_view filter);
/// An object of the scene by name or path; throws with `what` and the name when there is none.
Ref<SceneObject> RequireSceneObject(const std::string& name, std::string_view what);

} // namespace Zelk
