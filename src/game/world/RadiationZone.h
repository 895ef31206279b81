#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <cstdint>
#include <vector>

namespace Zelk {

class CharacterComponent;
class EffectProto;

/// A hazard area of a level that acts on the characters inside it on every tick of the world clock.
class Zone : public engine::Component, public engine::ITriggerListener {
public:
    static void Describe(engine::Type<Zone>& type);

    /// `dt` is in seconds of game time.
    virtual void GameUpdate(float dt);

    bool IsInsideZone(const CharacterComponent& character) const;
    /// How strongly it acts, from its value per second and its threshold.
    float CalcPower() const;

    float _valuePerSec = 1;
    float _threshold = 100;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// In order of entry, once for each collider inside; entries whose character is gone read as null.
    std::vector<Ref<CharacterComponent>> _characters;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// A zone that irradiates, most strongly near the middle of a sphere; a Geiger counter hears it.
class RadiationZone final : public Zone {
public:
    /// Distances on the world map are this many times as far as they look.
    static constexpr float WORLD_MAP_DISTANCE_SCALE = 750;

    static void Describe(engine::Type<RadiationZone>& type);

    void GameUpdate(float dt) override;
};

/// A zone of poisonous air.
class ToxicZone final : public Zone {
public:
    static void Describe(engine::Type<ToxicZone>& type);

    void GameUpdate(float dt) override;
};

/// Hurts the living inside by its value per second each time that much has built up past its threshold.
class DamageZone final : public Zone {
public:
    static void Describe(engine::Type<DamageZone>& type);

    void GameUpdate(float dt) override;

    float damageTick = 0;
};

/// A dust storm that runs round its route once a cycle and covers those it passes over.
class DustWind final : public Zone {
public:
    static constexpr char PlayerInDustNote[] = "__PLAYER_IN_DUST";

    static void Describe(engine::Type<DustWind>& type);

    void GameUpdate(float dt) override;
    /// Puts the storm where the world clock says it is on its route.
    void MoveAlongPath();

    std::vector<Ref<engine::Transform>> path;
    std::int64_t timeCycle = 86400000;
    RefResource<EffectProto> dustEffect;

private:
    void Start() override;
    void Update() override;
    /// The storm that goes, as the world map is left, takes its note with it.
    void OnDisable() override;

    bool _playerInside = false;
};

/// Stings the player once for each of its colliders that comes in.
class AnomalyZone final : public engine::Component, public engine::ITriggerListener {
public:
    static void Describe(engine::Type<AnomalyZone>&) {}

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Raises its events as its object is switched on and off.
class ActivationTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<ActivationTrigger>& type);

    engine::BoundEvent<> OnActivated;
    engine::BoundEvent<> OnDeactivated;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zelk
