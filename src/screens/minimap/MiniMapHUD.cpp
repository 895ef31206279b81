/*
 * Runs the map page on one scene object whose own local position and scale are the pan and the
 * zoom. Each update goes through Refresh, which loads a picture when the wanted map name differs
 * from the shown one, then sets the marks, the fog, the place markers and the labels. Marks go
 * from ground units to a fraction of the map and from there to picture units, and a left press
 * takes the same path backwards. Panning, zooming and the jump to the player all end in
 * ClampPosition, which keeps the picture on its frame.
 */
#include "screens/minimap/MiniMapHUD.h"

#include "combat/control/PlayerControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scalar.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/Extensions.h"
#include "game/vehicle/VehicleData.h"
#include "game/worldmap/MiniMapProto.h"
#include "game/worldmap/WorldMap.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/LocText.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"
#include "screens/worldmap/MapView.h"

#include <algorithm>
#include <cmath>

namespace Zelk {

namespace {

// Two ground units make one cell, so a position of 10 lies at cell 5.
constexpr float CellsPerGroundUnit = 0.5f;
constexpr float EnabledScale = 0.5f;
// The largest 1 / scale that the wheel reaches, so the picture shrinks to a third at the least;
// MinScale in the header is the same limit written as a scale.
constexpr float MaxZoomDenominator = 3;
/// What a unit of the picture stands for on the scale label, on the world map and in a level.
constexpr float WorldMapScaleUnit = 100'000;
constexpr float LevelScaleUnit = 1'000;
constexpr std::string_view LocationPrefix = "location.";

// Gives the position as a fraction of the grid: x = 50 on a grid 200 cells wide is 25 / 200 =
// 0.125. Without a grid, or with an empty one, it gives (0, 0), which also keeps the divisions
// from a zero size.
Vector2 OnGrid(const Vector3& position)
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid || grid->Width() <= 0 || grid->Height() <= 0)
        return {};
    return {position.x * CellsPerGroundUnit / static_cast<float>(grid->Width()),
            position.z * CellsPerGroundUnit / static_cast<float>(grid->Height())};
}

// The id is lowered before the lookup, so "Alpha" and "alpha" both read the key "location.alpha".
std::string LocationName(std::string_view id)
{
    return Localization::Localize(std::string(LocationPrefix) + engine::Text::ToLower(id));
}

// Turns a fraction of the map into a local position measured from the picture's middle: 0.25 on a
// picture 800 wide is 200 - 400 = -200. The marker's scale is the inverse of the picture's, so
// that zooming leaves its size alone: at 0.5 the marker gets 2, and the product is 1. ownScale
// must not be 0.
void PlaceOn(engine::RectTransform& marker, Vector2 normalized, Vector2 picture, float ownScale)
{
    Transform& transform = marker.GetSceneObject().GetTransform();
    transform.SetLocalScale({1 / ownScale, 1 / ownScale, 1});
    transform.SetLocalPosition({normalized.x * picture.x - picture.x / 2, normalized.y * picture.y - picture.y / 2,
                                transform.LocalPosition().z});
}

} // namespace

void MiniMapHUD::Describe(engine::Type<MiniMapHUD>& type)
{
    type.Field("_point", &MiniMapHUD::_point)
        .Field("_move", &MiniMapHUD::_move)
        .Field("ScaleText", &MiniMapHUD::ScaleText)
        .Field("MapText", &MiniMapHUD::MapText)
        .Field("m_MapObjects", &MiniMapHUD::m_MapObjects)
        .Field("_audioMapSwitch", &MiniMapHUD::_audioMapSwitch)
        .Field("_fogImage", &MiniMapHUD::_fogImage)
        .Operation("SwitchLocalAndWorldMap", &MiniMapHUD::SwitchLocalAndWorldMap);
}

void MiniMapHUD::Start()
{
    _texture = engine::MakeShared<engine::Texture>(Game::FogOfWarMapX, Game::FogOfWarMapY);
    _texture->SetWrap(engine::TextureWrap::Clamp);
    // RefreshFog writes one pixel for each fog cell by index, so this buffer needs the length of
    // the fog array. It is filled in the same method that makes the texture, and RefreshFog tests
    // the texture before it touches either.
    _pixels.assign(_fogOfWar.size(), engine::Color32(255, 255, 255, 255));
    if (_fogImage)
        _fogImage->SetSprite(engine::MakeShared<engine::Sprite>(_texture));
    // The image sits on this same object, so its native size becomes the size that PictureSize
    // reads. It stays off until a picture has come, and OnPicture turns it on.
    _mapImage = GetSceneObject().GetComponent<engine::Image>();
    if (_mapImage && !_picture.Sprite())
        _mapImage->SetEnabled(false);
}

