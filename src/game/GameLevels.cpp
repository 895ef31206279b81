#include "game/Game.h"
#include "game/encounters/EncounterMapZone.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/resources/ResourceManager.h"
#include "game/levels/LevelNames.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/worldmap/WorldMap.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"
#include "scenario/nodes/presentation/PresentationNodes.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

using SaveLoad::SaveGameLogic;

namespace {

/// The level that is loading: its steps run only once it is named.
const std::string& LoadingLevel(const std::optional<std::string>& name)
{
    if (!name)
        throw std::logic_error("no level is loading");
    return *name;
}

std::string LevelAssetPath(std::string_view level)
{
    return fmt::format("Levels/{}/Level", level);
}

std::string EntityListPath(std::string_view level)
{
    return fmt::format("Levels/{}/Entities", level);
}

SaveGameLogic::Path LevelFile(std::string_view level, std::string_view extension)
{
    return SaveGameLogic::WorkingDirectory() / fmt::format("{}{}", level, extension);
}

} // namespace

void Game::NextLevel(const std::string& levelName, const std::string& entrance, bool levelOut, bool canAutoSave)
{
    if (!IsSafeLevelName(levelName)) {
        Log::Error("\"{}\" cannot be a level's name: the switch to it is refused", levelName);
        return;
    }
    mNextLevelName = levelName;
    mLevelEntrance = entrance;
    const Ref<PlayerControl> player = Player();
    if (player && levelOut)
        player->LevelOut();
    if (player && canAutoSave)
        _autoSave = true;
    GlobalEvents::PerformEvent(GlobalEvents::PrepareNextLevel{mNextLevelName, mLevelEntrance});
}

// A switch that is asked for while another one loads waits for it to end, so that the level that is still empty is
// never written over its file.
void Game::UpdateNextLevel()
{
    if (!mLevelName || mNextLevelName == *mLevelName || _isLevelLoading)
        return;
    const Ref<PlayerControl> player = Player();
    const Ref<CharacterComponent> character = PlayerCharacter();
    if (character && !character->IsInited())
        return;

    _levelLoadStartTime = engine::Time::RealTime();
    _isLevelLoading = true;
    ++_levelLoadSerial;
    Log::Info("<color=green>UpdateNextLevel</color>");
    LeaveLevel();

    const bool loadPlayer = std::exchange(mLoadPlayer, false);
    if (loadPlayer && !ReadLoadedGame())
        return;
    if (player) {
        player->Reset();
        player->ResetManualTarget();
        player->Stop(false);
    }

    const std::string oldLevel = *mLevelName;
    if (!oldLevel.empty())
        SaveLeftLevel(oldLevel);
    mLevelName = mNextLevelName;
    _map->AddLocation(*mLevelName);
    EncounterMapZone::activeZones.clear();

    Reset();
    ClearItems(EntityComponent::SaveMask::Level);
    ReleaseLevel();
    ResourceManager::ReleaseAllAddressables(ResourceManager::AddressableKind::Dynamic);
    StartRoutine(LoadLevelDelayed(oldLevel));
    if (character)
        character->InvalidateWeapon(false);
}

// What is still to arrive for the switch under way is turned away, and the next switch may start at once.
void Game::AbandonLevelLoad()
{
    ++_levelLoadSerial;
    _isLevelLoading = false;
}

// No dialog, no scripted scene, no battle, no turn and no fog go on past the level they belong to.
void Game::StopLevelActivity()
{
    if (_hud && _hud->Dialog() && _hud->Dialog()->IsOpen())
        _hud->Dialog()->End();
    // A scene whose script went with the level would keep the player's canvases and the camera for good.
    EndCutShortCinematic();
    _battle->UnRegisterAll();
    GetAllTeamMatesNoAlloc(_teamMatesTemp);
    for (const Ref<CharacterComponent>& mate : _teamMatesTemp)
        mate->OnLevelOut();
    _teamMatesTemp.clear();
    if (const Ref<PlayerControl> player = Player())
        player->SkipTurn(false);
    engine::RenderSettings::Current().fog = false;
}

// The party lets go of the old level, with the loading screen over it all.
void Game::LeaveLevel()
{
    StopLevelActivity();
    if (_hud) {
        _hud->ShowLoadingSplash(false, _autoSave, false, false);
        _hud->ResetHighlightButton();
    }
    _autoSave = false;
}

// A slot that the store has put into the working directory: its header names the level to go to.
bool Game::ReadLoadedGame()
{
    Reset();
    _battle->Reset();
    ClearItems(EntityComponent::SaveMask::Player);
    ClearItems(EntityComponent::SaveMask::Level);
    if (_hud)
        _hud->Reset();
    try {
        SaveLoad::LoadGameLogic::LoadHeader(*this, SaveGameLogic::WorkingDirectory() / "save.dat");
        LoadItems((SaveGameLogic::WorkingDirectory() / "player.dat").string(), "");
    } catch (const std::exception& error) {
        Log::Error("The saved game cannot be read: {}", error.what());
        Msg(true, "notification.load_failed");
        mNextLevelName = *mLevelName;
        _isLevelLoading = false;
        return false;
    }
    return true;
}

// A level that was not read whole keeps its file as it was.
void Game::SaveLeftLevel(const std::string& levelName)
{
    if (!IsSafeLevelName(levelName))
        return;
    if (!_levelIntact) {
        Log::Warning("The level {} was not read whole, so its saved state stays as it was", levelName);
        return;
    }
    // A full disk keeps the level's file as it was; the switch goes on, as its loading would never end otherwise.
    try {
        SaveGameLogic::SaveItems(LevelFile(levelName, ".dat"), EntityComponent::SaveMask::Level, true);
        SaveGameLogic::SaveFogOfWar(levelName, _fogOfWar);
    } catch (const engine::FileError& error) {
        Log::Error("The level {} keeps its saved state as it was: {}", levelName, error.what());
    }
}

