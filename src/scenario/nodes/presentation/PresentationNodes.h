#pragma once

namespace Zelk {

/// The nodes that present things to the player: hints and the like.
void RegisterPresentationNodes();
/// Scripted scenes: the player's control taken away and given back, the camera, splashes and waits for the screen.
void RegisterCinematicNodes();
/// Films, sounds, the TV's channel, and the hooks of screen effects and achievements.
void RegisterSoundNodes();
/// The film told in clips that leads to the main menu.
void RegisterVideoScenarioNode();

/// Gives back what a scripted scene took, the player's canvases and the camera, when its script has gone with its
/// level before the scene's end. Nothing happens when no scene holds them.
void EndCutShortCinematic();

} // namespace Zelk
