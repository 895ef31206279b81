/*
 * Carries out the console commands that act on the running game: experience, quests, items,
 * travel, time, saves, graphics and the cloud server mode. A handler checks the words of its
 * command, then calls into the game, the HUD or the engine, and returns a text or no answer. Wrong
 * words lead to a usage text or an exception, and a missing game, HUD or scene object leads to an
 * exception. Handlers fetch the game through World() at the time of the call and keep no state
 * here between calls.
 */
#include "combat/camera/CameraControl.h"
#include "combat/input/InputManager.h"
#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/app/Environment.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/Entity.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/resources/RefUtils.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/console/Console.h"
#include "frontend/console/ConsoleCommand.h"
#include "frontend/console/ConsoleCommands.h"
#include "frontend/settings/SettingQualityMobile.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/quests/Quest.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "game/weather/EnvironmentLevel.h"
#include "game/worldmap/WorldMap.h"
#include "hud/hub/PlayerHUD.h"
#include "rules/character/Character.h"
#include "rules/crafting/CraftProto.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "rules/stats/CharacterProtoStats.h"
#include "scene/character/CharacterComponent.h"

#include <limits>
#include <stdexcept>

namespace Zelk::ConsoleCommands {

namespace {

// 60 * 60 * 1000. The 64-bit type makes the products and quotients in ScrollTime 64-bit as well.
constexpr std::int64_t MillisecondsAnHour = 3'600'000;
constexpr float FuelWithoutArgument = 100000;
constexpr float MutedMusicDecibels = -80;
constexpr float NearestCameraDistance = 8;
constexpr std::string_view DefaultEntrance = "EnterPoint";
/// The slots of the saves that come with the game for testing.
constexpr int FirstShippedSave = 1;
constexpr int LastShippedSave = 23;
constexpr std::string_view ShippedSaves = "Saves";

/// Where "AddItem" looks for a name, in this order.
constexpr std::string_view ItemFolders[] = {"Entities/Weapon/",    "Entities/Ammo/", "Entities/Consumable/",
                                            "Entities/Explosive/", "Entities/Item/", "Entities/Memo/",
                                            "Entities/Uniform/"};

std::string Usage(std::string_view usage, std::string_view example)
{
    return "Usage example:<color=green> " + std::string(usage) + "</color>  Example: " + std::string(example);
}

// Turns a missing game into an exception, so the commands can chain calls on the result without a
// null check of their own.
Game& World()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        throw std::runtime_error("no game is running");
    return *game;
}

std::string CurrentXP()
{
    return "Current XP : " + std::to_string(RequirePlayer().ProtoStats().ExperiencePointsObservable.Value());
}

// The index counts from zero: with two words given, index 2 throws. The returned reference points
// into the command, so it must not outlive it.
const std::string& RequireArgument(const ConsoleCommand& command, std::size_t index)
{
    if (index >= command.Count())
        throw std::invalid_argument(command.command + " needs more arguments");
    return command.args[index];
}

// An empty result means the word names no perk; AddPerk and RemovePerk both turn that into an
// exception before they touch the player.
std::optional<CharacterStats::Perk> PerkOf(const std::string& word)
{
    return engine::ParseEnum<CharacterStats::Perk>(word);
}

Ref<PlayerHUD> RequireHUD()
{
    Ref<PlayerHUD> hud = Game::WorldHUD();
    if (!hud)
        throw std::runtime_error("the game has no HUD");
    return hud;
}

/// The one argument as a whole number; none when there are more or fewer, or it is no number.
std::optional<int> SoleNumber(const ConsoleCommand& command)
{
    return command.Count() == 1 ? engine::Text::ParseInt(command.args[0]) : std::nullopt;
}

/// Switches one of the HUD's displays on or off.
Answer SwitchHUD(const ConsoleCommand& command, void (PlayerHUD::*apply)(bool))
{
    bool on = false;
    // The word is checked before the HUD is looked up, so a wrong count of words gets the usage
    // text even when there is no HUD.
    if (!ReadSwitch(command, on))
        return std::string("Usage: (on|off)");
    ((*RequireHUD()).*apply)(on);
    return std::nullopt;
}

} // namespace

