/*
 * Passes the playing, updating and stopping of states on to _scripts. PlayScript adds a way in
 * from a text file, parsed into a sequence that the game's own scene object owns.
 */
#include "game/Game.h"

#include "engine/core/Log.h"
#include "foundation/resources/ResourceManager.h"
#include "game/scripts/ScriptRunner.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk {

void Game::PlayState(const Shared<StateNode>& state, const Ref<SceneObject>& owner, bool delayed)
{
    _scripts->PlayState(state, owner, delayed);
}

void Game::PlayScript(const std::string& path)
{
    const auto script = ResourceManager::Load<engine::TextAsset>(path, ResourceManager::EXT_SCRIPT);
    // An empty file is treated like a missing one: the error is logged and nothing plays.
    if (script && !script->Text().empty())
        PlayState(StateNode::LoadSequenceFromString(script->Text(), path), GetSceneObject(), false);
    else
        Log::Error("Script file not found:{}", path);
}

void Game::UpdateStates()
{
    _scripts->UpdateStates();
}

void Game::StopState(const SceneObject& owner)
{
    _scripts->StopState(owner);
}

void Game::StopStates()
{
    _scripts->StopStates();
}

} // namespace Zelk
