/*
 * Registers the components of both switch headers with the engine's types in one call; a component
 * added to either header has to join this list to be registered here.
 */
#include "game/switches/ActivationSwitches.h"

#include "engine/core/Type.h"
#include "game/switches/DisablerEnablers.h"
#include "game/switches/ToggleSwitches.h"

namespace Zelk {

void RegisterActivationSwitches()
{
    engine::Types::Register<Utils::BehaviourDisablerEnabler, Utils::ButtonOnPlayerInitedDisablerEnabler,
                            Utils::CanvasDisablerEnabler, Utils::SceneObjectsDisablerEnabler,
                            Utils::ComponentsDisablerEnabler, Utils::ToggleDisabler, Utils::ToggleAdapter>();
}

} // namespace Zelk
