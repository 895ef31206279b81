/*
 * Binds the names typed in the console to their handlers and makes items from prototype paths. The
 * console calls RegisterBuiltIns, which hands the whole table to RegisterHandler once and adds the
 * variable godMode. The table is the single place that joins a name to a function, so a new
 * command needs a row here besides its declaration and its handler.
 */
#include "frontend/console/ConsoleCommands.h"

#include "engine/core/Text.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/resources/ResourceManager.h"
#include "frontend/console/Console.h"
#include "rules/items/Item.h"

namespace Zelk {

namespace {

// One row of the table. It is built at compile time, so it holds just a view of a literal and a
// plain function pointer, and a handler cannot carry state of its own.
struct BuiltIn {
    // The word as registered, which may differ from the function's name: "gLOD" runs GLOD and
    // "timescale" runs TimeScale. Renaming a function leaves the command unchanged.
    std::string_view name;
    // Has to match this signature exactly, including handlers that ignore their line, such as
    // Hero.
    ConsoleCommands::Answer (*handler)(const ConsoleCommand&);
};

/// The order of "Help" and of Tab completion.
constexpr BuiltIn BuiltIns[] = {
    {"Radiation", ConsoleCommands::Radiation},
    {"Hunger", ConsoleCommands::Hunger},
    {"AP", ConsoleCommands::AP},
    {"Toxic", ConsoleCommands::Toxic},
    {"AddEffect", ConsoleCommands::AddEffect},
    {"Panic", ConsoleCommands::Panic},
    {"KillAll", ConsoleCommands::KillAll},
    {"AddXP", ConsoleCommands::AddXP},
    {"AddBattleXP", ConsoleCommands::AddBattleXP},
    {"AddLocation", ConsoleCommands::AddLocation},
    {"AddLevel", ConsoleCommands::AddLevel},
    {"ChangeLocation", ConsoleCommands::ChangeLocation},
    {"ResetLocation", ConsoleCommands::ResetLocation},
    {"ResetCreature", ConsoleCommands::ResetCreature},
    {"SpawnCharacter", ConsoleCommands::SpawnCharacter},
    {"ResetCharacter", ConsoleCommands::ResetCharacter},
    {"StunCharacter", ConsoleCommands::StunCharacter},
    {"Stun", ConsoleCommands::Stun},
    {"doll", ConsoleCommands::Doll},
    {"Kill", ConsoleCommands::Kill},
    {"ReCall", ConsoleCommands::ReCall},
    {"Teleport", ConsoleCommands::Teleport},
    {"Explosion", ConsoleCommands::Explosion},
    {"MainMenu", ConsoleCommands::MainMenu},
    {"SetPlayerCharacter", ConsoleCommands::SetPlayerCharacter},
    {"AddNote", ConsoleCommands::AddNote},
    {"RemoveNote", ConsoleCommands::RemoveNote},
    {"HasNote", ConsoleCommands::HasNote},
    {"StatusQuest", ConsoleCommands::StatusQuest},
    {"DoneQuest", ConsoleCommands::DoneQuest},
    {"AddQuest", ConsoleCommands::AddQuest},
    {"AddPerk", ConsoleCommands::AddPerk},
    {"RemovePerk", ConsoleCommands::RemovePerk},
    {"Help", ConsoleCommands::Help},
    {"Encounter", ConsoleCommands::Encounter},
    {"SetEncounter", ConsoleCommands::SetEncounter},
    {"SetFractionRelationship", ConsoleCommands::SetFractionRelationship},
    {"timescale", ConsoleCommands::TimeScale},
    {"ScrollTime", ConsoleCommands::ScrollTime},
    {"WorldTimeScale", ConsoleCommands::WorldTimeScale},
    {"UnlockCraft", ConsoleCommands::UnlockCraft},
    {"UnlockMap", ConsoleCommands::UnlockMap},
    {"Bug", ConsoleCommands::Bug},
    {"Pobeda", ConsoleCommands::Pobeda},
    {"Hero", ConsoleCommands::Hero},
    {"Rolling", ConsoleCommands::Rolling},
    {"Blind", ConsoleCommands::Blind},
    {"StopStates", ConsoleCommands::StopStates},
    {"Fog", ConsoleCommands::Fog},
    {"FPS", ConsoleCommands::FPS},
    {"CameraDistanceLimit", ConsoleCommands::CameraDistanceLimit},
    {"SaveGame", ConsoleCommands::SaveGame},
    {"LoadGame", ConsoleCommands::LoadGame},
    {"AddItem", ConsoleCommands::AddItem},
    {"Items", ConsoleCommands::Items},
    {"MusicOff", ConsoleCommands::MusicOff},
    {"KnowAllNames", ConsoleCommands::KnowAllNames},
    {"PlayDialog", ConsoleCommands::PlayDialog},
    {"addFuel", ConsoleCommands::AddFuel},
    {"Swap", ConsoleCommands::Swap},
    {"inputType", ConsoleCommands::InputType},
    {"toggle_veg", ConsoleCommands::ToggleVeg},
    {"toggle_particles", ConsoleCommands::ToggleParticles},
    {"toggle_skinnned", ConsoleCommands::ToggleSkinned},
    {"toggle_atest", ConsoleCommands::ToggleAlphaTest},
    {"toggle_ablend", ConsoleCommands::ToggleAlphaBlend},
    {"toggle_lights", ConsoleCommands::ToggleLights},
    {"toggle_terrain", ConsoleCommands::ToggleTerrain},
    {"toggle_trees", ConsoleCommands::ToggleTrees},
    {"toggle_water", ConsoleCommands::ToggleWater},
    {"set_shadows", ConsoleCommands::SetShadows},
    {"copy_saves", ConsoleCommands::CopySaves},
    {"toggle_fps", ConsoleCommands::ToggleFps},
    {"gLOD", ConsoleCommands::GLOD},
    {"gTier", ConsoleCommands::GTier},
    {"set_texture_limit", ConsoleCommands::SetTextureLimit},
    {"toggle_ui", ConsoleCommands::ToggleUI},
    {"hide_ui", ConsoleCommands::HideUI},
    {"print_stats", ConsoleCommands::PrintStats},
    {"cloudmode", ConsoleCommands::CloudMode},
    {"set_quality", ConsoleCommands::SetQuality},
};

} // namespace

// Walks the table from top to bottom, so moving a row moves the command in the lists shown to the
// user. It has no guard against a second call; RegisterBuiltIns supplies that.
void ConsoleCommands::RegisterAll()
{
    for (const BuiltIn& builtIn : BuiltIns)
        Console::RegisterHandler(builtIn.name, builtIn.handler);
}

void Console::RegisterBuiltIns()
{
    // The flag is read and raised in one step, before anything is registered, so later calls
    // return here and each name is registered by this path only once.
    if (std::exchange(_initied, true))
        return;
    ConsoleCommands::RegisterAll();
    RegisterVariable("godMode", godMode);
}

// Loads the prototype at the path and lets it create the entity, which is then taken as an item.
// The path carries folder and name, while the extension is passed separately. Callers have to test
// the result for null.
Shared<Item> Console::CreateItem(const std::string& path)
{
    // A path that ends in a slash is a folder with no name after it, as when an empty word is
    // appended to a folder. It is turned away before any load is tried.
    if (path.empty() || path.ends_with('/'))
        return nullptr;
    const Shared<EntityProto> proto = ResourceManager::Load<EntityProto>(path, ResourceManager::EXT_ASSET);
    if (!proto)
        return nullptr;
    return proto->CreateEntity().As<Item>();
}

} // namespace Zelk
