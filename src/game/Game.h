#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/observables/ObservableProperty.h"
#include "foundation/prototypes/RefResource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Asset;
class Collider;
class TextAsset;
struct Ray;
struct RaycastHit;
} // namespace engine

namespace Zelk {

template<class T>
class ObservableSet;

class Analytics;
class Battle;
class BehaviorComponent;
class CameraControl;
class Character;
class CharacterComponent;
class Console;
class SlotSelectionManager;
class CraftProto;
class EntityHolder;
class ExperienceDataHolder;
class GameEvents;
class GameServices;
class Item;
class Node;
class VehicleData;
enum class DamageTypeParam : std::int32_t;
class MouseInputManager;
class Notebook;
class PlayerControl;
class PlayerHUD;
class Quest;
class Relationship;
class ScriptRunner;
class StateNode;
class Weather;
class WorldMap;
class WorldTime;

/// The central object of the running game. Its operations are spread over the Game*.cpp files by topic.
class Game final : public engine::Component {
public:
    NESTED_NAMED_ENUM(GameDifficult, Casual, Normal, Expert, NoUse, Survive);
    NESTED_NAMED_ENUM(PublicEvent, None, Pumpkin, HappyNewYear2020);
    NESTED_NAMED_ENUM(DayTimeFormat, FullDayName, ShortDayName, NoTime);
    /// Told of a jump of time, which it may change; answers whether resting may have its effects.
    using OnScrollTime = engine::Callback<bool(std::int64_t&)>;

    static constexpr int FogOfWarMapX = 64;
    static constexpr int FogOfWarMapY = 64;
    /// Row after row; 255 is hidden and 0 seen.
    using FogArray = std::array<std::uint8_t, std::size_t{FogOfWarMapX} * FogOfWarMapY>;

    // Level names with a meaning of their own.
    static constexpr std::string_view MainMenuLevel = "MainMenu";
    static constexpr std::string_view TutorialLevel = "TrainingCamp";
    static constexpr std::string_view PrologueLevel = "Beginning";
    static constexpr std::string_view WorldMapEntrance = "_WorldMap";

    Game();
    ~Game() override;

    static void Describe(engine::Type<Game>& type);

    /// Null while no game is running.
    static const Ref<Game>& World();

    /// Free points from the header of an older save, until a character record takes them.
    int _071_FIX_freeSkillPonts = 0;
    int _071_FIX_freeStatPonts = 0;
    /// The player's free perk points while the character is being made.
    ObservableIntProperty freePerkPoints{2};
    /// The type of the last random encounter.
    std::string LastEncounterType = "Hunt";
    /// The footstep surface of the current level, set by its environment.
    std::string GroundType = "Default";
    /// The party's place on the world map: x and z of the ground.
    Vector2 m_WorldPos;
    float VehicleCurrentSpeed = 0;
    /// The item that trade pays with; authored on the game's object.
    ItemProtoRef m_MoneyProto;
    /// Raised after the fog of war changed.
    Event<> OnFoWChanged;

    // What it owns.
    EntityHolder& Entities() const { return *_entityHolder; }
    GameEvents& gameEvents() const { return *_gameEvents; }
    ObservableSet<Ref<BehaviorComponent>>& Behaviors() const { return *_behaviors; }
    ScriptRunner& Scripts() const { return *_scripts; }
    WorldTime& worldTime() const { return *_worldTime; }
    Battle& battle() const { return *_battle; }
    Console& console() const { return *_console; }
    /// The gamepad cursor over the cells of the open item screen.
    SlotSelectionManager& slotSelector() const { return *_slotSelector; }
    Analytics& analytics() const { return *_analytics; }
    Relationship& relationship() const { return *_relationship; }
    WorldMap& map() const { return *_map; }
    ExperienceDataHolder& experienceDataHolder() const { return *_experienceDataHolder; }

    // What it refers to.
    Ref<PlayerControl> Player() const { return PlayerObservable.Value(); }
    /// The character that the player steers; null without a game or a player.
    static Ref<CharacterComponent> PlayerCharacter();
    void SetPlayer(Ref<PlayerControl> player) { PlayerObservable.Set(std::move(player)); }
    ObservableProperty<Ref<PlayerControl>> PlayerObservable;
    const Ref<PlayerHUD>& HUD() const { return _hud; }
    /// The running game's HUD; null without a game or a HUD.
    static Ref<PlayerHUD> WorldHUD();
    /// Takes a HUD that was made elsewhere, as a test that shows one panel does.
    void SetHUD(Ref<PlayerHUD> hud) { _hud = std::move(hud); }
    const Ref<GameServices>& Services() const { return _services; }
    const Ref<CameraControl>& cameraControl() const { return _cameraControl; }
    void SetCameraControl(Ref<CameraControl> camera) { _cameraControl = std::move(camera); }
    /// The weather and day-night controller beside this component.
    const Ref<Weather>& GetWeather() const { return _weather; }
    bool ConsoleHelpVisible() const;
    /// The player's choice to see the gamepad's hints, which the Back button turns on and off.
    void SetConsoleHelpVisible(bool visible) { _consoleHelpVisible = visible; }