engine::Routine Game::LoadLevelDelayed(std::string prevLevelName)
{
    Log::Info("<color=green>LoadLevelDelayed</color>");
    const int serial = _levelLoadSerial;
    co_await engine::EndOfFrame();
    if (serial != _levelLoadSerial)
        co_return;
    engine::Assets::ReleaseUnused();
    _prevLevelName = std::move(prevLevelName);
    LoadLevelStep0();
}

void Game::LoadLevelStep0()
{
    Log::Info("<color=green>LoadLevelStep0</color>");
    const int serial = _levelLoadSerial;
    ResourceManager::LoadAsync<engine::Template>(
        LevelAssetPath(LoadingLevel(mLevelName)), ResourceManager::EXT_TEMPLATE,
        ResourceManager::OnLoaded<engine::Template>(this, [this, serial](const Shared<engine::Template>& asset) {
            if (serial == _levelLoadSerial && _isLevelLoading)
                LoadLevelStep1(asset);
        }));
}

void Game::LoadLevelStep1(const Shared<engine::Asset>& asset)
{
    Log::Info("<color=green>LoadLevelStep1</color>");
    _levelProto = asset;
    if (const Shared<engine::Template> level = asset.As<engine::Template>()) {
        _levelGeometry = engine::Instantiate(*level);
        _levelGeometry->SetName(level->Name());
    } else
        Log::ErrorOnce("The level {} has no asset {}", LoadingLevel(mLevelName),
                       LevelAssetPath(LoadingLevel(mLevelName)));
    if (_hud) {
        if (PlayerHUD::LoadingWaitState* loading = _hud->GetLoadingWaitState())
            loading->SetShouldUpdate(true);
    }

    const SaveGameLogic::Path savedLevel = LevelFile(LoadingLevel(mLevelName), ".dat");
    if (engine::Files::Exists(savedLevel)) {
        Log::Info("<color=green>LoadLevelStep1 0</color>");
        LoadLevel(savedLevel.string(), nullptr);
        return;
    }
    Log::Info("<color=green>LoadLevelStep1 1</color>");
    const int serial = _levelLoadSerial;
    ResourceManager::LoadAsync<engine::TextAsset>(
        EntityListPath(LoadingLevel(mLevelName)), ResourceManager::EXT_SCRIPT,
        ResourceManager::OnLoaded<engine::TextAsset>(this, [this, serial](const Shared<engine::TextAsset>& list) {
            if (serial == _levelLoadSerial && _isLevelLoading)
                OnEntitiesArrived(list);
        }));
}

void Game::OnEntitiesArrived(const Shared<engine::Asset>& asset)
{
    _entities = asset;
    const Shared<engine::TextAsset> list = asset.As<engine::TextAsset>();
    if (!list)
        Log::ErrorOnce("The level {} has no entity list {}", LoadingLevel(mLevelName),
                       EntityListPath(LoadingLevel(mLevelName)));
    LoadLevel(EntityListPath(LoadingLevel(mLevelName)), list);
}

void Game::LoadLevel(const std::string& path, const Shared<engine::TextAsset>& asset)
{
    Log::Info("<color=green>LoadLevel {} name: {} </color>", path, asset ? asset->Name() : "");
    const bool firstVisit = asset || path == EntityListPath(LoadingLevel(mLevelName));
    _levelIntact = ReadLevelEntities(path, asset, firstVisit);
    if (firstVisit)
        FogOfWarClear(_fogOfWar);
    else
        _fogOfWar = LoadFogOfWar(LoadingLevel(mLevelName));
    OnFoWChanged.Raise();
    UpdateTerrainDrawDetailDistance();
    if (Player()) {
        GetAllTeamMatesNoAlloc(_teamMatesTemp);
        for (const Ref<CharacterComponent>& mate : _teamMatesTemp)
            mate->OnLevelIn();
        _teamMatesTemp.clear();
    }
    PlaceParty();
    FinishLoading();
}

// A level file that cannot be read whole is reported and its partial entities are taken away again; the level is
// then played without them, and its file is not written back.
bool Game::ReadLevelEntities(const std::string& path, const Shared<engine::TextAsset>& asset, bool firstVisit)
{
    const std::optional<std::string> text = asset        ? asset->Text()
                                            : firstVisit ? std::nullopt
                                                         : engine::Files::TryRead(path);
    if (!text) {
        // A level without an entity list has been reported already, and simply has no entities.
        if (!firstVisit)
            Log::Error("The level file {} cannot be read", path);
        return firstVisit;
    }
    try {
        if (!Json::Parse(*text).IsArray())
            throw engine::FileError("it holds no list of entities");
        LoadItems(path, *text);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The level file {} is damaged and is not loaded: {}", path, error.what());
        ClearItems(EntityComponent::SaveMask::Level);
        return false;
    }
}

void Game::FinishLoading()
{
    if (const Ref<PlayerControl> player = Player())
        player->CameraSnap = true;
    GlobalEvents::PerformEvent(GlobalEvents::LevelLoaded{LoadingLevel(mLevelName), mLevelEntrance});
    _isLevelLoading = false;
    Log::Info("###Level loaded in: {}", engine::Time::RealTime() - _levelLoadStartTime);
    SaveGameLogic::SaveDeferred(*this);
}

} // namespace Zelk
