/*
 * Registers the effect and terrain classes with the type system in one call, so a new class of
 * this kind has to be added to this list.
 */
#include "engine/render/effects/EffectsModule.h"

#include "engine/core/Type.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Projector.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/effects/WindZone.h"
#include "engine/render/terrain/Terrain.h"

namespace engine {

void RegisterEffectClasses()
{
    Types::Register<LineRenderer, ParticleSystem, Projector, SpriteRenderer, WindZone, Terrain, TerrainData>();
}

} // namespace engine
