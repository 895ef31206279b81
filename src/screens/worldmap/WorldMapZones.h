#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Zelk {

class WorldMapView;

/// The trigger area of a location on the world map. It appears once the location is known, clears the world's fog
/// around itself, and tells the view which level and entrance the party stands at.
class WorldMapZone : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr int FogRadius = 6;
    static constexpr std::string_view CarStopTemplate = "Prefabs/MFX/CarStop";

    static void Describe(engine::Type<WorldMapZone>& type);

    /// The level it leads to, which is also the location's id.
    std::string LevelPath;
    std::string EnterPoint = "EnterPoint";
    /// Looked up in the scene when not set.
    Ref<WorldMapView> WorldMap;
    /// Whether walking in finds a location that is not known yet.
    bool CanFind = true;
    bool showIntro = false;
    bool showed = false;
    bool inZone = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsKnown() const;

private:
    void Reveal();
    void MarkParkedVehicle();

    Ref<SceneObject> _visualZone;
    // Colliders of the player's figure inside the trigger.
    int _playerColliders = 0;
};

/// A location with several entrances: the one nearest the party is used, and it follows the party inside.
class WorldMapCityZone final : public WorldMapZone {
public:
    struct Entrance {
        static void Describe(engine::Type<Entrance>& type);

        Ref<engine::Transform> transform;
        std::string EnterPoint = "EnterPoint";
    };

    static void Describe(engine::Type<WorldMapCityZone>& type);

    std::vector<Entrance> Entrances;

private:
    void Update() override;
    const Entrance* NearestEntrance(const Vector3& position) const;
};

} // namespace Zelk
