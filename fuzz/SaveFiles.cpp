// Any text, as a save header and as an entity file, is refused with an error or read; a header that is read is
// written again in a form that reads back to itself.

#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/Localization.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <cstdlib>

using engine::Json;
using Zelk::Game;

namespace {

engine::test::FreshEngine& Engine()
{
    static engine::test::FreshEngine engine;
    return engine;
}

Game& RunningGame()
{
    Engine();
    static const bool started = [] {
        Zelk::RegisterGameClasses();
        Zelk::ResetGame();
        Zelk::Localization::Setup("en", true);
        engine::Scene::Create("Game")->AddComponent<Game>();
        return true;
    }();
    (void)started;
    return *Game::World();
}

void ReadHeader(Game& game, const Json& header)
{
    try {
        game.DeserializeHeader(header);
    } catch (const engine::DataError&) {
        return;
    }
    const Json written = game.SerializeHeader();
    Json again = written;
    // The level is requested, not entered, so it is not written back.
    again.Set("level", header["level"].AsString());
    game.DeserializeHeader(again);
    if (game.SerializeHeader() != written)
        std::abort();
}

void ReadEntities(Game& game, std::string_view text)
{
    try {
        game.LoadItems("fuzz.dat", text);
    } catch (const engine::DataError&) {
    }
    Game::SerializeItems(Zelk::EntityComponent::SaveMask::Level);
    for (const auto& component : engine::Scene::FindAll<Zelk::EntityComponent>(engine::Search::IncludeInactive))
        engine::DestroyImmediate(component->GetSceneObject());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Game& game = RunningGame();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Json document;
    try {
        document = Json::Parse(text);
    } catch (const engine::JsonError&) {
        return 0;
    }
    if (document.IsObject())
        ReadHeader(game, document);
    if (!text.empty())
        ReadEntities(game, text);
    // Bad records are logged; the log of one input is of no use to the next.
    Engine().TakeErrors();
    Engine().TakeWarnings();
    return 0;
}