Answer AddXP(const ConsoleCommand& command)
{
    // Without a number the command is a query: it reports the experience and changes nothing.
    if (command.Count() == 0)
        return CurrentXP();
    World().AddExp(command.GetIntValue(0), false);
    return std::nullopt;
}

Answer AddBattleXP(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return CurrentXP();
    const int experience = command.GetIntValue(0);
    for (const Ref<CharacterComponent>& mate : World().GetAllTeamMates()) {
        // An empty entry in the team and a mate without a character record both end up as null
        // here and are passed over, so the rest of the team still gets its experience.
        const Shared<Character> record = mate ? mate->GetCharacter() : nullptr;
        if (!record)
            continue;
        // The experience is raised before the mate is told of it, so whatever reacts to the two
        // calls below already finds the new total in the record.
        record->ProtoStats().ExperiencePointsObservable.Inc(experience);
        mate->OnCollectBattleExp(experience);
        mate->OnBattleEnd();
    }
    // The game-wide event is raised once, after the loop, when all the mates have been credited.
    World().gameEvents().OnBattleEnd();
    return std::nullopt;
}

// The rounds end early once the next level lies beyond what experience can count, or once a round gains nothing (a body
// without a role), so a huge number neither hangs the game nor wraps the experience round.
Answer AddLevel(const ConsoleCommand& command)
{
    // No argument means one level; zero or a negative number runs no round at all.
    const int times = command.Count() == 0 ? 1 : command.GetIntValue(0);
    for (int round = 0; round < times; ++round) {
        Game& game = World();
        game.NextXPLevel();
        // Read afresh in every round, because the round before has added to it. With 1200 held and
        // 1500 needed, the round adds 300, and the next one starts from the new total.
        const int experience = RequirePlayer().ProtoStats().ExperiencePointsObservable.Value();
        const int needed = game.GetNextLevelXP(RequirePlayerComponent());
        if (needed < 0 || needed == experience)
            break;
        game.AddExp(needed - experience, false);
    }
    return std::nullopt;
}

// AddNote, RemoveNote and HasNote all put the key in upper case, so "door" and "DOOR" name the
// same note whichever command is used.
Answer AddNote(const ConsoleCommand& command)
{
    if (command.Count() > 0)
        World().GetNotebook().AddNote(engine::Text::ToUpper(command.args[0]));
    return std::nullopt;
}

Answer RemoveNote(const ConsoleCommand& command)
{
    if (command.Count() > 0)
        World().GetNotebook().RemoveNote(engine::Text::ToUpper(command.args[0]));
    return std::nullopt;
}

Answer HasNote(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    const std::string key = engine::Text::ToUpper(command.args[0]);
    return key + (World().GetNotebook().HasNote(key) ? ": YES" : ": NO");
}

Answer StatusQuest(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    const std::string key = engine::Text::ToUpper(command.args[0]);
    // Any status other than active or done is reported as NO.
    switch (World().GetQuest().GetStatus(key)) {
    case Quest::Status::Active:
        return key + ": ACTIVE";
    case Quest::Status::Done:
        return key + ": DONE";
    default:
        return key + ": NO";
    }
}

Answer DoneQuest(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    const std::string key = engine::Text::ToUpper(command.args[0]);
    // The quest is started before its completion is tried, both under the same upper-case key. The
    // outcome of the try is not reported; StatusQuest shows whether the quest is done.
    World().GetQuest().StartQuest(key);
    World().GetQuest().TryCompleteQuest(key);
    return std::nullopt;
}

Answer AddQuest(const ConsoleCommand& command)
{
    if (command.Count() > 0)
        World().GetQuest().StartQuest(engine::Text::ToUpper(command.args[0]));
    return std::nullopt;
}

