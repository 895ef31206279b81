#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>

namespace Zelk {

class Character;
class CharacterComponent;
class ConsoleCommand;

/// The built-in commands of the console, spread over the ConsoleCommands*.cpp files by topic. Each answers a text or
/// nothing, and throws where its line cannot be carried out.
namespace ConsoleCommands {

using Answer = std::optional<std::string>;

/// Registers them in the order in which "Help" and Tab completion list them.
void RegisterAll();

// Shared by the handlers.
Character& RequirePlayer();
CharacterComponent& RequirePlayerComponent();
/// The character of the object that the word names, found as scripts find objects; null when there is none.
Ref<CharacterComponent> FindCharacter(const std::string& name);
/// The character on the cell under the mouse; null when there is none.
Ref<CharacterComponent> CharacterUnderPointer();
/// The word "on", and only that, switches on. Answers false when there is not exactly one argument.
bool ReadSwitch(const ConsoleCommand& command, bool& on);

// The player and characters.
Answer Radiation(const ConsoleCommand& command);
Answer Hunger(const ConsoleCommand& command);
Answer AP(const ConsoleCommand& command);
Answer Toxic(const ConsoleCommand& command);
Answer AddEffect(const ConsoleCommand& command);
Answer Panic(const ConsoleCommand& command);
Answer KillAll(const ConsoleCommand& command);
Answer ResetCharacter(const ConsoleCommand& command);
Answer StunCharacter(const ConsoleCommand& command);
Answer Stun(const ConsoleCommand& command);
Answer Kill(const ConsoleCommand& command);
Answer ReCall(const ConsoleCommand& command);
Answer Hero(const ConsoleCommand& command);
Answer Rolling(const ConsoleCommand& command);
Answer Blind(const ConsoleCommand& command);
Answer KnowAllNames(const ConsoleCommand& command);
Answer Swap(const ConsoleCommand& command);
Answer ResetCreature(const ConsoleCommand& command);
Answer Doll(const ConsoleCommand& command);
Answer SpawnCharacter(const ConsoleCommand& command);
Answer SetPlayerCharacter(const ConsoleCommand& command);

// Experience, story and perks.
Answer AddXP(const ConsoleCommand& command);
Answer AddBattleXP(const ConsoleCommand& command);
Answer AddLevel(const ConsoleCommand& command);
Answer AddNote(const ConsoleCommand& command);
Answer RemoveNote(const ConsoleCommand& command);
Answer HasNote(const ConsoleCommand& command);
Answer StatusQuest(const ConsoleCommand& command);
Answer DoneQuest(const ConsoleCommand& command);
Answer AddQuest(const ConsoleCommand& command);
Answer AddPerk(const ConsoleCommand& command);
Answer RemovePerk(const ConsoleCommand& command);
Answer UnlockCraft(const ConsoleCommand& command);
Answer SetFractionRelationship(const ConsoleCommand& command);

// Places, time, scripts and the world.
Answer AddLocation(const ConsoleCommand& command);
Answer ChangeLocation(const ConsoleCommand& command);
Answer ResetLocation(const ConsoleCommand& command);
Answer Encounter(const ConsoleCommand& command);
Answer SetEncounter(const ConsoleCommand& command);
Answer UnlockMap(const ConsoleCommand& command);
Answer Teleport(const ConsoleCommand& command);
Answer Explosion(const ConsoleCommand& command);
Answer StopStates(const ConsoleCommand& command);
Answer TimeScale(const ConsoleCommand& command);
Answer ScrollTime(const ConsoleCommand& command);
Answer WorldTimeScale(const ConsoleCommand& command);
Answer Fog(const ConsoleCommand& command);
Answer Bug(const ConsoleCommand& command);
Answer MainMenu(const ConsoleCommand& command);
Answer PlayDialog(const ConsoleCommand& command);

// Items, vehicle and saves.
Answer AddItem(const ConsoleCommand& command);
Answer Items(const ConsoleCommand& command);
Answer Pobeda(const ConsoleCommand& command);
Answer AddFuel(const ConsoleCommand& command);
Answer SaveGame(const ConsoleCommand& command);
Answer LoadGame(const ConsoleCommand& command);
Answer CopySaves(const ConsoleCommand& command);
Answer MusicOff(const ConsoleCommand& command);

// Diagnostics and settings.
Answer FPS(const ConsoleCommand& command);
Answer CameraDistanceLimit(const ConsoleCommand& command);
Answer InputType(const ConsoleCommand& command);
Answer ToggleFps(const ConsoleCommand& command);
Answer ToggleUI(const ConsoleCommand& command);
Answer HideUI(const ConsoleCommand& command);
Answer GLOD(const ConsoleCommand& command);
Answer GTier(const ConsoleCommand& command);
Answer SetTextureLimit(const ConsoleCommand& command);
Answer SetShadows(const ConsoleCommand& command);
Answer ToggleVeg(const ConsoleCommand& command);
Answer ToggleParticles(const ConsoleCommand& command);
Answer ToggleSkinned(const ConsoleCommand& command);
Answer ToggleAlphaTest(const ConsoleCommand& command);
Answer ToggleAlphaBlend(const ConsoleCommand& command);
Answer ToggleLights(const ConsoleCommand& command);
Answer ToggleTerrain(const ConsoleCommand& command);
Answer ToggleTrees(const ConsoleCommand& command);
Answer ToggleWater(const ConsoleCommand& command);
Answer SetQuality(const ConsoleCommand& command);
Answer PrintStats(const ConsoleCommand& command);
Answer CloudMode(const ConsoleCommand& command);
Answer Help(const ConsoleCommand& command);

} // namespace ConsoleCommands

} // namespace Zelk
