#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/QuadMesh.h"
#include "engine/ui/drawing/Clipping.h"
#include "engine/ui/drawing/PieceGrid.h"

#include <span>

namespace engine {

class Texture;

/// Joins the meshes of graphics into one, and into as few draw calls as it can: a graphic may be drawn earlier than its
/// turn, together with others of its texture, as long as it covers nothing that it then would lie under.
class Batcher {
public:
    struct Batch {
        Shared<Texture> texture;
        int order = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    struct Stamp {
        /// Only its x and y count.
        Matrix4 matrix{1};
        bool roundCorners = false;
        Color tint = Color::White;
        /// Null for plain white.
        Shared<Texture> texture;
        /// It never falls from one stamp to the next.
        int order = 0;
        std::span<const HalfPlane> clip;
    };

    enum class Indices { OneSubMesh, SubMeshPerBatch };

    void Begin();
    void Add(const QuadMesh& source, const Stamp& stamp);
    void End(Indices indices);

    const Mesh& GetMesh() const { return _mesh; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    /// What one graphic has added.
    struct Piece {
        Rect bounds;
        std::size_t firstIndex = 0;
        std::size_t endIndex = 0;
        std::size_t batch = 0;
    };

    void AddQuad(const Quad& quad, const Stamp& stamp, const std::optional<Vector2>& fixedUV);
    std::size_t BatchFor(const Rect& bounds, const Shared<Texture>& texture, int order);

    Mesh _mesh;
    MeshData* _data = nullptr;
    std::vector<Batch> _batches;
    std::vector<Piece> _pieces;
    PieceGrid _pieceGrid;
    std::vector<std::uint32_t> _indices;
    std::vector<PaintVertex> _polygon;
    std::vector<PaintVertex> _scratch;
};

} // namespace engine