Answer AddPerk(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    const std::optional<CharacterStats::Perk> perk = PerkOf(command.args[0]);
    if (!perk)
        throw std::invalid_argument("\"" + command.args[0] + "\" is no perk");
    RequirePlayer().ProtoStats().PerksObservable.Add(*perk);
    return std::nullopt;
}

Answer RemovePerk(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::nullopt;
    const std::optional<CharacterStats::Perk> perk = PerkOf(command.args[0]);
    if (!perk)
        throw std::invalid_argument("\"" + command.args[0] + "\" is no perk");
    RequirePlayer().ProtoStats().PerksObservable.Remove(*perk);
    return std::nullopt;
}

Answer UnlockCraft(const ConsoleCommand&)
{
    // Goes through every recipe that the resource manager loads from the recipe folder, so a
    // recipe added there is unlocked without a change here.
    for (const Shared<CraftProto>& recipe :
         ResourceManager::LoadAll<CraftProto>(CraftProto::Folder, RefUtils::GetExt<CraftProto>()))
        World().AddRecipe(recipe, false);
    return std::nullopt;
}

Answer UnlockMap(const ConsoleCommand&)
{
    World().map().DebugOpen();
    return std::nullopt;
}

Answer SetFractionRelationship(const ConsoleCommand& command)
{
    const std::string& first = RequireArgument(command, 0);
    const std::string& second = RequireArgument(command, 1);
    // Called only for its check: it makes sure a third word exists before GetIntValue reads it.
    // All three checks come before Set, so a line that is too short changes no relationship.
    RequireArgument(command, 2);
    World().relationship().Set(first, second, command.GetIntValue(2));
    return std::nullopt;
}

Answer AddLocation(const ConsoleCommand& command)
{
    if (command.Count() > 0)
        World().map().AddLocation(command.args[0]);
    return std::nullopt;
}

Answer ChangeLocation(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return Usage("ChangeLocation levelname", "ChangeLocation WorldMap ");
    const std::string& level = command.args[0];
    // Compared exactly, letter case included, with the level the game is in now; a match is
    // answered with a message and no travel starts.
    if (level == World().LevelName())
        return "<color=red> Please enter a new location </color>";
    // The second word names the entrance: "ChangeLocation Z_1" arrives at EnterPoint, while
    // "ChangeLocation Z_1 Gate" arrives at Gate.
    const std::string entrance = command.Count() > 1 ? command.args[1] : std::string(DefaultEntrance);
    World().NextLevel(level, entrance, true, false);
    return std::nullopt;
}

Answer ResetLocation(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return Usage("ResetLocation levelname", "ResetLocation Z_1 ");
    if (command.Count() == 1)
        return "<color=red> Please enter reset location name </color>";
    World().ResetLevel(command.args[0]);
    return std::nullopt;
}

Answer SetEncounter(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("Set encounter by name");
    World().LastEncounterType = command.args[0];
    return std::nullopt;
}

Answer Teleport(const ConsoleCommand&)
{
    World().DebugTeleport();
    return std::nullopt;
}

Answer Explosion(const ConsoleCommand&)
{
    World().DebugExplosion();
    return std::nullopt;
}

Answer StopStates(const ConsoleCommand&)
{
    World().StopStates();
    return std::nullopt;
}

Answer TimeScale(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("timescale 1");
    engine::Time::SetScale(command.GetFloatValue(0));
    // Logs the scale read back from the engine, not the word that was typed, so the log shows what
    // is really in force.
    engine::Log::Info("timeScale:{}", engine::Text::FromFloat(engine::Time::Scale()));
    return std::nullopt;
}