    // Start-up and the frame.
    void LoadHUD();
    std::string GetHUDTemplateName() const;
    void CheckCursor();
    void SetInputType(int type);
    void ToggleConsole();
    void SetPaused(bool paused);
    void Exit();
    static void FixCamerasEvents();
    void UpdateTimers();
    bool WaitInput(bool checkPlayerTurn) const;
    void ReportBug();
    Vector3 GetPointOnTerrainByCursor() const;

    // Levels.
    /// "" before the first frame, which names it after the scene.
    const std::string& LevelName() const { return mLevelName ? *mLevelName : NoLevelName; }
    bool IsLevelLoading() const { return _isLevelLoading; }
    /// The level that a switch asked for goes to; the current one when none waits.
    const std::string& NextLevelName() const { return mNextLevelName; }
    /// False while the current level's entities were not read whole: then its file must not be written.
    bool IsLevelIntact() const { return _levelIntact; }
    /// Only records the target; the switch runs in the frames that follow.
    void NextLevel(const std::string& levelName, const std::string& entrance, bool levelOut, bool canAutoSave);
    void UpdateNextLevel();
    void LoadLevelStep0();
    void LoadLevelStep1(const Shared<engine::Asset>& asset);
    void LoadLevel(const std::string& path, const Shared<engine::TextAsset>& asset);
    /// Leaves the level without saving it, for the main menu.
    void ReleaseCurrentLevel();
    void ReleaseLevel();
    void ReleaseLevelResources();
    void Reset();
    static void ClearItems(EntityComponent::SaveMask saveMask);
    void ResetLevel(const std::string& levelName);
    void ShowTeamMate(bool align, bool worldMap);
    void AlignTeamMate(const Vector3& position, bool align);
    void SetVisibleTeammates(bool visible);
    void UpdateTerrainDrawDetailDistance();
    static std::vector<Ref<EntityComponent>> GetAllEntities();
    static bool CheckIsInLevel(const Transform& transform);

    // Save header and entity files, in the working directory.
    Json SerializeHeader() const;
    void DeserializeHeader(const Json& header);
    /// Inactive objects included, in scene order.
    static Json SerializeItems(EntityComponent::SaveMask saveMask);
    /// Reads `source`, or the file at `path` when `source` is empty. Throws for a file that cannot be read or is no
    /// array, naming it.
    void LoadItems(const std::string& path, std::string_view source);
    static Json SerializeVector3(const Vector3& vector);
    static Vector3 DeserializeVector3(const Json& node);
    static Json SerializeTransform(const Transform& transform);
    static void DeserializeTransform(Transform& transform, const Json& node);

    // Quests and story notes.
    Quest& GetQuest() const { return *_quest; }
    Notebook& GetNotebook() const { return *_notebook; }

    // Fog of war of the current level.
    FogArray& FogOfWar() { return _fogOfWar; }
    static void FogOfWarClear(FogArray& fog);
    /// Reveals a disc around a cell of the walk grid; without an array, in the current level's.
    static void FogOfWarStep(int cellX, int cellY, int radius, FogArray* fow = nullptr);
    /// All hidden when the level has no fog file yet, or one that is cut short.
    static FogArray LoadFogOfWar(std::string_view level);

    // World time.
    void ScrollTime(std::int64_t time, bool wait);
    engine::BasicEvent<bool(std::int64_t&)>& onScrollTime() { return _onScrollTime; }
    std::string GetDateByTime(std::int64_t time, DayTimeFormat format) const;
    static std::string GetClockByTime(std::int64_t time);
    static std::string GetDateDiffByTime(std::int64_t time);
    std::string GetDate() const;
    void GetYearMonthDay(int& year, int& month, int& day) const;

    // New game and the player.
    void NewGame(bool skipTutorial);
    void LoadNewPlayer();
    void SetPlayerNameBiography();
    void OnChangeLanguage();
    int PlayerAva() const { return _playerAva; }
    void SetPlayerAva(int ava) { _playerAva = ava; }
    const std::string& PlayerName() const { return _playerName; }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    const std::string& PlayerBiography() const { return _playerBiography; }
    void SetPlayerBiography(std::string biography) { _playerBiography = std::move(biography); }
    GameDifficult GetGameDifficult() const { return _gameDifficult; }
    void SetGameDifficult(GameDifficult difficult) { _gameDifficult = difficult; }
    int GetSpecPointsPerLevelByGameDifficult() const;
    bool IsTutorialMode() const;
    bool IsPrologueMode() const;
    bool IsMainMenuMode() const;
    void ClearDataOnLoad();

