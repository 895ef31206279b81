/*
 * Wraps a graph's "states" in a document and plays it without a content file.
 */
#include "support/GameTest.h"

#include "engine/core/Json.h"
#include "game/Game.h"
#include "scenario/runtime/StateNode.h"

namespace Zelk::test {

GameTest::GameTest() : _game(FreshGame::Weather::With) {}

void GameTest::Play(std::string_view states, const Ref<SceneObject>& owner)
{
    Json document;
    // The first key is the entry: {"a": …, "b": …} starts at "a".
    const std::string entry = document.Set("states", Json::Parse(states)).Members().at(0).key;
    Game::World()->PlayState(StateNode::LoadSequence(document, entry), owner, false);
}

} // namespace Zelk::test
