// Any record loads into an item, a locker, an interactive object, an inventory or the vehicle, or is refused with a
// `DataError`; what comes out then reads back into the same record.

#include "engine/animation/ControllerSource.h"
#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "support/EngineTest.h"
#include "support/FreshGame.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace Zelk;

// The engine's animation library names this type where only its declaration is in sight, and in a build of files
// one by one nothing else makes it.
template const engine::TypeInfo& engine::TypeOf<engine::MotionSource>();

namespace {

struct RunningGame {
    engine::test::FreshEngine engine;
    test::FreshGame game;
};

constexpr std::array<std::string_view, 14> EntityClasses = {
    "Item",    "Ammo", "Weapon",     "Explosive", "Consumable", "SkinItem", "Uniform",
    "Gasmask", "Memo", "ActiveItem", "Geiger",    "Door",       "Chest",    "Interactive",
};

void CheckEntity(Json record, std::string_view className)
{
    record.Set("class", className);
    Json saved;
    try {
        saved = Entity::Save(Entity::Load(record));
    } catch (const engine::DataError&) {
        return;
    }
    if (Entity::Save(Entity::Load(saved)) != saved)
        std::abort();
}

template<class T>
Json SaveArray(const T& holder)
{
    Json saved = Json::Array();
    holder.Serialize(saved);
    return saved;
}

void CheckInventory(const Json& record)
{
    Inventory first;
    first.Deserialize(record);
    const Json saved = SaveArray(first);
    Inventory second;
    second.Deserialize(saved);
    if (SaveArray(second) != saved || second.TotalWeight() != first.TotalWeight())
        std::abort();
}

void CheckVehicle(const Json& record)
{
    VehicleData first;
    first.Deserialize(record);
    Json saved = Json::Object();
    first.Serialize(saved);
    VehicleData second;
    second.Deserialize(saved);
    Json again = Json::Object();
    second.Serialize(again);
    if (again != saved)
        std::abort();
}

} // namespace

/// The first byte picks what the rest, as JSON, is read into.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept to the end of the process: the engine's own state goes first.
    [[maybe_unused]] static const RunningGame& game = *new RunningGame;
    if (size < 1)
        return 0;
    Json record;
    try {
        record = Json::Parse({reinterpret_cast<const char*>(data + 1), size - 1});
    } catch (const engine::JsonError&) {
        return 0;
    }
    const std::size_t choice = data[0] % (EntityClasses.size() + 2);
    if (choice < EntityClasses.size())
        CheckEntity(std::move(record), EntityClasses[choice]);
    else if (choice == EntityClasses.size())
        CheckInventory(record);
    else
        CheckVehicle(record);
    return 0;
}