Answer ScrollTime(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return Usage("ScrollTime hours", "ScrollTime 8");
    // Parsed as 64-bit, so an hour count beyond the range of int still reaches the limit check
    // below instead of failing as a number.
    const std::optional<std::int64_t> hours = engine::Text::ParseLong(command.args[0]);
    if (!hours)
        throw std::invalid_argument("\"" + command.args[0] + "\" is no whole number");
    Game& game = World();
    // Past this the clock's count of milliseconds would wrap round to a date before the game began.
    const std::int64_t mostHours =
        (std::numeric_limits<std::int64_t>::max() - std::max<std::int64_t>(game.worldTime().Time(), 0)) /
        MillisecondsAnHour;
    // Tested before the multiplication, which could itself overflow. With the clock at 0 the limit
    // is 2,562,047,788,015 hours. A negative clock counts as 0 in the limit, since subtracting it
    // from the largest value would overflow.
    if (*hours > mostHours)
        throw std::invalid_argument(fmt::format("the clock cannot run {} hours on", *hours));
    // 8 hours become 28,800,000 milliseconds. Zero or a negative number moves nothing, and the
    // command then only logs the current date.
    if (*hours > 0)
        game.ScrollTime(*hours * MillisecondsAnHour, true);
    engine::Log::Info("Current date:{}", game.GetDate());
    return std::nullopt;
}

Answer WorldTimeScale(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return Usage("WorldTimeScale scale", "WorldTimeScale 100");
    const int scale = command.GetIntValue(0);
    // Zero and negative scales are ignored without a message, so the clock keeps its former scale.
    if (scale > 0)
        World().worldTime().TimeScale = scale;
    return std::nullopt;
}

Answer Fog(const ConsoleCommand& command)
{
    const Ref<SceneObject> level = engine::Scene::Find("Level");
    // A missing object and an object without the component both give null, so the one check below
    // covers the two cases.
    const Ref<EnvironmentLevel> environment = level ? level->GetComponent<EnvironmentLevel>() : nullptr;
    if (!environment)
        throw std::runtime_error("there is no object \"Level\" with an environment");
    // Only the number 1 turns the fog on; no argument, 0 or 2 turns it off.
    environment->ApplyFog(command.Count() > 0 && command.GetIntValue(0) == 1);
    return std::nullopt;
}

Answer Bug(const ConsoleCommand&)
{
    World().ReportBug();
    return std::nullopt;
}

Answer AddItem(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("Add item to inventory by name");
    Shared<Item> item;
    // The first folder that yields an item wins, so for a name present in both the weapon and the
    // item folder the weapon is added. A new kind of item is found only once its folder is in
    // ItemFolders.
    for (const std::string_view folder : ItemFolders) {
        item = Console::CreateItem(std::string(folder) + command.args[0]);
        if (item)
            break;
    }
    if (!item)
        return std::string("Cannt find ");
    // Without a second word the item keeps the count it was created with. A refused count throws
    // before the inventory is touched, so nothing is added.
    if (command.Count() > 1) {
        const int count = command.GetIntValue(1);
        // A stack of none or of less would be carried, weighed and saved as if it were there.
        if (count < 1)
            throw std::invalid_argument(fmt::format("{} is no count of items", count));
        item->SetCount(count);
    }
    // Taken before the item is handed over, so the answer does not depend on what the inventory
    // does with it.
    const std::string kind = item->ClassName();
    RequirePlayer().GetInventory().Add(item, false);
    return "added " + kind;
}

Answer Items(const ConsoleCommand&)
{
    std::string names;
    for (const Shared<ItemProto>& proto :
         ResourceManager::LoadAll<ItemProto>("Entities", RefUtils::GetExt<ItemProto>()))
        names += proto->Name() + "\n";
    return names;
}

Answer Pobeda(const ConsoleCommand& command)
{
    Game& game = World();
    game.AddVehicle("Pobeda");
    // The vehicle is looked up again after AddVehicle and may be null, in which case only the flag
    // is skipped.
    if (VehicleData* const vehicle = game.Vehicle())
        vehicle->drive = true;
    game.VehicleAddFuel(command.GetFloatValue(0));
    return std::nullopt;
}

Answer AddFuel(const ConsoleCommand& command)
{
    World().VehicleAddFuel(command.Count() == 0 ? FuelWithoutArgument : command.GetFloatValue(0));
    return std::nullopt;
}

