#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelk {

template<class T>
class ObservableSet;

class Battle;
class BehaviorComponent;
class CharacterComponent;
class EntityHolder;
class ExperienceDataHolder;
class GameEvents;
class PlayerControl;
class Relationship;
class ScriptRunner;
class StateNode;
class WorldTime;

/// The central object of the running game. Its operations are spread over the Game*.cpp files by topic.
class Game final : public engine::Component {
public:
    Game();
    ~Game() override;

    /// Null while no game is running.
    static const Ref<Game>& World();

    NESTED_NAMED_ENUM(GameDifficult, Casual, Normal, Expert, NoUse, Survive);

    /// Free points from the header of an older save, until a character record takes them.
    int _071_FIX_freeSkillPonts = 0;
    int _071_FIX_freeStatPonts = 0;

    // What it owns.
    EntityHolder& Entities() const { return *_entities; }
    GameEvents& gameEvents() const { return *_gameEvents; }
    ObservableSet<Ref<BehaviorComponent>>& Behaviors() const { return *_behaviors; }
    ScriptRunner& Scripts() const { return *_scripts; }
    WorldTime& worldTime() const { return *_worldTime; }
    Relationship& relationship() const { return *_relationship; }
    ExperienceDataHolder& experienceDataHolder() const { return *_experienceDataHolder; }
    Battle& battle() const { return *_battle; }

    GameDifficult GetGameDifficult() const { return _gameDifficult; }
    void SetGameDifficult(GameDifficult difficult) { _gameDifficult = difficult; }

    /// The player's controller; null before a player exists.
    const Ref<PlayerControl>& Player() const { return _player; }
    void SetPlayer(Ref<PlayerControl> player) { _player = std::move(player); }

    /// Writes the localized text of the key to the game log, formatted with the arguments.
    void Msg(bool notification, std::string_view key, const std::vector<std::string>& arguments = {});
    std::vector<Ref<CharacterComponent>> GetAllTeamMates() const;
    bool IsDriveVehicle() const;

    // Scripts; see `ScriptRunner`.
    void PlayState(const Shared<StateNode>& state, const Ref<SceneObject>& owner, bool delayed);
    /// Plays the graph at a resource path, at once and for the game's own object.
    void PlayScript(const std::string& path);
    void UpdateStates();
    void StopState(const SceneObject& owner);
    void StopStates();

private:
    void OnCreate() override;
    void Update() override;

    std::unique_ptr<EntityHolder> _entities;
    std::unique_ptr<GameEvents> _gameEvents;
    std::unique_ptr<ObservableSet<Ref<BehaviorComponent>>> _behaviors;
    std::unique_ptr<ScriptRunner> _scripts;
    std::unique_ptr<WorldTime> _worldTime;
    std::unique_ptr<Relationship> _relationship;
    std::unique_ptr<ExperienceDataHolder> _experienceDataHolder;
    std::unique_ptr<Battle> _battle;
    Ref<PlayerControl> _player;
    GameDifficult _gameDifficult = GameDifficult::Normal;
};

} // namespace Zelk
