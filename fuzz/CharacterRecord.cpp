#include "engine/animation/ControllerSource.h"
#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"

#include <cstdint>
#include <cstdlib>

using namespace Zelk;

// The engine's animation library names this type where only its declaration is in sight, and in a build of files
// one by one nothing else makes it.
template const engine::TypeInfo& engine::TypeOf<engine::MotionSource>();

namespace {

struct RunningGame {
    engine::test::FreshEngine engine;
    test::FreshGame game;
};

} // namespace

/// Any record loads into a character or is refused with a `DataError`; what the character then writes, it reads back
/// into the same record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept to the end of the process: the engine's own state goes first.
    [[maybe_unused]] static const RunningGame& game = *new RunningGame;
    Json record;
    try {
        record = Json::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const engine::JsonError&) {
        return 0;
    }
    record.Set("class", "Character");

    Json saved;
    try {
        saved = Entity::Save(Entity::Load(record));
    } catch (const engine::DataError&) {
        return 0;
    }
    if (Entity::Save(Entity::Load(saved)) != saved)
        std::abort();
    return 0;
}