Answer SaveGame(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("Set game by slotID");
    SaveLoad::SaveGameLogic::SaveGame(World(), command.GetIntValue(0), true);
    return std::nullopt;
}

Answer LoadGame(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("Set game by slotID");
    const int slot = command.GetIntValue(0);
    // A slot that is there but cannot be read has said so already.
    if (!SaveLoad::LoadGameLogic::LoadGame(World(), slot) && !SaveLoad::SaveGameLogic::SaveExist(slot))
        throw std::runtime_error(fmt::format("there is no save in slot {}", slot));
    return std::nullopt;
}

// A missing file stops the copying where it stands; what was copied stays.
Answer CopySaves(const ConsoleCommand&)
{
    const engine::Files::Path from = engine::FindContentRoot() / ShippedSaves;
    const engine::Files::Path to = engine::Files::PersistentDataPath();
    // Both bounds are included, so the files run from Save_1_v10.as to Save_23_v10.as. The names
    // must match the files in the content folder exactly.
    for (int slot = FirstShippedSave; slot <= LastShippedSave; ++slot) {
        const std::string name = fmt::format("Save_{}_v10.as", slot);
        engine::Files::Copy(from / name, to / name);
    }
    return std::nullopt;
}

Answer MusicOff(const ConsoleCommand&)
{
    // The HUD is required first, so without one the command fails with the HUD's message and the
    // mixer is never asked for.
    const Shared<engine::AudioMixer> mixer = RequireHUD()->GetAudioMixer();
    if (!mixer)
        throw std::runtime_error("the HUD has no audio mixer");
    mixer->SetFloat("MusicVolume", MutedMusicDecibels);
    return std::nullopt;
}

Answer FPS(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("Usage: FPS 100");
    engine::Application::SetTargetFrameRate(command.GetIntValue(0));
    return std::nullopt;
}

Answer CameraDistanceLimit(const ConsoleCommand& command)
{
    const Ref<CameraControl>& camera = World().cameraControl();
    if (!camera)
        throw std::runtime_error("there is no camera");
    // The lower limit never goes below 8: an argument of 5 gives 8, and 12 gives 12.
    camera->distanceMin = std::max(NearestCameraDistance, command.GetFloatValue(0));
    camera->distanceMax = command.GetFloatValue(1);
    return std::nullopt;
}

Answer InputType(const ConsoleCommand& command)
{
    // Without a number the command answers with the name of the input type now in use.
    if (command.Count() == 0)
        return engine::EnumName(InputManager::inputType);
    const int type = command.GetIntValue(0);
    // The qualified name is needed, because inside this namespace plain InputType means this
    // function. A number that matches no enumerator is refused before the game sees it.
    if (!engine::IsDefined(static_cast<Zelk::InputType>(type)))
        throw std::invalid_argument(fmt::format("{} is no kind of input", type));
    World().SetInputType(type);
    return std::nullopt;
}

// This and the next two commands differ only in the HUD method they pass to SwitchHUD, which does
// the checking. A further switch of this kind needs a PlayerHUD method that takes one bool.
Answer ToggleFps(const ConsoleCommand& command)
{
    return SwitchHUD(command, &PlayerHUD::ShowFps);
}

Answer ToggleUI(const ConsoleCommand& command)
{
    return SwitchHUD(command, &PlayerHUD::SetUIEnabled);
}

Answer HideUI(const ConsoleCommand& command)
{
    return SwitchHUD(command, &PlayerHUD::HideUI);
}

Answer GLOD(const ConsoleCommand& command)
{
    // No word, several words and a word that is no number all come back empty from SoleNumber, so
    // one usage answer serves them all.
    const std::optional<int> level = SoleNumber(command);
    if (!level)
        return std::string("Usage: gLOD <0-999>");
    engine::Shader::SetGlobalMaximumLOD(*level);
    return std::nullopt;
}

