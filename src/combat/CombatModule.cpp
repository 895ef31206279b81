/*
 * Hands the combat types to the engine's type registry in one call and resets the shared input
 * helpers in another; neither call needs an object from its caller.
 */
#include "combat/CombatModule.h"

#include "combat/attack/Projectile.h"
#include "combat/battle/BattleMusicChanger.h"
#include "combat/camera/CameraControl.h"
#include "combat/effects/Blood.h"
#include "combat/effects/ScreenEffects.h"
#include "combat/input/CustomInput.h"
#include "combat/input/EventGestureHandler.h"
#include "combat/input/GesturesHelper.h"
#include "combat/input/InputManager.h"
#include "combat/overlays/CellMarker.h"
#include "combat/overlays/CellRenderer.h"
#include "combat/overlays/CharacterPathVisualizer.h"
#include "combat/overlays/LineMeshes.h"
#include "engine/core/Type.h"

namespace Zelk {

// The types are passed as template arguments, so a class added to these lists also needs its
// header included above.
void RegisterCombatClasses()
{
    engine::Types::Register<CameraControl, UI::EventGestureHandler, CustomInput>();
    engine::Types::Register<BattleMusicChanger, Projectile>();
    engine::Types::Register<CellRenderer, UI::CellMarker, CharacterPathVisualizer>();
    engine::Types::Register<Line3DRenderer, Point3DRenderer, Trajectory3DRenderer>();
    engine::Types::Register<ScanEffect, AtmosphereEffect, PostProcess, Render::BlurImageEffect>();
    engine::Types::Register<Blood, BloodBloob, BloodBloobFadeOut>();
}

// Touches only the two input helpers. The type registrations stay as they are, so a reset does not
// call for registering again.
void ResetCombat()
{
    InputManager::Reset();
    UI::Utils::GesturesHelper::Reset();
}

} // namespace Zelk
