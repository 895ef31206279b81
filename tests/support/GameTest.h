#pragma once

#include "foundation/Prelude.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"

namespace Zelk::test {

/// A fresh engine that knows the game's classes, with a running `Game` in an otherwise empty scene.
class GameTest : public engine::test::EngineTest {
protected:
    GameTest();

    /// Starts a graph that is given as its "states", at the first of them.
    void Play(std::string_view states, const Ref<SceneObject>& owner);

private:
    FreshGame _game;
};

} // namespace Zelk::test