    // Messages to the game log.
    void Msg(bool notification, std::string_view key);
    /// The key's text is a composite format, with "{0}" to "{2}" for the arguments.
    template<class... Args>
    void Msg(bool notification, std::string_view key, const Args&... args)
    {
        const std::array<engine::FormatArgument, sizeof...(Args)> arguments{engine::FormatArgument(args)...};
        Log(FormatMessage(key, arguments), notification);
    }
    void Msg(bool notification, std::string_view key, const std::vector<std::string>& arguments);
    void Log(const std::string& text, bool notification);

    // Experience.
    int AddExp(int exp, bool isBattleExp);
    static int CalcUpLevelXP(int level, bool childprodigy);
    int GetNextLevelXP(const CharacterComponent& character) const;
    bool HasLevelUp() const;
    void NextXPLevel();

    // Characters.
    std::vector<Ref<CharacterComponent>> GetAllCharacters() const;
    void GetAllCharactersInDistanceNoAlloc(std::vector<Ref<CharacterComponent>>& list, const Vector3& position,
                                           float distance) const;
    Ref<CharacterComponent> FindCharacterById(std::int32_t id) const;
    Ref<CharacterComponent> FindCharacterByName(std::string_view name) const;
    std::vector<Ref<CharacterComponent>> GetAllTeamMates() const;
    void GetAllTeamMatesNoAlloc(std::vector<Ref<CharacterComponent>>& list) const;
    /// Whether a faction present in the level is hostile to the character's.
    bool HasEnemyAround(const Character& character) const;
    /// The living characters whose colliders touch the sphere, nearest first; one with two colliders comes twice.
    std::vector<Ref<CharacterComponent>> GetCharactersInRadius(const Vector3& position, float radius,
                                                               bool sortByDistance) const;

    // Queries into buffers that are shared, so that they allocate nothing; the results last until the next query.
    static constexpr int OverlapBufferSize = 255;
    static constexpr int HitBufferSize = 64;
    static int PhysicsOverlapSphereNonAlloc(const Vector3& position, float distance,
                                            std::span<const Ref<engine::Collider>>& colliders, std::uint32_t layerMask);
    static int PhysicsRaycast(const engine::Ray& ray, std::span<const engine::RaycastHit>& hits);

    // Recipes and items.
    bool HasRecipe(const CraftProto& recipe) const;
    void CollectCraftDependencies(const CraftProto& recipe, std::vector<Shared<CraftProto>>& list) const;
    void AddRecipe(const Shared<CraftProto>& recipe, bool showMsg);
    void OnCraftItem(const Item& item);
    void OnPlayerTakeItem(const Shared<Item>& item);

    // The world map and the season.
    void SetWorldMapID(std::string id) { _worldMapID = std::move(id); }
    const std::string& GetWorldMapShortId() const { return _worldMapID; }
    std::string GetWorldMapName() const;
    bool IsOnWorldMap() const;
    void SetWorldPos(int cellX, int cellY);
    void UpdateWorldPos();
    bool HasPublicEvent(PublicEvent e) const { return e == _publicEvent; }
    void SetPublicEvent(PublicEvent e) { _publicEvent = e; }

    // The player's one vehicle: GameVehicle.cpp.
    /// Null while the player has none.
    VehicleData* Vehicle() const { return _vehicle.get(); }
    void SetVehicle(std::unique_ptr<VehicleData> vehicle);
    void AddVehicle(const std::string& proto);
    bool IsDriveVehicle() const;
    bool VehicleHasFuel() const;
    bool VehicleFuelFitInside(int amount) const;
    void VehicleAddFuel(float amount);
    bool VehicleOnLocation() const;
    void VehicleMoved(float distance);
    void OnFuelFinished();
    void VehicleEject(const Vector3& position, const Quaternion& rotation);

    // Blasts on the walk grid: GameExplosion.cpp.
    /// True when at least one character was hit.
    bool ExplosionDamage(Node* centre, CharacterComponent& attacker, int damageRadius, int damageMin, int damageMax,
                         bool inderectDamage, int stunChance, DamageTypeParam dmgType);
    /// The same for an attacker that may be none: a blast that nobody set off.
    bool ExplosionDamage(Node* centre, CharacterComponent* attacker, int damageRadius, int damageMin, int damageMax,
                         bool inderectDamage, int stunChance, DamageTypeParam dmgType);
    bool ExplosionNode(const Vector3& from, const Node& cell, CharacterComponent& attacker, int damageMin,
                       int damageMax, int stunChance, DamageTypeParam dmgType);
    /// One cell of a blast that nobody set off.
    bool UnclaimedExplosionNode(const Node& cell, int damageMin, int damageMax, int stunChance);
    void DebugExplosion();
    void DebugTeleport();

