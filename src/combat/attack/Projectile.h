#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace Zelk {

class CharacterComponent;
class ITargetable;

/// A thrown or shot object on its way to the target. It lands when its flight time is over and then resolves the
/// attacker's attack; until it is spawned it stays idle.
class Projectile : public engine::Component {
public:
    static void Describe(engine::Type<Projectile>& type);

    /// World units per second.
    float speed = 0;
    std::vector<AudioClipRef> hitSounds;
    /// The component moves the object itself; otherwise its own animation does.
    bool moveProjectile = false;
    /// Seconds that the landed object stays.
    float deactivationTime = 3;
    Ref<CharacterComponent> attacker;
    Ref<ITargetable> target;
    bool activated = true;
    /// On the frame clock, in seconds.
    double endTime = 0;
    Vector3 startPosition{0};
    Vector3 endPosition{0};

    void Spawn(CharacterComponent& attacker, ITargetable* target);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Launch();
    void Land();
    void MoveTargetToLayer(std::string_view layer);

    bool _spawned = false;
    bool _started = false;
};

} // namespace Zelk
