/*
 * Runs travel on the world map. LateUpdate is the hub: an empty zone name means the party is on
 * its way, so time and the encounter countdown may advance, and a set name means it stands at a
 * place and is offered the way in. OnEnterZone and OnLeaveZone switch between the two, and
 * OnZoneEnter performs the level change, whether asked for by the button, the gamepad or Camp. The
 * view also changes the camera mode, the player's scale and the visibility of the figures, and
 * OnDisable puts these back.
 */
#include "screens/worldmap/WorldMapView.h"

#include "combat/camera/CameraControl.h"
#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/encounters/Encounter.h"
#include "game/quests/Notebook.h"
#include "game/services/GameServices.h"
#include "game/ui/InfoMessage.h"
#include "game/vehicle/VehicleData.h"
#include "game/worldmap/WorldMap.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterComponent.h"
#include "screens/worldmap/WorldMapZones.h"

#include <cstdint>

namespace Zelk {

namespace {

constexpr std::string_view FirstVisitAchievements[] = {"WANDERER_1", "TRAVELER_1", "EXPLORER_1"};

// Every input type other than keyboard and mouse counts as a gamepad. The gamepad keys are polled
// here, while the other players' commands come in through the bound operations.
bool TravelsByGamepad()
{
    return InputManager::GetInputType() != InputType::KeyMouse;
}

Ref<PlayerHUD> TravelHUD()
{
    const Ref<Game>& game = Game::World();
    return game ? game->HUD() : nullptr;
}

// With no HUD there is no modal to wait for, so the answer is false and travel input goes on. The
// same holds for the wait state below.
bool TravelHeldByModal()
{
    const Ref<PlayerHUD> hud = TravelHUD();
    return hud && hud->HasModal();
}

bool TravelAwaitsHUD()
{
    const Ref<PlayerHUD> hud = TravelHUD();
    return hud && hud->HasWaitState();
}

void ShowTravelObject(const Ref<SceneObject>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

} // namespace

// Static, so the countdown is shared by all views and keeps its value when one is destroyed; Start
// rolls a new one.
float WorldMapView::_checkEncounterTime = WorldMapView::EncounterRefreshTime;

void WorldMapView::Describe(engine::Type<WorldMapView>& type)
{
    type.Field("_enterButton", &WorldMapView::_enterButton)
        .Field("_placeName", &WorldMapView::_placeName)
        .Field("_dateTime", &WorldMapView::_dateTime)
        .Field("_encounter", &WorldMapView::_encounter)
        .Field("_marker", &WorldMapView::_marker)
        .Field("_vehicleTemplate", &WorldMapView::_vehicleTemplate)
        .Field("_canvans", &WorldMapView::_canvans)
        .Operation("Camp", &WorldMapView::Camp)
        .Operation("OnZoneEnter", &WorldMapView::OnZoneEnter)
        .Operation("OnMapClick", &WorldMapView::OnMapClick);
}

void WorldMapView::ResetEncounterTime()
{
    // A random length between one and two refresh times keeps encounters from coming at a fixed
    // beat.
    _checkEncounterTime = Random::Range(EncounterRefreshTime, 2 * EncounterRefreshTime);
}

void WorldMapView::StartEncounter()
{
    // Travel fires only below zero, so the encounter comes on the next frame that the party moves
    // outside a zone, not at once. A call made before Start is overwritten by the roll there.
    _checkEncounterTime = 0;
}

void WorldMapView::ResetProcessState()
{
    _checkEncounterTime = EncounterRefreshTime;
}

void WorldMapView::OnEnable()
{
    // The car's figure is made once; a later enable finds it and returns. Without a valid template
    // it stays null, which PlaceMarkers allows for.
    if (_markerVehicle || !_vehicleTemplate.IsValid())
        return;
    if (const Shared<engine::Template> look = _vehicleTemplate.Get())
        _markerVehicle = engine::Instantiate(*look, Ref<SceneObject>(&GetSceneObject()));
}

void WorldMapView::Start()
{
    ResetEncounterTime();
    ShowTravelObject(_enterButton, false);
    if (const Ref<PlayerHUD> hud = TravelHUD())
        hud->HidePlayerMenu();
    Invalidate();
}

void WorldMapView::OnDisable()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (const Ref<PlayerHUD>& hud = game->HUD())
        hud->ShowPlayerMenu();
    if (const Ref<CameraControl>& camera = game->cameraControl())
        camera->SetWorldViewMode(false);
    // PlaceMarkers may have hidden the player for the car, and LateUpdate keeps the teammates
    // hidden, so both are shown again along with the normal scale.
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter()) {
        player->SetScaleFactor(1);
        player->SetVisible(true);
        game->SetVisibleTeammates(true);
    }
}

