#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Label;
}

namespace Zelk {

class CharacterComponent;
class GeigerProto;
class ProgressArrow;

/// What a Geiger counter hears of the radiation zones around the player, and its clicking.
class GeigerListening {
public:
    /// Only zones that hold the player, measured flat; or every zone within the counter's radius, in space.
    enum class Reach { HoldingZones, ZonesInRadius };

    /// The nearest zone's squared distance, or -1 for none, with the strongest power met on the way to it.
    struct Hearing {
        float sqrDistance = -1;
        float rate = 0;
    };

    static Hearing Listen(Reach reach, const Vector3& position, const CharacterComponent& player, float sqrRadius);
    /// The level that the counter reads for a zone `sqrDistance` away; 0 for none.
    static float Level(float rate, float sqrDistance);
    /// Seconds between clicks.
    static float ClickInterval(float rate, float sqrDistance);

    /// Advances the click timer and clicks when it is due; the level is 0 when nothing is heard.
    void Step(Reach reach, float deltaTime);

    const RefResource<GeigerProto>& Proto() const { return _geiger; }
    float RadLevel() const { return _radLevel; }

protected:
    RefResource<GeigerProto> _geiger;
    float _lastPlay = 0;
    float _radLevel = 0;
};

/// The needle gauge of a Geiger counter: the needle shows the dose, the number beside it the exposure, and the
/// counter clicks faster as the zone that holds the player is nearer and stronger.
class RadArrowHUD : public engine::Component, public GeigerListening {
public:
    static void Describe(engine::Type<RadArrowHUD>& type);

    /// The number flickers by this much above the exposure.
    static constexpr float FlickerBase = 0.57f;
    static constexpr float FlickerSpread = 0.25f;

private:
    void Update() override;

    Ref<ProgressArrow> _arrow;
    Ref<engine::Label> _value;
    float _updateTime = 0;
    float _lastRandom = 0;
};

/// A bar that shows the dose and clicks for every zone within the counter's reach.
class RadProgressHUD : public engine::Component, public GeigerListening {
public:
    static void Describe(engine::Type<RadProgressHUD>& type);

private:
    void Update() override;
};

/// The player's radiation dose as a share of the most there is; 0 without a player.
float PlayerRadiationShare();

} // namespace Zelk
