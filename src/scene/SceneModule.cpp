/*
 * Registers the path, body and animation classes of the scene with the engine's type registry, and
 * passes a scene reset on to the pathfinder. The two functions share no state of their own. A
 * further class joins by being named in one of the lists, with its header included above.
 */
#include "scene/SceneModule.h"

#include "engine/core/Type.h"
#include "scene/body/AnimatorProxy.h"
#include "scene/body/CharacterAnimEvent.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/GenderLink.h"
#include "scene/body/StateScripts.h"
#include "scene/body/WeaponLink.h"
#include "scene/path/PathData.h"
#include "scene/path/Pathfinder.h"

namespace Zelk {

void RegisterSceneClasses()
{
    engine::Types::Register<Pathfinder, PathBlocker, PathPoints, PlacePoints, PathData>();
    engine::Types::Register<CharacterSkeleton, WeaponLink, MultiWeaponLink, GenderLink>();
    engine::Types::Register<CharacterAnimEvent, AnimatorProxy, AnimatorBoolFlagProxy>();
    engine::Types::Register<RotateCurve, StopToRun, AimToIdle, RandomIntAnim, StateIdle, StateSpec, StatePose,
                            StateLoopExit, StateSoundLoop, StateBattleSoundLoop, StateShowWeapon, StateSwitchWeapon,
                            StateShoot, StateSound, StateCharacterPreventRotateBegin, StateCharacterPreventRotateEnd,
                            HeadLookOverride, AudioMixerInOut, PlayAnimSound>();
}

void ResetScene()
{
    // The reset touches only what the pathfinder keeps; the registrations are left alone.
    Pathfinder::ResetProcessState();
}

} // namespace Zelk