void WorldMapView::Invalidate()
{
    const Ref<Game>& game = Game::World();
    if (!game)
        return;
    if (const Ref<CameraControl>& camera = game->cameraControl())
        camera->SetWorldViewMode(true);
    // LateUpdate calls this each frame, so the camera mode is set again every time, while the
    // scale is tried until a player exists and then left alone.
    if (_setScale)
        return;
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter()) {
        player->SetScaleFactor(PlayerFigureScale);
        _setScale = true;
    }
}

void WorldMapView::LateUpdate()
{
    Invalidate();
    if (TravelsByGamepad() && !TravelHeldByModal() && InputManager::GetKeyUp(InputManager::GamepadAction::RStickClick))
        Camp();
    if (_zoneName.empty())
        Travel();
    else
        StandAtZone();
    // Repeated each frame, so teammates that are shown again in the meantime do not stay in sight.
    if (const Ref<Game>& game = Game::World())
        game->SetVisibleTeammates(false);
    PlaceMarkers();
    if (engine::Input::GetKeyUp(engine::KeyCode::F4))
        ToggleCanvases();
}

// The clock runs and the encounter countdown falls only while the party is on its way.
void WorldMapView::Travel()
{
    ShowTravelObject(_enterButton, false);
    ShowTravelObject(_dateTime, true);
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (player && player->IsMoving()) {
        const float seconds = engine::Time::DeltaTime();
        _checkEncounterTime -= seconds;
        // The cast drops the fraction, so a product of 16.7 scrolls the clock by 16 milliseconds.
        Game::World()->ScrollTime(static_cast<std::int64_t>(seconds * TravelMillisecondsPerSecond), false);
    }
    if (_checkEncounterTime >= 0)
        return;
    // The countdown is renewed before the dialog opens; left below zero, it would ask for the
    // dialog again on the next frame, even with the party standing still.
    ResetEncounterTime();
    if (_encounter)
        _encounter->Show();
    else
        Log::WarningOnce("{} has no encounter dialog", Whereabouts());
}

void WorldMapView::StandAtZone()
{
    // The button and the clock trade places: while the HUD waits, the clock shows and the way in
    // is closed to the gamepad as well. Travel is not called here, so no encounter can come up at
    // a place.
    const bool waiting = TravelAwaitsHUD();
    ShowTravelObject(_enterButton, !waiting);
    ShowTravelObject(_dateTime, waiting);
    NamePlace();
    if (TravelsByGamepad() && !waiting && InputManager::GetKeyUp(InputManager::GamepadAction::A))
        OnZoneEnter();
}

// The marks of the places look alike, so the button to go in says where it leads.
void WorldMapView::NamePlace() const
{
    if (!_placeName)
        return;
    // Keys are in lower case, so a zone "Village" looks up "location.village". A missing key gives
    // an empty name, which also wipes the name of the place visited before.
    const std::string key = "location." + engine::Text::ToLower(_zoneName);
    const std::string name = Localization::HasKey(key) ? Localization::Localize(key) : std::string();
    if (_placeName->Text() != name)
        _placeName->SetText(name);
}

void WorldMapView::PlaceMarkers()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!_marker || !player)
        return;
    const Vector3 position = player->GetTransform().Position();
    if (Game::World()->IsDriveVehicle()) {
        player->SetVisible(false);
        _marker->SetActive(false);
        if (!_markerVehicle)
            return;
        _markerVehicle->SetActive(true);
        engine::Transform& car = _markerVehicle->GetTransform();
        car.SetPosition(position);
        // The position is taken over directly, but the heading is eased, each frame closing a
        // share of the remaining angle. If the rate were 5, a frame of 0.02 s would close a tenth
        // of it.
        car.SetRotation(engine::Slerp(car.Rotation(), player->DestinationOrientation(),
                                      engine::Time::DeltaTime() * VehicleTurnRate));
        return;
    }
    player->SetVisible(true);
    _marker->SetActive(true);
    _marker->GetTransform().SetPosition(position + Vector3{0, MarkerHeight, 0});
    // The car's figure may still be showing from an earlier drive, so it is hidden once the party
    // is on foot.
    ShowTravelObject(_markerVehicle, false);
}

