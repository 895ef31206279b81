/*
 * Registers the game layer's classes with the engine's type registry and resets the state that
 * some of its services hold outside any Game object. The two entry points are independent free
 * functions, and neither needs a Game instance.
 */
#include "game/GameModule.h"

#include "engine/core/Type.h"
#include "game/Game.h"
#include "game/encounters/Encounter.h"
#include "game/encounters/EncounterMapZone.h"
#include "game/exits/LevelExits.h"
#include "game/save/SaveGameLogic.h"
#include "game/services/GameServices.h"
#include "game/services/GameSettings.h"
#include "game/services/HideBuildVersion.h"
#include "game/services/StartupSetup.h"
#include "game/sound/SoundComponents.h"
#include "game/switches/ActivationSwitches.h"
#include "game/ui/InfoMessage.h"
#include "game/ui/InputFields.h"
#include "game/ui/PlayScrollSound.h"
#include "game/ui/StandaloneInputModuleEx.h"
#include "game/ui/UIToolkitComponents.h"
#include "game/vehicle/VehicleLink.h"
#include "game/weather/DayNightSwitches.h"
#include "game/weather/EnvironmentLevel.h"
#include "game/weather/RainAndWind.h"
#include "game/weather/Weather.h"
#include "game/weather/WeatherSettings.h"
#include "game/world/AutoOverlap.h"
#include "game/world/GrassBending.h"
#include "game/world/GroundObjectsZone.h"
#include "game/world/LightsAndEffects.h"
#include "game/world/MapGroundType.h"
#include "game/world/PlayerObserver.h"
#include "game/world/PublicEventComponent.h"
#include "game/world/RadiationZone.h"
#include "game/world/StaticGeometry.h"
#include "game/worldmap/MiniMapProto.h"

namespace Zelk {

// The classes are template arguments, so the compiler checks each name: renaming or removing a
// class breaks the build here and not at run time. The grouping is only for reading.
void RegisterGameCoreClasses()
{
    engine::Types::Register<Game, GameServices, StartupSetup, HideBuildVersion, PublicEventComponent, InfoMessage>();
    engine::Types::Register<Zone, RadiationZone, ToxicZone, DamageZone, DustWind, AnomalyZone, ActivationTrigger>();
    engine::Types::Register<Game, GameServices, StartupSetup, HideBuildVersion, PublicEventComponent>();
    // The toolkit's small parts that screens are built from.
    engine::Types::Register<InfoMessage, StandaloneInputModuleEx, InputFieldCustom, InputKeyCode, LoadingDots,
                            ProgressArrow, RestScrollPosOnEnable, LayoutRebuildProxy, ScaleToRect, RectRemoveOutScreen,
                            ImageEnabler, PlayScrollSound>();
    // Weather is the class whose day flag Game::CheckDaytime follows.
    engine::Types::Register<Weather, WeatherSettings, EnvironmentLevel, WeatherComponent, DayNightComponent, DayLight,
                            DaySound, RainBlocker, WindAddForceComponent>();
    engine::Types::Register<LevelExit, LevelOut, LevelRandomOut, CutSceneLevelOut>();
    // EncounterMapZone also keeps a static list of active zones, which the level switch clears;
    // ResetGameCore does not touch it.
    engine::Types::Register<MiniMapProto, Encounter, EncounterAnswer, EncounterMapZone>();
    engine::Types::Register<VehicleLink, WheelsMotion, PlayerObserver>();
    engine::Types::Register<CharactersZone, MapGroundType, GroundObjectsZone, AutoOverlap>();
    // The benders are tracked by GrassBendersManager, which is not registered here but is reset in
    // ResetGameCore.
    engine::Types::Register<BendinGrass::GrassBender, GrassBenderUpdater>();
    engine::Types::Register<AmbientSounds, SoundEx, SoundVolumeByDistToCamera, MixerParamCharacterOverlap,
                            ParticleCollisionSound>();
    engine::Types::Register<BlinkingLight, FluorescentFlicker, LightingFlicker, BobberAnim, RandomStartAnim,
                            RandomSpeedAnim, AnimationOffset, AutoDestroy, StaticGeometry>();
    // The activation switches are listed in a function of their own, so a new switch belongs there
    // and not in the groups above.
    RegisterActivationSwitches();
}

// Calls the static Reset of three classes. It leaves the type registry alone, so the classes need
// not be registered again afterwards. A new service with static state of its own needs a line here
// to be reset with the others.
void ResetGameCore()
{
    GameSettings::Reset();
    SaveLoad::SaveGameLogic::Reset();
    BendinGrass::GrassBendersManager::Reset();
}

} // namespace Zelk
