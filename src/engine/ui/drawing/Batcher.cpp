/*
 * Turns the quads of many graphics into one mesh and a short list of batches, each a run of
 * indices with one texture and one order. Begin opens the mesh and must come first, each Add
 * transforms, clips and appends one graphic and picks its batch, and End sorts the collected
 * indices into sub-meshes. Until End runs, the triangles lie in the order of the calls, and only
 * the pieces know which batch they belong to.
 */
#include "engine/ui/drawing/Batcher.h"

#include "engine/ui/drawing/SpriteAtlas.h"

#include <algorithm>

namespace engine {

namespace {

// Without positions the result would be inside out and infinite, so Add calls this only once a
// quad has left triangles.
Rect BoundsOf(std::span<const Vector3> positions)
{
    Vector2 min(Infinity);
    Vector2 max(-Infinity);
    for (const Vector3& position : positions) {
        min = glm::min(min, Vector2(position));
        max = glm::max(max, Vector2(position));
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

void Batcher::Begin()
{
    _data = &_mesh.Edit();
    _data->Clear();
    _batches.clear();
    _pieces.clear();
    _pieceGrid.Clear();
    _indices.clear();
}

void Batcher::Add(const QuadMesh& source, const Stamp& stamp)
{
    const AtlasPlace place = stamp.texture ? AtlasPlace{stamp.texture, {}} : SpriteAtlas::White();
    const std::optional<Vector2> fixedUV = stamp.texture ? std::nullopt : std::optional(place.uv.Min());
    const std::size_t firstVertex = _data->positions.size();
    const std::size_t firstIndex = _indices.size();
    for (const Quad& quad : source.quads)
        AddQuad(quad, stamp, fixedUV);
    if (_indices.size() == firstIndex)
        return;

    const Rect bounds = BoundsOf(std::span(_data->positions).subspan(firstVertex));
    const std::size_t batch = BatchFor(bounds, place.texture, stamp.order);
    _pieceGrid.Add(static_cast<std::uint32_t>(_pieces.size()), bounds);
    _pieces.push_back({bounds, firstIndex, _indices.size(), batch});
}

void Batcher::End(Indices indices)
{
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        // With one sub-mesh the batches follow each other in it, so firstIndex grows; with one
        // each, every batch starts at 0.
        std::vector<std::uint32_t>& target = _data->Indices(indices == Indices::OneSubMesh ? 0 : i);
        _batches[i].firstIndex = static_cast<int>(target.size());
        for (const Piece& piece : _pieces) {
            if (piece.batch == i)
                target.insert(target.end(), _indices.data() + piece.firstIndex, _indices.data() + piece.endIndex);
        }
        _batches[i].indexCount = static_cast<int>(target.size()) - _batches[i].firstIndex;
    }
}

void Batcher::AddQuad(const Quad& quad, const Stamp& stamp, const std::optional<Vector2>& fixedUV)
{
    const Matrix4& matrix = stamp.matrix;
    _polygon.clear();
    for (const QuadCorner& corner : quad) {
        Vector2 position =
            Vector2(matrix[0]) * corner.position.x + Vector2(matrix[1]) * corner.position.y + Vector2(matrix[3]);
        if (stamp.roundCorners)
            position = glm::floor(position + 0.5f);
        _polygon.push_back({position, fixedUV.value_or(corner.uv), corner.color.ToColor() * stamp.tint});
    }
    for (const HalfPlane& side : stamp.clip) {
        if (std::ranges::any_of(_polygon, [&](const PaintVertex& vertex) { return side.Depth(vertex.position) < 0; }))
            ClipPolygon(_polygon, side, _scratch);
    }
    if (_polygon.size() < 3)
        return;

    // Indices count from the start of the whole mesh, not of the graphic.
    const auto first = static_cast<std::uint32_t>(_data->positions.size());
    for (const PaintVertex& vertex : _polygon) {
        _data->positions.emplace_back(vertex.position, 0);
        _data->uvs.push_back(vertex.uv);
        _data->colors.push_back(vertex.color);
    }
    // A fan around the first corner, which works as the polygon is convex: five corners give 0 1
    // 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 1; i + 1 < _polygon.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i, first + i + 1});
}

std::size_t Batcher::BatchFor(const Rect& bounds, const Shared<Texture>& texture, int order)
{
    // The batch of the latest overlapped piece is itself allowed, as End keeps the order of adding
    // within a batch. If A is in batch 0 and B in batch 1, a third graphic with A's texture joins
    // batch 0 when clear of B, but needs a new batch 2 when it covers B.
    std::size_t earliest = 0;
    _pieceGrid.ForEachNear(bounds, [&](std::uint32_t number) {
        const Piece& piece = _pieces[number];
        if (piece.batch > earliest && piece.bounds.Overlaps(bounds))
            earliest = piece.batch;
    });
    for (std::size_t i = earliest; i < _batches.size(); ++i) {
        if (_batches[i].order == order && _batches[i].texture == texture)
            return i;
    }
    _batches.push_back({texture, order});
    return _batches.size() - 1;
}

} // namespace engine
