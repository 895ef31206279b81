/*
 * Switches a building between its look from outside and its look from inside. Start gathers the
 * mesh renderers under this object as the shell, notes the shadow mode of each inside renderer and
 * applies the first state. From then on the enter and exit hooks of the base zone call
 * SetObjectsMode with whether anyone is inside. The noted modes lie index by index beside the
 * renderer list, so they are recorded again whenever a setter replaces that list.
 */
#include "game/world/AutoOverlap.h"

#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {
namespace {

bool Holds(const std::vector<Ref<engine::Renderer>>& list, const engine::Renderer& renderer)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<engine::Renderer>& entry) { return entry.Get() == &renderer; });
}

} // namespace

void AutoOverlap::Describe(engine::Type<AutoOverlap>& type)
{
    type.Extends<CharactersZone>()
        .Field("_overlapInsideObjects", &AutoOverlap::_overlapInsideObjects)
        .Field("_groundType", &AutoOverlap::_groundType)
        .Field("_lightsInSide", &AutoOverlap::_lightsInSide)
        .Field("_renderersInSide", &AutoOverlap::_renderersInSide)
        .Field("_particlesInSide", &AutoOverlap::_particlesInSide)
        .Field("_allRenderersInSide", &AutoOverlap::_allRenderersInSide);
}

void AutoOverlap::SetAllRenderersInside(std::vector<Ref<engine::Renderer>> renderers)
{
    _allRenderersInSide = std::move(renderers);
    // Recording reads the modes the renderers have at this moment, so hand them over before
    // anything has switched their shadows.
    RecordDefaultModes();
}

void AutoOverlap::Start()
{
    _shadowCastersInternal.clear();
    for (const Ref<engine::MeshRenderer>& renderer :
         GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive))
        _shadowCastersInternal.emplace_back(renderer);
    // This has to come before SetObjectsMode, which overwrites the very shadow modes that are read
    // here.
    RecordDefaultModes();
    SetObjectsMode(IsAnyBodyHome());
}

void AutoOverlap::RecordDefaultModes()
{
    _defaultModes.clear();
    _skipRenderers.clear();
    for (const Ref<engine::Renderer>& renderer : _allRenderersInSide) {
        // An empty entry still gets a mode, which keeps both lists in step: A, empty, B gives
        // three modes, and B's stays at index 2.
        _defaultModes.push_back(renderer ? renderer->ShadowCasting() : engine::ShadowCastingMode::On);
        if (!renderer)
            continue;
        // A renderer under another interior is that one's to switch.
        for (SceneObject* above = renderer->GetSceneObject().Parent(); above; above = above->Parent()) {
            const Ref<AutoOverlap> nested = above->GetComponent<AutoOverlap>();
            if (nested && nested.Get() != this) {
                _skipRenderers.push_back(renderer);
                // One other interior is enough; going on could list the same renderer twice.
                break;
            }
        }
    }
}

void AutoOverlap::OnEnable()
{
    // Set on each enable, so it replaces whatever filter the described field held.
    filter = Filter::OnlyPlayerOrTeammate;
    const Ref<Game>& game = Game::World();
    if (game && game->GetWeather())
        game->GetWeather()->AddRoof(GetComponent<engine::Collider>());
}

void AutoOverlap::OnDisable()
{
    const Ref<Game>& game = Game::World();
    if (game && game->GetWeather())
        game->GetWeather()->RemoveRoof(GetComponent<engine::Collider>());
    // The base empties its list before it calls OnCharacterExit for those inside, so IsAnyBodyHome
    // is false there and the building returns to its outside look.
    CharactersZone::OnDisable();
}

void AutoOverlap::OnCharacterEnter(const Ref<CharacterComponent>& cc)
{
    SetObjectsMode(true);
    if (_groundType != GroundType::Default)
        cc->BeginGroundType(InstanceID(), _groundType);
}

void AutoOverlap::OnCharacterExit(const Ref<CharacterComponent>& cc)
{
    // The base has already taken this character off its list: when one of two leaves, the inside
    // stays shown, and when the last one leaves, it is hidden.
    SetObjectsMode(IsAnyBodyHome());
    cc->EndGroundType(InstanceID());
}

bool AutoOverlap::IsShell(const engine::Renderer& renderer) const
{
    return Holds(_shadowCastersInternal, renderer);
}

bool AutoOverlap::IsSkipped(const engine::Renderer& renderer) const
{
    return Holds(_skipRenderers, renderer);
}

// Hiding turns a mode of On to Off, and showing puts the authored mode back. A renderer authored
// as ShadowsOnly keeps casting while hidden.
void AutoOverlap::SwitchShadows(engine::Renderer& renderer, engine::ShadowCastingMode authored, bool visible) const
{
    using Mode = engine::ShadowCastingMode;
    const Mode current = renderer.ShadowCasting();
    if (visible) {
        if (current != Mode::On)
            renderer.SetShadowCasting(authored);
    } else if (current != Mode::Off && authored != Mode::ShadowsOnly) {
        renderer.SetShadowCasting(Mode::Off);
    }
}

// The order matters: inside renderers are enabled or disabled before the last loop, which passes
// over disabled ones. On hiding, a renderer in both lists therefore keeps its shadow mode.
void AutoOverlap::SetObjectsMode(bool visible)
{
    for (const Ref<engine::Light>& light : _lightsInSide) {
        if (light)
            light->renderMode = visible ? engine::LightRenderMode::ForcePixel : engine::LightRenderMode::ForceVertex;
    }
    for (const Ref<engine::Renderer>& renderer : _renderersInSide) {
        if (renderer)
            renderer->SetEnabled(visible);
    }
    for (const Ref<engine::Renderer>& shell : _shadowCastersInternal) {
        if (shell)
            shell->SetShadowCasting(visible ? engine::ShadowCastingMode::ShadowsOnly : engine::ShadowCastingMode::On);
    }
    for (const Ref<engine::ParticleSystem>& particles : _particlesInSide) {
        if (particles)
            particles->SetEmissionEnabled(visible);
    }
    // The second bound covers a list filled through its described field before any modes were
    // recorded.
    for (std::size_t index = 0; index < _allRenderersInSide.size() && index < _defaultModes.size(); ++index) {
        const Ref<engine::Renderer>& renderer = _allRenderersInSide[index];
        if (!renderer || !renderer->Enabled() || IsShell(*renderer) || IsSkipped(*renderer))
            continue;
        SwitchShadows(*renderer, _defaultModes[index], visible);
    }
}

} // namespace Zelk