void WorldMapView::ToggleCanvases()
{
    // Each canvas is flipped by its own state, so one that was off while the others were on comes
    // on as they go off.
    for (const Ref<engine::Canvas>& canvas : _canvans)
        if (canvas)
            canvas->SetEnabled(!canvas->Enabled());
}

void WorldMapView::Camp()
{
    // At a place, camping means going in, with all the checks of OnZoneEnter; the encounter dialog
    // is used only on the way.
    if (!_zoneName.empty()) {
        OnZoneEnter();
        return;
    }
    if (_encounter)
        _encounter->Camping();
    else
        Log::WarningOnce("{} has no encounter dialog to camp with", Whereabouts());
}

void WorldMapView::OnEnterZone(const std::string& zoneName, const std::string& enterPoint, bool showIntro)
{
    // A non-empty name is what marks the party as standing at a place. The three values are kept
    // together until OnZoneEnter uses them, and a later call replaces them all.
    _zoneName = zoneName;
    _enterPoint = enterPoint;
    _showIntro = showIntro;
}

void WorldMapView::OnLeaveZone()
{
    // The entry point can stay, since it is read only while a zone name is set, and OnEnterZone
    // sets both.
    _zoneName.clear();
    _showIntro = false;
}

void WorldMapView::OnZoneEnter()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerHUD> hud = TravelHUD();
    if (hud && hud->HasWindowModal()) {
        Log::Info("OnZoneEnter skip by HasWindowModal");
        return;
    }
    // The button is hidden on the way, but a binding may still call it; there is no level to go to.
    if (!game || _zoneName.empty())
        return;
    // This zone has no level to load, so only the message appears, before any achievement, note or
    // world position is touched.
    if (_zoneName == DevelopmentZone) {
        if (hud && hud->InfoMessage())
            hud->InfoMessage()->Show(InfoMessage::MessageType::Info, Localization::Localize("indevelopment.title"),
                                     Localization::Localize("indevelopment.msg"), {});
        return;
    }
    // Asked before the level switch is requested, while the map can still tell a new place from a
    // known one. All three achievements advance by 1 for each new place.
    if (!game->map().HasLocation(_zoneName))
        if (const Ref<GameServices>& services = game->Services())
            for (const std::string_view achievement : FirstVisitAchievements)
                services->ApplyAchievement(achievement, 1);
    // Both ways on from here leave the map, so the party's place is stored ahead of them.
    game->UpdateWorldPos();
    if (_showIntro) {
        const std::string note = std::string(IntroNotePrefix) + _zoneName;
        // The note serves as the memory that the intro was shown. It is added before the video
        // starts, so the next visit finds it and goes straight to NextLevel below.
        if (game->GetNotebook().HasNote(note)) {
            _showIntro = false;
        } else {
            game->GetNotebook().AddNote(note);
            // With a HUD, the level and entry point are handed to ShowVideo in place of a
            // NextLevel call here; without one, the intro is skipped and the level is entered
            // directly.
            if (hud)
                hud->ShowVideo(_zoneName, _zoneName, _enterPoint, true, true);
            else
                game->NextLevel(_zoneName, _enterPoint, true, true);
            return;
        }
    }
    game->NextLevel(_zoneName, _enterPoint, true, true);
}

void WorldMapView::OnMapClick(const std::string& mapName)
{
    const Ref<PlayerControl> player = Game::World() ? Game::World()->Player() : nullptr;
    if (!player)
        return;
    // The first zone whose level path equals the name is taken, and an unknown name does nothing.
    // The party is only sent toward it; going in is still left to OnZoneEnter.
    for (const Ref<WorldMapZone>& zone : GetSceneObject().GetComponentsInChildren<WorldMapZone>()) {
        if (zone->LevelPath == mapName) {
            player->MoveTo(zone->GetTransform().Position(), 0, true);
            return;
        }
    }
}

} // namespace Zelk