// Every opening starts on the current level at half scale and centred on the player, even if the
// page was closed while it showed the world map.
void MiniMapHUD::OnEnable()
{
    const Ref<Game>& game = Game::World();
    _toLocationName = game ? game->LevelName() : std::string();
    SetOwnScale(EnabledScale);
    _snapToPlayer = true;
    MakeLocations();
}

void MiniMapHUD::MakeLocations()
{
    const Ref<Game>& game = Game::World();
    if (!game || !m_MapObjects)
        return;
    const VehicleData* vehicle = game->Vehicle();
    // A vehicle being driven leaves the name empty, and the empty name keeps the car stop off
    // every marker below.
    const std::string vehicleLocation = vehicle && !vehicle->drive ? engine::Text::ToLower(vehicle->location) : "";
    const Shared<MiniMapProto> proto = MiniMapProto::Load(game->GetWorldMapName());
    if (!proto)
        return;
    // Set before the template is loaded, because PlaceMarkers divides by this size even when no
    // marker can be made.
    _worldSize = proto->worldSize;
    const Shared<engine::Template> original =
        ResourceManager::Load<engine::Template>(LocationTemplate, ResourceManager::EXT_TEMPLATE);
    if (!original)
        return;
    for (const MiniMapProto::Place& place : proto->places) {
        // Places are filtered once here, so a location learnt while the page is open gets its
        // marker at the next opening.
        if (!game->map().HasLocation(place.id))
            continue;
        const Ref<SceneObject> marker = engine::Instantiate(*original, m_MapObjects);
        if (!marker)
            continue;
        // ShowLocations looks the place up again by this name, so it has to stay the bare id.
        marker->SetName(place.id);
        if (const Ref<LocText> label = marker->GetComponentInChildren<LocText>(engine::Search::IncludeInactive)) {
            label->SetKey(place.localization);
            label->Apply();
        }
        engine::RectTransform& rect = engine::RectTransform::Of(*marker);
        rect.SetAnchoredPosition({static_cast<float>(place.x), static_cast<float>(place.y)});
        // The place's size is added to the size that the template already has, and doesn't replace
        // it.
        rect.SetSizeDelta(rect.SizeDelta() + Vector2(static_cast<float>(place.w), static_cast<float>(place.h)));
        // Hidden until ShowLocations decides, so that place markers don't flash over a level's
        // picture.
        marker->SetActive(false);
        if (const Ref<MiniMapLocationHUD> location = marker->GetComponent<MiniMapLocationHUD>())
            location->SetBigMode(place.placeType == MiniMapProto::Place::PlaceType::Location);
        if (!vehicleLocation.empty() && engine::Text::ToLower(place.id) == vehicleLocation) {
            if (const Shared<engine::Template> car =
                    ResourceManager::Load<engine::Template>(CarStopTemplate, ResourceManager::EXT_TEMPLATE))
                engine::Instantiate(*car, marker);
        }
    }
}

void MiniMapHUD::OnDisable()
{
    // OnEnable makes the markers anew, so those left here would be doubled at the next opening.
    if (m_MapObjects)
        GameUtils::DestroyChildren(m_MapObjects->GetTransform());
}

void MiniMapHUD::OnDestroy()
{
    _picture.Release(_mapImage.Get());
}

// True when the wanted map is not the level the player is in. The mode has no flag of its own: it
// follows from the two names, and setting _toLocationName is what changes it.
bool MiniMapHUD::IsVirtualWorldMapMode() const
{
    const Ref<Game>& game = Game::World();
    return game && _toLocationName != game->LevelName();
}

void MiniMapHUD::SwitchLocalAndWorldMap()
{
    const Ref<Game>& game = Game::World();
    if (!game || game->IsOnWorldMap())
        return;
    // The player's mark lies elsewhere on the other picture, so the old pan is of no use and the
    // view has to jump again.
    _snapToPlayer = true;
    if (IsVirtualWorldMapMode()) {
        _toLocationName = game->LevelName();
    } else {
        // The world's fog is read once at the switch; RefreshFog then leaves it alone, as it
        // copies fog only for the current level.
        _fogOfWar = Game::LoadFogOfWar(game->GetWorldMapName());
        _toLocationName = game->GetWorldMapName();
    }
    Refresh();
    if (const Ref<PlayerHUD>& hud = game->HUD())
        hud->PlayUISound(_audioMapSwitch);
}

