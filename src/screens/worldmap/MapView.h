#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/utils/ObjectPool.h"
#include "game/worldmap/MiniMapProto.h"
#include "screens/worldmap/MapPicture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace Zelk {

class LocText;

/// One place marked on a map picture.
class MapPlaceView : public engine::Component {
public:
    static void Describe(engine::Type<MapPlaceView>& type);

    void Setup(const MiniMapProto::Place& place);

private:
    Ref<LocText> _name;
};

/// The picture of a level, or of the world map, seen through a window: zoomed, panned, and marked with the places the
/// party knows and the parked vehicle.
class MapView : public engine::Component {
public:
    static constexpr std::string_view CarMarkerTemplate = "UI/Prefabs/CarStop";

    static void Describe(engine::Type<MapView>& type);

    float Zoom() const { return _zoom; }
    /// Keeps the map point in the window's centre where it is.
    void SetZoom(float zoom);
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position);
    /// Opens the view on a point of the picture, drawn back as far as it takes (down to the whole picture) for the
    /// places marked on it to be in sight as well.
    void ShowAround(Vector2 point);

    void ForceShowWorld(bool flag);
    /// The point of the picture under a screen point, over the picture's size, from its pivot; zero off its plane.
    Vector2 GetNormalizedPosition(Vector2 position) const;
    /// Unzoomed, in canvas units.
    Vector2 GetSize() const;

    const std::string& LevelName() const { return _levelName; }
    Vector2Int WorldMapSize;
    /// Raised once a new picture is set up.
    Event<> OnUpdated;

    const std::vector<Ref<MapPlaceView>>& Places() const { return _places; }
    const Ref<SceneObject>& CarMarker() const { return _carMarker; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLevelLoaded(const GlobalEvents::LevelLoaded& loaded);
    void LoadLevel(const std::string& levelName);
    void OnPicture(const Shared<engine::Sprite>& picture);
    void ApplyPositionAndZoom();
    /// The zoom within its limits: from the whole picture in the window up to the largest.
    float HeldZoom(float zoom) const;
    void SetupPlaces();
    Ref<MapPlaceView> MakePlace();

    Ref<engine::Image> _mapImage;
    Ref<engine::RectTransform> _maskRT;
    float _maxZoom = 1;
    Vector2 _position;
    float _zoom = 1;
    Ref<MapPlaceView> _placeTemplate;
    Ref<SceneObject> _placesContainer;
    engine::BoundEvent<bool> _globalAvailable;

    std::unique_ptr<Common::ObjectPool<Ref<MapPlaceView>>> _placesPool;
    std::vector<Ref<MapPlaceView>> _places;
    Ref<SceneObject> _carMarker;
    std::string _levelName;
    MapPicture _picture;
};

} // namespace Zelk
