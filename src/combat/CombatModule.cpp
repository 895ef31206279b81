#include "combat/CombatModule.h"

#include "combat/attack/Projectile.h"
#include "combat/battle/BattleMusicChanger.h"
#include "combat/camera/CameraControl.h"
#include "combat/input/CustomInput.h"
#include "combat/input/EventGestureHandler.h"
#include "combat/input/GesturesHelper.h"
#include "combat/input/InputManager.h"
#include "engine/core/Type.h"

namespace Zelk {

void RegisterCombatClasses()
{
    engine::Types::Register<CameraControl, UI::EventGestureHandler, CustomInput>();
    engine::Types::Register<BattleMusicChanger, Projectile>();
}

void ResetCombat()
{
    InputManager::Reset();
    UI::Utils::GesturesHelper::Reset();
}

} // namespace Zelk