void MiniMapHUD::Update()
{
    Refresh();
}

void MiniMapHUD::Refresh()
{
    if (_levelName != _toLocationName) {
        // The name is taken over before the load starts, so that later updates don't ask for the
        // same picture again while it is on its way.
        _levelName = _toLocationName;
        _picture.Load(*this, _levelName, _mapImage.Get(),
                      MapPicture::Arrived(this, [this](const Shared<engine::Sprite>& picture) { OnPicture(picture); }));
    }
    PlaceMarkers();
    RefreshFog();
    ShowLocations();
    RefreshLabels();
}

void MiniMapHUD::OnPicture(const Shared<engine::Sprite>& picture)
{
    if (!_mapImage)
        return;
    _mapImage->SetSprite(picture);
    _mapImage->SetEnabled(true);
    // Resizes this object's rectangle to the new picture; the marks and the clamp follow at the
    // next update, since they read PictureSize afresh.
    _mapImage->SetNativeSize();
}

float MiniMapHUD::OwnScale() const
{
    return GetSceneObject().GetTransform().LocalScale().x;
}

void MiniMapHUD::SetOwnScale(float scale)
{
    GetSceneObject().GetTransform().SetLocalScale({scale, scale, 1});
}

// The size before zoom. Whoever needs the size on the frame multiplies it by OwnScale, as
// ClampPosition does.
Vector2 MiniMapHUD::PictureSize() const
{
    return engine::RectTransform::Of(GetSceneObject()).Size();
}

void MiniMapHUD::PlaceMarkers()
{
    const Ref<Game>& game = Game::World();
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!game || !player)
        return;
    const Vector2 picture = PictureSize();
    const float ownScale = OwnScale();
    const Vector3 position = player->GetTransform().Position();
    Vector2 at = OnGrid(position);
    if (IsVirtualWorldMapMode()) {
        // The world position is measured against the world's size instead of the level grid: 100
        // in a world of 150 gives 50 / 150, a third of the way across. A size of 0 puts the mark
        // at (0, 0) instead of dividing by it.
        at = _worldSize.x > 0 && _worldSize.y > 0
                 ? Vector2(game->m_WorldPos.x * CellsPerGroundUnit / static_cast<float>(_worldSize.x),
                           game->m_WorldPos.y * CellsPerGroundUnit / static_cast<float>(_worldSize.y))
                 : Vector2();
        // The path's nodes belong to the level's grid and have no place on the world picture.
        if (_move)
            _move->GetSceneObject().SetActive(false);
    } else if (_move) {
        const bool walking = player->HasPath();
        _move->GetSceneObject().SetActive(walking);
        // The last node of the path is the destination, and it is read only while the player has a
        // path.
        if (walking)
            PlaceOn(*_move, OnGrid(player->Path().back().GetPosition()), picture, ownScale);
    }
    if (!_point)
        return;
    PlaceOn(*_point, at, picture, ownScale);
    Transform& mark = _point->GetSceneObject().GetTransform();
    // Moving the picture by the mark's negated, scaled position brings the mark to the frame's
    // origin: a mark at (-200, 100) with scale 0.5 moves the picture to (100, -50). The clamp may
    // then hold it back near an edge. The flag falls only here, so a jump asked for while the
    // player or the mark is missing waits until both are there.
    if (_snapToPlayer) {
        const Vector3 local = mark.LocalPosition();
        Transform& own = GetSceneObject().GetTransform();
        own.SetLocalPosition({-local.x * ownScale, -local.y * ownScale, own.LocalPosition().z});
        ClampPosition();
        _snapToPlayer = false;
    }
    const Vector3 angles = mark.LocalEulerAngles();
    // The player's turn about the vertical axis becomes the mark's turn about z with the opposite
    // sign: a heading of 90 gives -90.
    mark.SetLocalEulerAngles(-Vector3(angles.x, angles.y, player->GetTransform().EulerAngles().y));
}

