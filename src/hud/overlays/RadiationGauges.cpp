/*
 * Turns the player's radiation and the zones around into a needle, a flickering number, a bar and
 * the clicks of a Geiger counter. Both gauges read the player's own dose through
 * `PlayerRadiationShare`, and both run `Step` each frame, which listens for zones, sets
 * `_radLevel` and times the clicks. They differ in reach: the arrow gauge hears the zones that
 * hold the player, the bar hears those within the counter's radius.
 */
#include "hud/overlays/RadiationGauges.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/ui/UIToolkitComponents.h"
#include "game/world/RadiationZone.h"
#include "rules/character/Character.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"

#include <cmath>

namespace Zelk {

namespace {

/// A needle at its finish stands for two thirds of the most radiation there is.
constexpr float NeedleScale = 1.5f;
constexpr float WorldMapRateScale = 25;
// At this distance from a zone the level equals the zone's rate, before `QuietLevel` is added.
constexpr float ClickDistanceFactor = 10;
constexpr float QuietLevel = 0.25f;
// Serves both as the least divisor and as the weight of the rate, so rates up to 1 all click at
// the same pace.
constexpr float MinClickRate = 2;

float GeigerFlatSqrDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float GeigerSqrDistance(const Vector3& a, const Vector3& b)
{
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

bool GeigerOnWorldMap()
{
    const Ref<Game>& game = Game::World();
    return game && game->IsOnWorldMap();
}

} // namespace

// Gives 0 while there is no player, no character or no radiation condition, so the gauges rest at
// empty.
float PlayerRadiationShare()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    const Radiation* radiation = character ? character->Radiation() : nullptr;
    return radiation ? radiation->Value() / Radiation::MaxRadiation : 0;
}

GeigerListening::Hearing GeigerListening::Listen(Reach reach, const Vector3& position, const CharacterComponent& player,
                                                 float sqrRadius)
{
    Hearing hearing;
    for (const Ref<RadiationZone>& zone : engine::Scene::FindAll<RadiationZone>()) {
        const Vector3 at = zone->GetTransform().Position();
        float sqrDistance = 0;
        if (reach == Reach::HoldingZones) {
            if (!zone->IsInsideZone(player))
                continue;
            // Height is left out for a zone that already holds the player; the search by radius
            // measures in all three dimensions.
            sqrDistance = GeigerFlatSqrDistance(position, at);
        } else {
            sqrDistance = GeigerSqrDistance(position, at);
            // Squares are compared, which saves a root. A radius of 0, as `Step` passes without a
            // prototype, finds nothing.
            if (!(sqrDistance < sqrRadius))
                continue;
        }
        // A negative distance means that nothing has been heard yet. Of two zones equally near,
        // the first one found stays.
        if (hearing.sqrDistance >= 0 && !(sqrDistance < hearing.sqrDistance))
            continue;
        hearing.rate = std::max(hearing.rate, zone->CalcPower());
        hearing.sqrDistance = sqrDistance;
    }
    return hearing;
}

float GeigerListening::Level(float rate, float sqrDistance)
{
    // Nothing heard reads as 0, and the division below never meets a zero distance. Otherwise a
    // rate of 2 at a squared distance of 25 gives 2 × 10 / 5 + 0.25 = 4.25.
    if (sqrDistance <= 0)
        return 0;
    return rate * std::max(0.0f, ClickDistanceFactor / std::sqrt(sqrDistance)) + QuietLevel;
}

float GeigerListening::ClickInterval(float rate, float sqrDistance)
{
    // Stronger and nearer zones click faster: at distance 6, a rate of 3 waits 6 / 6 = 1 second, a
    // rate of 0.5 waits 6 / 2 = 3.
    return std::sqrt(sqrDistance) / std::max(MinClickRate, MinClickRate * rate);
}

void GeigerListening::Step(Reach reach, float deltaTime)
{
    // Counted even where nothing is heard, so the first click can come as soon as a zone is
    // entered.
    _lastPlay += deltaTime;
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return;
    const Shared<GeigerProto> proto = _geiger.Get();
    Hearing hearing = Listen(reach, player->GetTransform().Position(), *player, proto ? proto->SqrRadius() : 0);
    const bool worldMap = GeigerOnWorldMap();
    if (worldMap)
        hearing.rate *= WorldMapRateScale;
    // Must come before the interval is worked out, since a negative distance has no root.
    if (hearing.sqrDistance <= 0) {
        _radLevel = 0;
        return;
    }
    // This factor applies to the squared distance, so the distance itself changes by its root.
    if (reach == Reach::HoldingZones && worldMap)
        hearing.sqrDistance *= RadiationZone::WORLD_MAP_DISTANCE_SCALE;
    _radLevel = Level(hearing.rate, hearing.sqrDistance);
    if (_lastPlay > ClickInterval(hearing.rate, hearing.sqrDistance)) {
        _lastPlay = 0;
        if (proto)
            player->PlaySound(proto->_clip.Get(), 1, CharacterComponent::AudioSourceType::Character);
    }
}

void RadArrowHUD::Describe(engine::Type<RadArrowHUD>& type)
{
    type.Field("_arrow", &RadArrowHUD::_arrow)
        .Field("_geiger", &RadArrowHUD::_geiger)
        .Field("_value", &RadArrowHUD::_value);
}

void RadArrowHUD::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    _updateTime -= deltaTime;
    if (_updateTime <= 0) {
        // The number changes only every one to two seconds, with a new random share added, while
        // the needle below moves each frame.
        _updateTime = engine::Random::Range(1.0f, 2.0f);
        _lastRandom = engine::Random::Range(0.0f, FlickerSpread) + FlickerBase;
        if (_value)
            _value->SetText(engine::Text::FormatNumber(_lastRandom + _radLevel, "0.000"));
    }
    // A share of 0.5 gives 0.75. Above two thirds the value passed exceeds 1.
    if (_arrow)
        _arrow->SetProgress(PlayerRadiationShare() * NeedleScale);
    // Runs last, so the number written above uses the level of the frame before.
    Step(Reach::HoldingZones, deltaTime);
}

void RadProgressHUD::Describe(engine::Type<RadProgressHUD>& type)
{
    type.Field("_geiger", &RadProgressHUD::_geiger);
}

void RadProgressHUD::Update()
{
    // Only the width follows the share, so the bar is drawn whole at the highest radiation and has
    // no width at none.
    GetTransform().SetLocalScale(Vector3(PlayerRadiationShare(), 1, 1));
    Step(Reach::ZonesInRadius, engine::Time::DeltaTime());
}

} // namespace Zelk