Answer GTier(const ConsoleCommand& command)
{
    if (command.Count() == 0)
        return std::string("gTier <1-3>");
    engine::Quality::SetTier(command.GetIntValue(0));
    return std::nullopt;
}

Answer SetTextureLimit(const ConsoleCommand& command)
{
    const std::optional<int> limit = SoleNumber(command);
    if (!limit)
        return std::string("Usage: set_texture_limit <0-32>");
    engine::Quality::SetTextureLimit(*limit);
    return std::nullopt;
}

Answer SetShadows(const ConsoleCommand& command)
{
    constexpr std::string_view usage = "Usage: (0 - Disable|1 - HardOnly |2- All)";
    if (command.Count() != 1)
        return std::string(usage);
    const int mode = command.GetIntValue(0);
    // The range is checked before the cast, so only values from 0 to All reach the settings. A
    // mode added beyond All would be refused here until this bound changes.
    if (mode < 0 || mode > engine::ToInt(engine::ShadowQuality::All))
        return std::string(usage);
    engine::Quality::Settings().shadows = static_cast<engine::ShadowQuality>(mode);
    return std::nullopt;
}

Answer SetQuality(const ConsoleCommand& command)
{
    // The level indexes the table of levels, so one that is not there is refused as the usage says.
    const std::optional<int> level = SoleNumber(command);
    if (!level || *level < 0 || *level >= engine::Quality::LevelCount)
        return std::string("Usage: set_quality <0-5>");
    SettingQualityMobile::SetSettings(*level, false, true, SettingQualityMobile::InitKind::Normal);
    return std::nullopt;
}

Answer PrintStats(const ConsoleCommand&)
{
    constexpr std::int64_t BytesAMegabyte = 1'000'000;
    // Only the working set comes in bytes and has to be divided; the division drops the remainder,
    // so 1,999,999 bytes show as 1.
    return fmt::format("Max System: {} Graphics: {} Current: {}", engine::Device::SystemMemoryMegabytes(),
                       engine::Device::GraphicsMemoryMegabytes(), engine::Device::WorkingSetBytes() / BytesAMegabyte) +
           fmt::format("\ngLoD: {} Mip: {}", engine::Shader::GlobalMaximumLOD(), engine::Quality::TextureLimit()) +
           fmt::format("\nTier: {} Quality: {}", engine::Quality::Tier(), engine::Quality::Level());
}

Answer CloudMode(const ConsoleCommand& command)
{
    if (command.Count() != 1)
        return fmt::format("Wrong cloudmode arg count: {}. Must be one of: prod, qa or info!", command.Count());
    // Letter case does not matter for the mode: "QA" and "qa" do the same. The error at the end
    // repeats the word as it was typed.
    const std::string mode = engine::Text::ToLower(command.args[0]);
    if (mode == "qa") {
        CloudAccountManager::SwitchServerMode(false);
        return std::string("Cloud server switched to QA mode");
    }
    if (mode == "prod") {
        CloudAccountManager::SwitchServerMode(true);
        return std::string("Cloud server switched to PROD mode");
    }
    // This branch only reads the mode; "qa" and "prod" are the two that switch the server.
    if (mode == "info")
        return "Cloud server now in " + std::string(CloudAccountManager::IsProdServerMode() ? "PROD" : "QA") + " mode";
    return "Wrong arg value: " + command.args[0] + ". Must be prod, qa or info!";
}

Answer Help(const ConsoleCommand&)
{
    std::string names;
    // The list is taken from the console at each call, so the answer follows the names it holds at
    // that moment, one to a line.
    for (const std::string& name : Console::CommandNames())
        names += name + "\n";
    return names;
}

bool ReadSwitch(const ConsoleCommand& command, bool& on)
{
    // On false the caller's flag is left untouched, so it must not be used then. With exactly one
    // word the result is true, and the flag is set only by the exact word "on"; any other word
    // clears it.
    if (command.Count() != 1)
        return false;
    on = command.args[0] == "on";
    return true;
}

} // namespace Zelk::ConsoleCommands