void MiniMapHUD::RefreshFog()
{
    const Ref<Game>& game = Game::World();
    if (!game || !_texture)
        return;
    // The level's fog is copied at each refresh, so cells that clear while the page is open show
    // at once.
    if (_toLocationName == game->LevelName())
        _fogOfWar = game->FogOfWar();
    for (std::size_t cell = 0; cell < _fogOfWar.size(); ++cell)
        _pixels[cell] = engine::Color32(255, 255, 255, _fogOfWar[cell]);
    _texture->SetPixels(_pixels);
}

void MiniMapHUD::ShowLocations()
{
    const Ref<Game>& game = Game::World();
    if (!game || !m_MapObjects)
        return;
    // Place markers belong to the world picture, which is shown either from inside a level or
    // because the player is on the world map itself.
    const bool worldShown = IsVirtualWorldMapMode() || game->IsOnWorldMap();
    for (const Ref<SceneObject>& marker : m_MapObjects->Children())
        marker->SetActive(worldShown && game->map().HasLocation(marker->Name()));
}

void MiniMapHUD::RefreshLabels()
{
    const Ref<Game>& game = Game::World();
    const float ownScale = OwnScale();
    if (ScaleText && game && ownScale > 0) {
        // The unit goes by the map that is shown, not by where the player is. At scale 0.5 the
        // label reads 2 × 100,000 = 200,000 for the world map and 2 × 1,000 = 2,000 for a level.
        const float unit = _levelName == game->GetWorldMapName() ? WorldMapScaleUnit : LevelScaleUnit;
        ScaleText->SetKey("pdamenu.scale");
        ScaleText->SetTextValues({engine::FormatArgument(static_cast<int>(std::trunc(1 / ownScale * unit)))});
    }
    if (MapText) {
        MapText->SetKey("pdamenu.location");
        MapText->SetTextValues({engine::FormatArgument(LocationName(_levelName))});
    }
}

void MiniMapHUD::MovePicture(Vector2 offset)
{
    Transform& own = GetSceneObject().GetTransform();
    const Vector3 position = own.LocalPosition();
    own.SetLocalPosition({position.x + offset.x, position.y + offset.y, position.z});
    ClampPosition();
}

void MiniMapHUD::ClampPosition()
{
    engine::RectTransform* parent = engine::RectTransform::Of(GetSceneObject()).ParentRect();
    if (!parent)
        return;
    const Vector2 halfParent = parent->Size() / 2.0f;
    const Vector2 halfPicture = PictureSize() * OwnScale() / 2.0f;
    Transform& own = GetSceneObject().GetTransform();
    const Vector3 position = own.LocalPosition();
    own.SetLocalPosition({engine::Clamp(position.x, std::min(halfParent.x - halfPicture.x, 0.0f),
                                        std::max(0.0f, halfPicture.x - halfParent.x)),
                          engine::Clamp(position.y, std::min(halfParent.y - halfPicture.y, 0.0f),
                                        std::max(0.0f, halfPicture.y - halfParent.y)),
                          position.z});
}

void MiniMapHUD::OnPointerDown(engine::PointerEventData& event)
{
    // Kept for every button and before the early return, because a right drag measures its first
    // step from here.
    _dragPos = event.position;
    if (event.button != engine::PointerButton::Left || IsVirtualWorldMapMode())
        return;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const std::optional<Vector2> local = engine::RectTransform::Of(GetSceneObject()).ScreenToLocal(event.position);
    const Vector2 picture = PictureSize();
    if (!grid || !player || !local || picture.x <= 0 || picture.y <= 0)
        return;
    // The inverse of PlaceOn, with the origin moved from the middle to the corner: a point at 100
    // on a picture 400 wide and a grid of 200 cells gives 50 + 100 = cell 150. The point and the
    // size are both unscaled, so the zoom doesn't enter.
    const int x = static_cast<int>(
        std::trunc(local->x / picture.x * static_cast<float>(grid->Width()) + static_cast<float>(grid->Width()) / 2));
    const int y = static_cast<int>(
        std::trunc(local->y / picture.y * static_cast<float>(grid->Height()) + static_cast<float>(grid->Height()) / 2));
    // A press on a cell without a node does nothing.
    if (const Node* node = grid->FindNodeByCell(x, y))
        player->MoveTo(node->GetPosition(), 0, true);
}

