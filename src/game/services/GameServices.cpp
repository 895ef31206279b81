/*
 * Sets up the component that carries the game's services across scene loads. On creation it fills
 * the achievement tables, settles the graphics preferences and then starts the account, social and
 * app services on its own object. The achievement calls work locally: they write to the log, add a
 * note to the notebook or mark an item. Callers that may run after the first creation need
 * `FindOrCreate`, since `Create` makes another object each time.
 */
#include "game/services/GameServices.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scene.h"
#include "foundation/prototypes/EntityProto.h"
#include "frontend/cloud/AppServicesService.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/cloud/SocialService.h"
#include "frontend/settings/QualityObjects.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/services/GameConstants.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"

namespace Zelk {

namespace {

/// Above this quality level the screen effects are on by default.
constexpr int EffectsQualityLevel = 3;
/// Marks an item that has counted towards its collecting achievement.
constexpr std::string_view CollectedKeyword = "AchievmenCollect";

// Writes only when the key is missing, so a value the player has chosen survives the next start.
void SetDefault(std::string_view key, int value)
{
    if (!engine::Preferences::HasKey(key))
        engine::Preferences::SetInt(key, value);
}

} // namespace

Ref<GameServices> GameServices::Create()
{
    const Ref<SceneObject> object = engine::Scene::Create(std::string(ObjectName));
    engine::Scene::KeepAcrossLoads(*object);
    return object->AddComponent<GameServices>();
}

Ref<GameServices> GameServices::FindOrCreate()
{
    // Inactive objects are searched too; otherwise a switched-off instance would be missed and a
    // second one made.
    if (Ref<GameServices> services = engine::Scene::FindFirst<GameServices>(engine::Search::IncludeInactive))
        return services;
    return Create();
}

// Numbers and dates of the game are written in one invariant form by the engine, so no culture needs fixing here.
void GameServices::OnCreate()
{
    _achievementKill = {{"Caravan.Trader", "CARAVAN_RAIDER_1"},
                        {"Caravan.Trader_2", "CARAVAN_RAIDER_1"},
                        {"Caravan.Trader_3", "CARAVAN_RAIDER_1"},
                        {"Caravan.Trader_4", "CARAVAN_RAIDER_1"}};
    // The first half is compared with an item's prototype name, the second is the achievement's
    // id.
    _achievementItems = {{"AmanitaEat", "MUSHROOM_PICKER_1"}};
    // The amount that `AchievementTarget` answers for each id, such as 50 for "MUSHROOM_PICKER_1".
    _achievementParam = {{"GRAVE_DIGGER_1", 7},   {"HEAD_BURST_1", 10},       {"LOVE_GURU_1", 2},
                         {"CARAVAN_RAIDER_1", 5}, {"EXPLORER_1", 15},         {"MUSHROOM_PICKER_1", 50},
                         {"ONE_HIT_WONDER_1", 1}, {"ONE_SHOT_ONE_KILL_1", 1}, {"TRAVELER_1", 10},
                         {"WANDERER_1", 5}};

    // This overwrites, unlike `SetDefault` below: a stored 1 is replaced by 0 at each creation,
    // and the flag read back is false.
    engine::Preferences::SetInt("HBAOPlus", 0);
    HBAOPlus::useHBOAPlus = engine::Preferences::GetInt("HBAOPlus") == 1;
    // Level 3 gives 0 and level 4 gives 1. The result matters only while the two effect keys are
    // unset, so a later change of quality level does not alter them.
    const int effects = engine::Quality::Level() > EffectsQualityLevel ? 1 : 0;
    SetDefault("PostImageEffects", effects);
    SetDefault("Setting_VideoClip", 1);
    SetDefault("PostImageEffects_SSAO", effects);
    StartOutsideServices();
    _servicesInit = true;
}

// The player is signed in again before the social network and the app services start.
void GameServices::StartOutsideServices()
{
    // The services become components of this same object, so they share its lifetime and stay
    // across scene loads when `Create` made it.
    SceneObject& object = GetSceneObject();
    _cloudAccountManager = object.AddComponent<CloudAccountManager>();
    _cloudAccountManager->AutoLogin(nullptr);
    _socialService = object.AddComponent<Services::SocialService>();
    _socialService->Init();
    _appServicesService = object.AddComponent<Services::AppServicesService>();
    _appServicesService->Init(nullptr);
}

void GameServices::ApplyAchievement(std::string_view achievement, int amount)
{
    Log::Info("Achievement {} +{}", achievement, amount);
}

bool GameServices::GetAchievemntTime(std::string_view achievement, std::uint32_t& unlockTime) const
{
    Log::Info("Achievement time of {}", achievement);
    // The output is set even though the answer is false, so a caller that ignores the answer reads
    // 0 and not an uninitialised value.
    unlockTime = 0;
    return false;
}

void GameServices::CheckKillAchievement(const Character&, bool playerIsKiller)
{
    const Ref<Game>& game = Game::World();
    // Without a running game there is no notebook to write to, and the kill leaves no note.
    if (playerIsKiller && game)
        game->GetNotebook().AddNote(GameConstants::KEY_PLAYER_IS_KILLER);
}

// Each item counts once, however often it is taken.
void GameServices::CheckAchievementCollectItem(const Shared<Item>& item)
{
    if (!item || !item->Prototype() || item->HasKey(CollectedKeyword))
        return;
    const std::string& name = item->Prototype()->Name();
    // The name must match exactly, including letter case. An "AmanitaEat" item gets the key on the
    // first call and is turned away by `HasKey` on the second; an item outside the table is never
    // marked here.
    if (std::ranges::any_of(_achievementItems, [&name](const auto& entry) { return entry.first == name; }))
        item->AddKey(CollectedKeyword);
}

int GameServices::AchievementTarget(std::string_view achievement) const
{
    // The map's `std::less<>` lets it search by `string_view` without building a string. An
    // unknown id gives 0, which no entry of the table uses as its target.
    const auto found = _achievementParam.find(achievement);
    return found == _achievementParam.end() ? 0 : found->second;
}

std::vector<std::filesystem::path> GameServices::GetModFolders()
{
    // Only the path is built here; the folder is neither created nor checked, so callers must
    // allow for a missing one.
    return {engine::Files::PersistentDataPath() / "Mods"};
}

} // namespace Zelk