    static float GramsToKg(int grams);
    /// Strictly increasing within a game, and never below the world time + 1.
    std::int64_t GetUniqueID();
    /// The stem followed by a unique id that no object with an entity bears yet. A name is an object's identity in
    /// its level's file, and the same id can come twice: the clock stands still in a pause or a battle, and after a
    /// load it goes on from the saved time.
    std::string UniqueObjectName(std::string_view stem);

    // Scripts; see `ScriptRunner`.
    void PlayState(const Shared<StateNode>& state, const Ref<SceneObject>& owner, bool delayed);
    /// Plays the graph at a resource path, at once and for the game's own object.
    void PlayScript(const std::string& path);
    void UpdateStates();
    void StopState(const SceneObject& owner);
    void StopStates();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();

    void ApplyCommandLine();
    void StopLevelActivity();
    Ref<SceneObject> PlacedEntityObject(const std::string& name) const;
    void LeaveLevel();
    void AbandonLevelLoad();
    void SaveLeftLevel(const std::string& levelName);
    bool ReadLoadedGame();
    engine::Routine LoadLevelDelayed(std::string prevLevelName);
    void OnEntitiesArrived(const Shared<engine::Asset>& asset);
    bool ReadLevelEntities(const std::string& path, const Shared<engine::TextAsset>& asset, bool firstVisit);
    void PlaceParty();
    void FinishLoading();
    void CheckDaytime();
    /// Resting's healing of the player and the team mates.
    void HealParty(std::int64_t hours);
    void RemovePlacedVehicles();
    /// Brings the vehicle into the level the party enters, and the party in at the vehicle's own entrance.
    void PlaceVehicleOnEntry();
    void CollectCraftDependencies(const CraftProto& recipe, std::vector<Shared<CraftProto>>& list,
                                  std::vector<const CraftProto*>& path) const;

    static std::string FormatMessage(std::string_view key, std::span<const engine::FormatArgument> arguments);

    std::unique_ptr<Analytics> _analytics;
    Ref<GameServices> _services;
    bool _isLevelLoading = false;
    bool _levelIntact = true;
    std::unique_ptr<MouseInputManager> _mouseManager;
    bool _consoleHelpVisible = true;
    Ref<CameraControl> _cameraControl;
    Ref<PlayerHUD> _hud;
    std::unique_ptr<WorldMap> _map;
    std::unique_ptr<Relationship> _relationship;
    std::unique_ptr<WorldTime> _worldTime;
    std::unique_ptr<Console> _console;
    std::unique_ptr<SlotSelectionManager> _slotSelector;
    Ref<SceneObject> _hudObject;
    Ref<Weather> _weather;
    std::unique_ptr<Battle> _battle;
    static inline const std::string NoLevelName;
    std::optional<std::string> mLevelName;
    std::string mNextLevelName;
    std::string mLevelEntrance;
    bool mLoadPlayer = false;
    bool _autoSave = false;
    int _playerAva = 0;
    std::string _playerName;
    std::string _playerBiography;
    std::string _worldMapID;
    FogArray _fogOfWar{};
    std::unique_ptr<Quest> _quest;
    std::unique_ptr<Notebook> _notebook;
    /// The names in the entity file being read, so that a later record of the same name is skipped.
    std::unordered_set<std::string> _loadedCheck;
    std::unique_ptr<GameEvents> _gameEvents;
    std::unique_ptr<ExperienceDataHolder> _experienceDataHolder;
    engine::BasicEvent<bool(std::int64_t&)> _onScrollTime;
    Shared<engine::Asset> _levelProto;
    Ref<SceneObject> _levelGeometry;
    Shared<engine::Asset> _entities;
    std::string _prevLevelName;
    std::vector<Ref<CharacterComponent>> _teamMatesTemp;
    double _levelLoadStartTime = 0;
    /// Counts level switches and the loads that abandon them, so that an asset that arrives for an abandoned switch is
    /// turned away.
    int _levelLoadSerial = 0;
    std::unique_ptr<EntityHolder> _entityHolder;
    std::unique_ptr<ObservableSet<Ref<BehaviorComponent>>> _behaviors;
    std::unique_ptr<ScriptRunner> _scripts;
    GameDifficult _gameDifficult = GameDifficult::Normal;
    std::int64_t _uniqueID = 0;
    PublicEvent _publicEvent = PublicEvent::None;
    std::unique_ptr<VehicleData> _vehicle;
};

} // namespace Zelk
