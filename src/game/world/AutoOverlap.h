#pragma once

#include "engine/render/DrawList.h"
#include "game/world/CharactersZone.h"
#include "rules/prototypes/CreatureProto.h"

#include <vector>

namespace engine {
class Light;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Zelk {

/// The zone of a building's interior. While a player-side character is inside, the shell only casts its shadow and
/// the inside shows; it shelters from rain and may give the floor its own sound.
class AutoOverlap final : public CharactersZone {
public:
    using GroundType = CreatureProto::SoundsData::GroundType;

    static void Describe(engine::Type<AutoOverlap>& type);

    /// The interior is hidden: its option is set and no character is inside.
    bool OverlapInsideObjects() const { return _overlapInsideObjects && !IsAnyBodyHome(); }

    void SetObjectsMode(bool visible);
    void UpdateVisible(const Ref<CharacterComponent>&, bool show) { SetObjectsMode(show); }

    void SetLightInside(std::vector<Ref<engine::Light>> lights) { _lightsInSide = std::move(lights); }
    void SetRenderersInside(std::vector<Ref<engine::Renderer>> renderers) { _renderersInSide = std::move(renderers); }
    void SetAllRenderersInside(std::vector<Ref<engine::Renderer>> renderers);
    void SetParticlesInside(std::vector<Ref<engine::ParticleSystem>> particles)
    {
        _particlesInSide = std::move(particles);
    }

    bool _overlapInsideObjects = true;
    GroundType _groundType = GroundType::Default;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCharacterEnter(const Ref<CharacterComponent>& cc) override;
    void OnCharacterExit(const Ref<CharacterComponent>& cc) override;

    bool IsShell(const engine::Renderer& renderer) const;
    bool IsSkipped(const engine::Renderer& renderer) const;
    void RecordDefaultModes();
    void SwitchShadows(engine::Renderer& renderer, engine::ShadowCastingMode authored, bool visible) const;

    std::vector<Ref<engine::Light>> _lightsInSide;
    std::vector<Ref<engine::Renderer>> _renderersInSide;
    std::vector<Ref<engine::ParticleSystem>> _particlesInSide;
    std::vector<Ref<engine::Renderer>> _allRenderersInSide;
    std::vector<Ref<engine::Renderer>> _shadowCastersInternal;
    std::vector<Ref<engine::Renderer>> _skipRenderers;
    /// The authored shadow mode of each entry of `_allRenderersInSide`, in the same order.
    std::vector<engine::ShadowCastingMode> _defaultModes;
};

} // namespace Zelk
