#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "game/Game.h"
#include "screens/worldmap/MapPicture.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class RectTransform;
class Sprite;
class Texture;
} // namespace engine

namespace Zelk {

class LocText;

/// The PDA's map page: the current level's picture, or from inside a level the world map's, with the player's mark
/// and heading, the walk's destination, the fog and the known places. The wheel zooms, a right drag pans and a left
/// press sends the player walking.
class MiniMapHUD : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IScrollHandler,
                   public engine::IDragHandler {
public:
    static constexpr std::string_view LocationTemplate = "UI/Prefabs/MiniMapLocation";
    static constexpr std::string_view CarStopTemplate = "UI/Prefabs/CarStop";
    static constexpr float MinScale = 1.0f / 3;

    static void Describe(engine::Type<MiniMapHUD>& type);

    /// Not on the world map itself.
    void SwitchLocalAndWorldMap();
    bool IsVirtualWorldMapMode() const;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnScroll(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;

    const std::string& ShownLevel() const { return _levelName; }
    const Shared<engine::Texture>& FogTexture() const { return _texture; }

    Ref<LocText> ScaleText;
    Ref<LocText> MapText;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Refresh();
    void MakeLocations();
    void OnPicture(const Shared<engine::Sprite>& picture);
    void PlaceMarkers();
    void RefreshFog();
    void ShowLocations();
    void RefreshLabels();
    float OwnScale() const;
    void SetOwnScale(float scale);
    void MovePicture(Vector2 offset);
    void ClampPosition();
    Vector2 PictureSize() const;

    Ref<engine::RectTransform> _point;
    Ref<engine::RectTransform> _move;
    Shared<engine::Texture> _texture;
    std::vector<engine::Color32> _pixels;
    std::string _levelName;
    Vector2 _dragPos;
    bool _snapToPlayer = true;
    std::string _toLocationName;
    Game::FogArray _fogOfWar{};
    Ref<SceneObject> m_MapObjects;
    AudioClipRef _audioMapSwitch;
    Vector2Int _worldSize{150, 150};
    Ref<engine::Image> _mapImage;
    /// Shows the fog texture over the picture.
    Ref<engine::Image> _fogImage;

    MapPicture _picture;
};

/// A place on the minimap, drawn with the sprite of its set whose width is nearest to its own on the screen.
class MiniMapLocationHUD : public engine::Component {
public:
    static void Describe(engine::Type<MiniMapLocationHUD>& type);

    void SetBigMode(bool mode) { _big = mode; }
    bool BigMode() const { return _big; }

private:
    void Start() override;
    void Update() override;
    void PickSprite();

    std::vector<Shared<engine::Sprite>> spritesSmall;
    std::vector<Shared<engine::Sprite>> spritesBig;
    Ref<engine::Image> _image;
    Ref<engine::RectTransform> _rect;
    bool _big = false;
};

/// The name of one location, shown only once the location is known.
class MapNameHUD : public engine::Component {
public:
    static void Describe(engine::Type<MapNameHUD>& type);

private:
    void OnEnable() override;

    std::string _locationId;
    Ref<engine::Label> _text;
    Ref<engine::Label> _sceneLabel;
};

} // namespace Zelk
