#pragma once

namespace Zelk {

/// Tests and moves of the world clock and the calendar.
void RegisterTimeNodes();
/// Level switches, the world map, its known locations and its random encounters.
void RegisterWorldMapNodes();
/// The player's vehicle: setting it up, fuelling it, testing it, driving it and placing it.
void RegisterVehicleNodes();
/// Objects of the running level: spawning, placing, showing, hiding and removing them, blasts and explosives.
void RegisterSceneObjectNodes();
/// Doors, chests, lockers and their PINs, lids and leaves, and the repair roll.
void RegisterDoorNodes();

} // namespace Zelk
