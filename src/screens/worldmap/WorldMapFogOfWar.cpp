/*
 * Turns the game's fog bytes into the alpha of a texture that is handed to the surface's material.
 * Update counts down to a refresh and calls Invalidate, which works out a target for each texel,
 * moves the stored alpha to it and uploads the whole array. Early refreshes copy the fog outright;
 * later ones ease toward it and also veil land far from the party. Two small components for
 * objects on the world map follow: a spinning marker and a remover of interaction spots.
 */
#include "screens/worldmap/WorldMapFogOfWar.h"

#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/Game.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <algorithm>
#include <optional>

namespace Zelk {

namespace {

// Used for both axes: a fog index is row * side + column, so the fog array must hold at least side
// * side bytes.
constexpr int WorldFogSide = Game::FogOfWarMapX;
constexpr float WorldFogOpaqueByte = 255;

bool IsWorldFogBorder(int row, int column)
{
    return row == 0 || column == 0 || row == WorldFogSide - 1 || column == WorldFogSide - 1;
}

/// The party's walk-grid cell and the grid's size, when there are both.
struct TravellerOnGrid {
    PathCell cell;
    int width = 0;
    int height = 0;
};

std::optional<TravellerOnGrid> FindTraveller()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!player || !grid)
        return std::nullopt;
    return TravellerOnGrid{Pathfinder::GetCell(player->GetTransform().Position()), grid->Width(), grid->Height()};
}

// Seen land far from the party is veiled again by half.
float WorldFogTarget(int index, std::uint8_t fog, const std::optional<TravellerOnGrid>& party)
{
    // A byte of 255 is full fog and 0 is clear, so 51 gives an alpha of 0.2.
    const float seen = static_cast<float>(fog) / WorldFogOpaqueByte;
    if (!party)
        return seen;
    // Scales the texel to walk-grid cells, multiplying before the integer division to keep
    // precision. On a grid 150 wide, index 650 is column 10, and 10 * 150 / 64 gives cell 23.
    const int cellX = index % WorldFogSide * party->width / WorldFogSide;
    const int cellY = index / WorldFogSide * party->height / WorldFogSide;
    const int dx = party->cell.X - cellX;
    const int dy = party->cell.Y - cellY;
    // Squared distances save a root. With the limit at 20, a cell exactly 20 away stays clear,
    // while one 22 away (484 > 400) goes from 0 to 0.5. The cap keeps unseen land at 1.
    if (dx * dx + dy * dy > WorldMapFogOfWar::ClearDistance * WorldMapFogOfWar::ClearDistance)
        return std::min(1.0f, seen + WorldMapFogOfWar::FarVeil);
    return seen;
}

} // namespace

void WorldMapFogOfWar::Describe(engine::Type<WorldMapFogOfWar>& type)
{
    type.Field("waitTime", &WorldMapFogOfWar::waitTime).Field("updateRate", &WorldMapFogOfWar::updateRate);
}

void WorldMapFogOfWar::Start()
{
    _texture = MakeShared<engine::Texture>(WorldFogSide, WorldFogSide, engine::TextureFormat::RGBA);
    // Clamping repeats the edge texels beyond the texture, and Invalidate keeps those opaque, so
    // the outside looks fogged too.
    _texture->SetWrap(engine::TextureWrap::Clamp);
    _pixels.assign(static_cast<std::size_t>(WorldFogSide * WorldFogSide), Color{0, 0, 0, 1});
    if (const Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>())
        _material = renderer->GetMaterial();
    if (_material)
        _material->SetTexture(FOG_OF_WAR_TEXTURE_NAME, _texture);
}

void WorldMapFogOfWar::Update()
{
    const float frame = engine::Time::DeltaTime();
    _nextUpdateTime -= frame;
    if (_nextUpdateTime > 0)
        return;
    _nextUpdateTime = updateRate;
    if (waitTime > 0) {
        // Only the refreshing frame's own time is taken off, not the whole interval. With frames
        // of 0.02 s and a rate of 0.1, a wait of 1 lasts 50 refreshes, about 5 seconds.
        waitTime -= frame;
        Invalidate(false);
    } else {
        Invalidate(true);
    }
}

void WorldMapFogOfWar::OnDestroy()
{
    // The material is shared and may outlive this component, so it is made to let go of the
    // texture first.
    if (_material)
        _material->SetTexture(FOG_OF_WAR_TEXTURE_NAME, nullptr);
    _texture = nullptr;
}

void WorldMapFogOfWar::Invalidate(bool lerp)
{
    const Ref<Game>& game = Game::World();
    if (!game || _pixels.empty())
        return;
    const Game::FogArray& fog = game->FogOfWar();
    // A direct copy passes no party, so the far veil is left out until the easing refreshes begin.
    const std::optional<TravellerOnGrid> party = lerp ? FindTraveller() : std::nullopt;
    for (int index = 0; index < WorldFogSide * WorldFogSide; ++index) {
        float& alpha = _pixels[static_cast<std::size_t>(index)].a;
        const float target = WorldFogTarget(index, fog[static_cast<std::size_t>(index)], party);
        // updateRate is both the seconds between refreshes and the share of the gap closed by
        // each. At 0.1, an alpha of 1 heading for 0 goes to 0.9, then 0.81.
        alpha = lerp ? engine::Lerp(alpha, target, updateRate) : target;
        if (IsWorldFogBorder(index / WorldFogSide, index % WorldFogSide))
            alpha = 1;
    }
    if (_texture)
        _texture->SetPixels(std::span<const Color>(_pixels));
}

void WorldMapMarker::Describe(engine::Type<WorldMapMarker>& type)
{
    type.Field("speed", &WorldMapMarker::speed);
}

void WorldMapMarker::Update()
{
    engine::Transform& transform = GetTransform();
    // The turn is multiplied on the right, so it is about the marker's own axis however it is
    // tilted. At speed 100, a frame of 0.02 s turns it 2 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               engine::AngleAxis(engine::Time::DeltaTime() * speed, engine::Axis::Forward));
}

void RemovePathPointOnWorldMap::Describe(engine::Type<RemovePathPointOnWorldMap>&) {}

void RemovePathPointOnWorldMap::Start()
{
    const Ref<Game>& game = Game::World();
    if (!game || !game->IsOnWorldMap())
        return;
    // Only the component is destroyed; the object itself stays.
    if (const Ref<PlacePoints> spots = GetComponent<PlacePoints>())
        engine::Destroy(spots);
}

} // namespace Zelk