void MiniMapHUD::OnScroll(engine::PointerEventData& event)
{
    const float scale = OwnScale();
    if (scale <= 0)
        return;
    // The wheel steps 1 / scale, not the scale: from 0.5, a step of +1 goes from 2 to 1 and shows
    // the picture at full size, and a step of -1 goes to 3 and a third of it.
    const float denominator = engine::Clamp(1 / scale - event.scrollDelta.y, 1.0f, MaxZoomDenominator);
    const float zoomed = 1 / denominator;
    if (zoomed == scale)
        return;
    // Read before the scale changes, since the local point is worked out from the current
    // transform.
    const std::optional<Vector2> local = engine::RectTransform::Of(GetSceneObject()).ScreenToLocal(event.position);
    if (!local)
        return;
    // The point under the pointer stays where it is: it stood at position + scale × point, and does so again.
    Transform& own = GetSceneObject().GetTransform();
    const Vector3 position = own.LocalPosition();
    // With the pointer at local x = 100 and a zoom from 0.5 to 1, the picture shifts by 100 × (0.5
    // - 1) = -50. The clamp that follows may still move it near an edge.
    own.SetLocalPosition(
        {position.x + local->x * (scale - zoomed), position.y + local->y * (scale - zoomed), position.z});
    SetOwnScale(zoomed);
    ClampPosition();
}

void MiniMapHUD::OnDrag(engine::PointerEventData& event)
{
    if (event.button != engine::PointerButton::Right)
        return;
    // The pointer moves in pixels and the picture in its frame's units, which a scaled canvas tells apart.
    Vector2 movement = event.position - _dragPos;
    // Both points are converted in the parent's frame, because the picture's own frame moves with
    // the drag.
    if (engine::RectTransform* frame = engine::RectTransform::Of(GetSceneObject()).ParentRect()) {
        const std::optional<Vector2> from = frame->ScreenToLocal(_dragPos);
        const std::optional<Vector2> to = frame->ScreenToLocal(event.position);
        if (from && to)
            movement = *to - *from;
    }
    MovePicture(movement);
    // Each event moves the picture by the step since the last one, so the start has to follow the
    // pointer, or earlier steps would be added again.
    _dragPos = event.position;
}

void MiniMapLocationHUD::Describe(engine::Type<MiniMapLocationHUD>& type)
{
    type.Field("spritesSmall", &MiniMapLocationHUD::spritesSmall)
        .Field("spritesBig", &MiniMapLocationHUD::spritesBig)
        .Field("_image", &MiniMapLocationHUD::_image)
        .Field("_rect", &MiniMapLocationHUD::_rect)
        .Field("_big", &MiniMapLocationHUD::_big);
}

void MiniMapLocationHUD::Start()
{
    PickSprite();
}

void MiniMapLocationHUD::Update()
{
    // Runs at each update because zooming the map changes the marker's width, and a new big mode
    // is picked up here too.
    PickSprite();
}

void MiniMapLocationHUD::PickSprite()
{
    if (!_image || !_rect)
        return;
    const std::array<Vector3, 4> corners = _rect->WorldCorners();
    // Top left and top right.
    const float width = engine::Distance(corners[1], corners[2]);
    const std::vector<Shared<engine::Sprite>>& sprites = _big ? spritesBig : spritesSmall;
    Shared<engine::Sprite> nearest;
    float nearestGap = 0;
    for (const Shared<engine::Sprite>& sprite : sprites) {
        if (!sprite)
            continue;
        const float gap = std::abs(sprite->Size().x - width);
        // For a width of 40 and sprites of 16, 32 and 64 the gaps are 24, 8 and 24, so the 32
        // wins. On a tie the earlier sprite stays. A set without sprites leaves the image as it
        // was.
        if (!nearest || gap < nearestGap) {
            nearest = sprite;
            nearestGap = gap;
        }
    }
    if (nearest)
        ExtensionMethods::SetSprite(*_image, nearest);
}

void MapNameHUD::Describe(engine::Type<MapNameHUD>& type)
{
    type.Field("_locationId", &MapNameHUD::_locationId)
        .Field("_text", &MapNameHUD::_text)
        .Field("_sceneLabel", &MapNameHUD::_sceneLabel);
}

void MapNameHUD::OnEnable()
{
    const Ref<Game>& game = Game::World();
    const bool known = game && game->map().HasLocation(_locationId);
    // An unknown location gives an empty name, which clears both labels. The check runs only on
    // enabling, so a location learnt later shows its name the next time this is enabled.
    const std::string name = known ? LocationName(_locationId) : std::string();
    if (_text)
        _text->SetText(name);
    if (_sceneLabel)
        _sceneLabel->SetText(name);
}

} // namespace Zelk
