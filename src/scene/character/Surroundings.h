#pragma once

/// What a character in a level asks of the running game around it: which view the camera shows, whether the party
/// drives, whether a dialog is up. Each answers false without a game.
namespace Zelk::Surroundings {

/// The camera shows the world map.
bool InWorldView();
/// The camera shows the main menu's backdrop.
bool InMainMenuView();
bool DrivingVehicle();
bool DialogOpen();

} // namespace Zelk::Surroundings
