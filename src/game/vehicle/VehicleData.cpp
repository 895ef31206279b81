/*
 * Writes the vehicle record to a JSON node and reads it back under the same keys, so a key changed
 * in one method must change in the other. The trunk is owned here and saves itself into a nested
 * array.
 */
#include "game/vehicle/VehicleData.h"

#include "engine/core/Json.h"
#include "engine/core/Scalar.h"
#include "rules/inventory/Inventory.h"

namespace Zelk {

// Constructor and destructor are defined here because the header only declares `Inventory`, and
// the owning pointer needs the complete type.
VehicleData::VehicleData() : _inventory(std::make_unique<Zelk::Inventory>()) {}
VehicleData::~VehicleData() = default;

void VehicleData::Serialize(Json& node) const
{
    node.Set("drive", drive);
    node.Set("proto", proto);
    node.Set("fuel", fuel);
    node.Set("speed", speed);
    node.Set("location", location);
    _inventory->Serialize(node.Set("inventory", Json::Array()));
    node.Set("fuelConsumption", fuelConsumption);
    node.Set("maxFuel", maxFuel);
    node.Set("distance", distance);
}

void VehicleData::Deserialize(const Json& node)
{
    drive = node["drive"].AsBool();
    proto = node["proto"].AsString();
    fuel = node["fuel"].AsFloat();
    speed = node["speed"].AsFloat();
    location = node["location"].AsString();
    // Emptied first, so that nothing held before the load stays in the trunk.
    _inventory->Clear();
    _inventory->Deserialize(node["inventory"]);
    fuelConsumption = node["fuelConsumption"].AsFloat();
    maxFuel = node["maxFuel"].AsFloat();
    distance = node["distance"].AsFloat();
}

float FuelAfterAdding(float fuel, float amount, float maxFuel)
{
    // With a tank of 55, 50 plus 10 gives 55; a negative amount stops at 0.
    return engine::Clamp(fuel + amount, 0.0f, maxFuel);
}

} // namespace Zelk
