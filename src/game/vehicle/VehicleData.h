#pragma once

#include "foundation/Prelude.h"

#include <memory>

namespace Zelk {

class Inventory;

/// The record of the player's one vehicle, saved in the header under "vehicle".
class VehicleData {
public:
    VehicleData();
    ~VehicleData();

    /// The world map it was left on; nothing changes it and it is not saved.
    std::string worldmapId;
    /// The level it stands in.
    std::string location;
    bool drive = false;
    /// Its interactive prototype; the template is "Entities/Interactive/" + proto.
    std::string proto;
    float fuel = 0;
    /// While driving, the party's world-map speed is 1.7 times this.
    float speed = 4;
    /// Used per unit of distance.
    float fuelConsumption = 0.0125f;
    float maxFuel = 55;
    float distance = 0;

    /// The trunk.
    Zelk::Inventory& Inventory() const { return *_inventory; }

    void Serialize(Json& node) const;
    void Deserialize(const Json& node);

private:
    std::unique_ptr<Zelk::Inventory> _inventory;
};

/// Fuel after adding `amount`, kept within the tank.
float FuelAfterAdding(float fuel, float amount, float maxFuel);

} // namespace Zelk
