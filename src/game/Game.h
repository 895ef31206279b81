#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <memory>

namespace Zelk {

template<class T>
class ObservableSet;

class BehaviorComponent;
class EntityHolder;
class GameEvents;
class ScriptRunner;
class StateNode;

/// The central object of the running game. Its operations are spread over the Game*.cpp files by topic.
class Game final : public engine::Component {
public:
    Game();
    ~Game() override;

    /// Null while no game is running.
    static const Ref<Game>& World();

    /// Free points from the header of an older save, until a character record takes them.
    int _071_FIX_freeSkillPonts = 0;
    int _071_FIX_freeStatPonts = 0;

    // What it owns.
    EntityHolder& Entities() const { return *_entities; }
    GameEvents& gameEvents() const { return *_gameEvents; }
    ObservableSet<Ref<BehaviorComponent>>& Behaviors() const { return *_behaviors; }
    ScriptRunner& Scripts() const { return *_scripts; }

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
};

} // namespace Zelk
