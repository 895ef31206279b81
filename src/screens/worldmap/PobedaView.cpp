/*
 * Shows the car's part of the HUD from what Game reports: whether the player drives decides if the
 * panel's content is visible, and the vehicle's data feeds the fuel text. Visibility follows two
 * global events, while the fuel text is polled on Update and written only when it changes. GetOut
 * is the one step here that changes the game: it ejects the vehicle first, then moves the player
 * to the car's door, gathers the teammates there and refreshes the panel. The phone scaling stands
 * apart from this and runs at creation.
 */
#include "screens/worldmap/PobedaView.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// GetOut finds the parked car, and the door under it, by these names alone, so they have to match
// the objects' names in the scene.
constexpr std::string_view PlacedVehicleName = "PlayerVehicle";
constexpr std::string_view VehicleDoorName = "OutVehiclePoint";

} // namespace

void PobedaView::Describe(engine::Type<PobedaView>& type)
{
    type.Field("_content", &PobedaView::_content)
        .Operation("UpdateView", &PobedaView::UpdateView)
        .Operation("GetOut", &PobedaView::GetOut);
}

void PobedaView::OnEnable()
{
    GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(this, &PobedaView::OnPrepareNextLevel);
    GlobalEvents::AddListener<GlobalEvents::LevelLoaded>(this, &PobedaView::OnLevelLoaded);
    // Events raised while the panel was disabled did not reach it, so the driving state is read
    // afresh.
    UpdateView();
}

void PobedaView::OnDisable()
{
    GlobalEvents::RemoveListener<GlobalEvents::PrepareNextLevel>(this, &PobedaView::OnPrepareNextLevel);
    GlobalEvents::RemoveListener<GlobalEvents::LevelLoaded>(this, &PobedaView::OnLevelLoaded);
}

void PobedaView::OnPrepareNextLevel(const GlobalEvents::PrepareNextLevel&)
{
    UpdateView();
}

void PobedaView::OnLevelLoaded(const GlobalEvents::LevelLoaded&)
{
    UpdateView();
}

void PobedaView::UpdateView()
{
    const Ref<Game>& game = Game::World();
    if (_content)
        _content->SetActive(game && game->IsDriveVehicle());
}

void PobedaView::GetOut()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!game || !player || !game->IsDriveVehicle())
        return;
    // The car that is left behind comes alive as an object that nobody has chosen anything for yet.
    if (const Ref<PlayerControl> control = game->Player())
        control->m_InteractiveType = PlayerControl::MenuType::None;
    // On the world map the party's place is kept, so that setting off again in the car starts from where it stands.
    if (game->IsOnWorldMap())
        game->UpdateWorldPos();
    // The player's transform gives the spot and heading for the car, so it must not be moved to
    // the door before VehicleEject has been called.
    engine::Transform& body = player->GetTransform();
    game->VehicleEject(body.Position(), body.Rotation());
    // The car now holds the cells it stands on, so the party steps out at its door.
    const Ref<SceneObject> car = engine::Scene::Find(PlacedVehicleName);
    // Without a car or a door no move is made here, and the remaining steps go on from where the
    // player is.
    if (const Ref<SceneObject> door = car ? car->Find(VehicleDoorName) : nullptr) {
        body.SetPosition(door->GetTransform().Position());
        body.SetRotation(door->GetTransform().Rotation());
    }
    player->Stop(true);
    player->ReSpawn();
    // The reference reads the live transform, so the teammates gather at the door, not at the spot
    // passed to VehicleEject.
    game->AlignTeamMate(body.Position(), true);
    // Getting out is neither of the events listened for; without this call the content would stay
    // as it was until the next one.
    UpdateView();
}

void PobedaScalerPhone::Describe(engine::Type<PobedaScalerPhone>& type)
{
    type.Field("_corectionFactor", &PobedaScalerPhone::_corectionFactor)
        .Field("_pobedaRect", &PobedaScalerPhone::_pobedaRect)
        .Field("_distanceText", &PobedaScalerPhone::_distanceText)
        .Field("_petrolText", &PobedaScalerPhone::_petrolText)
        .Field("_distanceFontSize", &PobedaScalerPhone::_distanceFontSize)
        .Field("_petrolFontSize", &PobedaScalerPhone::_petrolFontSize);
}

void PobedaScalerPhone::OnCreate()
{
    if (!DeviceMetrics::IsDevicePhone())
        return;
    // The present size is multiplied, so a factor of 1.5 turns 200 by 100 into 300 by 150, and a
    // second run would enlarge it again. The font sizes below replace the old ones outright.
    if (_pobedaRect)
        _pobedaRect->SetSize(_pobedaRect->Size() * _corectionFactor);
    if (_distanceText)
        _distanceText->SetFontSize(_distanceFontSize);
    if (_petrolText)
        _petrolText->SetFontSize(_petrolFontSize);
}

void VehicleFuelLabel::Describe(engine::Type<VehicleFuelLabel>& type)
{
    type.Field("_label", &VehicleFuelLabel::_label);
}

// The fuel keeps its decimal even when whole: 7 and 60 give "7.0 / 60".
std::string VehicleFuelLabel::Text(float fuel, float maxFuel)
{
    return engine::Text::FormatNumber(fuel, "0.0") + " / " + engine::Text::FormatNumber(maxFuel, "0");
}

void VehicleFuelLabel::OnEnable()
{
    // Forgetting the cached text makes the comparison in Update fail, so the label is written
    // again even if the fuel has not changed.
    _shown.clear();
    Update();
}

void VehicleFuelLabel::Update()
{
    const Ref<Game>& game = Game::World();
    const VehicleData* vehicle = game ? game->Vehicle() : nullptr;
    if (!_label || !vehicle)
        return;
    std::string text = Text(vehicle->fuel, vehicle->maxFuel);
    if (text == _shown)
        return;
    _label->SetText(text);
    _shown = std::move(text);
}

} // namespace Zelk
