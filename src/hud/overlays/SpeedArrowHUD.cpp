/*
 * Each frame the needle eases toward a target taken from the player's move speed against the
 * vehicle's rating, and the odometer text is rewritten. Without a player or a vehicle both keep
 * their last reading.
 */
#include "hud/overlays/SpeedArrowHUD.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/ui/UIToolkitComponents.h"
#include "game/vehicle/VehicleData.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

namespace {

constexpr float OdometerUnit = 10;

} // namespace

void SpeedArrowHUD::Describe(engine::Type<SpeedArrowHUD>& type)
{
    type.Field("_distance", &SpeedArrowHUD::_distance).Field("_arrow", &SpeedArrowHUD::_arrow);
}

float SpeedArrowHUD::Target(float speed, float vehicleSpeed, float distortion)
{
    // For a vehicle rated 10, a speed of 17 is a share of 1 and a target of 0.5, while 8.5 or less
    // rests at 0. The distortion moves only the upper limit, so it can show only above a share of
    // 1.3.
    const float share = engine::Divide(speed, vehicleSpeed * SpeedScale);
    return engine::Clamp(share - NeedleFloor, 0.0f, NeedleTop + distortion);
}

void SpeedArrowHUD::Update()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const VehicleData* vehicle = game ? game->Vehicle() : nullptr;
    if (!player || !vehicle)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    _maxSpeedDistortionUpdateTime -= deltaTime;
    if (_maxSpeedDistortionUpdateTime <= 0) {
        _maxSpeedDistortionUpdateTime = engine::Random::Range(1.0f, 2.0f);
        _maxSpeedDistortion = engine::Random::Range(-MaxDistortion, MaxDistortion);
    }
    const float target = Target(player->MoveSpeed(), vehicle->speed, _maxSpeedDistortion);
    // The cap of 1 makes a frame of 0.25 seconds or longer land on the target instead of
    // overshooting it.
    curValue += (target - curValue) * std::min(1.0f, deltaTime * Follow);
    if (_arrow)
        _arrow->SetProgress(curValue);
    if (_distance)
        _distance->SetText(engine::Text::FormatNumber(vehicle->distance / OdometerUnit, "0000.0"));
}

} // namespace Zelk
