#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
class Label;
} // namespace engine

namespace Zelk {

class Encounter;

/// The controller of the world-map level: the party is one small figure that travels between location zones while
/// game time runs fast, meets random encounters on the way and enters a location from its zone.
class WorldMapView : public engine::Component {
public:
    /// Real seconds of travel between encounter checks, at the least; at the most twice as many.
    static constexpr float EncounterRefreshTime = 10;
    /// Game time that passes for a real second of travel: seven minutes.
    static constexpr float TravelMillisecondsPerSecond = 420000;
    static constexpr float PlayerFigureScale = 0.5f;
    static constexpr float MarkerHeight = 4;
    static constexpr float VehicleTurnRate = 5;
    static constexpr std::string_view DevelopmentZone = "DEV";
    static constexpr std::string_view IntroNotePrefix = "__INTRO_";

    static void Describe(engine::Type<WorldMapView>& type);

    /// Draws the next countdown, shared by every view, between one and two refresh times.
    static void ResetEncounterTime();
    /// The next frame of travel checks for an encounter.
    static void StartEncounter();
    static float CheckEncounterTime() { return _checkEncounterTime; }
    static void ResetProcessState();

    /// The camera's world view, and the player figure's scale once there is a player.
    void Invalidate();
    /// Outside a zone the party camps; inside one it enters the location.
    void Camp();
    void OnEnterZone(const std::string& zoneName, const std::string& enterPoint, bool showIntro);
    void OnLeaveZone();
    /// Enters the location of the zone the party stands in.
    void OnZoneEnter();
    /// Sends the player walking to the zone that leads to the level.
    void OnMapClick(const std::string& mapName);

    const std::string& ZoneName() const { return _zoneName; }
    const std::string& EnterPoint() const { return _enterPoint; }
    bool ShowIntro() const { return _showIntro; }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Travel();
    void StandAtZone();
    void NamePlace() const;
    void PlaceMarkers();
    void ToggleCanvases();

    static float _checkEncounterTime;

    Ref<SceneObject> _enterButton;
    Ref<engine::Label> _placeName;
    Ref<SceneObject> _dateTime;
    Ref<Encounter> _encounter;
    std::string _zoneName;
    std::string _enterPoint;
    bool _showIntro = false;
    Ref<SceneObject> _marker;
    SceneObjectRef _vehicleTemplate;
    Ref<SceneObject> _markerVehicle;
    std::vector<Ref<engine::Canvas>> _canvans;
    bool _setScale = false;
};

} // namespace Zelk
