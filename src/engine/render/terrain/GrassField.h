#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

#include <map>
#include <vector>

namespace engine {

class TerrainData;
struct TerrainPaint;

/// The tufts of a terrain, in square patches that are sown when they are first seen.
class GrassField {
public:
    struct View {
        Vector3 eye;
        Frustum frustum;
        float reach = 0;
        /// How many of the densest shares are skipped everywhere.
        int thinning = 0;
        bool instanced = false;
    };

    explicit GrassField(const TerrainData& data);

    /// False once the data wants patches of another size.
    bool FitsData() const;

    /// `item` holds the material and the terrain's place.
    void Submit(DrawList& list, const DrawItem& item, const View& view);

private:
    struct Tuft {
        const TerrainPaint* paint = nullptr;
        Matrix4 placement{1};
    };

    struct Patch {
        Rect area;
        Bounds bounds;
        /// In random order, so that the first few are an even thinning of all.
        std::optional<std::vector<Tuft>> tufts;
        /// Each sub-mesh has fewer of the tufts than the one before.
        Shared<Mesh> mesh;
    };

    Patch PatchOver(const Rect& area) const;
    std::vector<Tuft> Sow(const Rect& area) const;
    const Mesh& TuftMesh(const TerrainPaint& paint);
    Shared<Mesh> Merge(const std::vector<Tuft>& tufts);
    void SubmitPatch(DrawList& list, DrawItem item, Patch& patch, int thinning, bool instanced);

    const TerrainData& _data;
    float _patchSize;
    float _densest = 0;
    std::vector<Patch> _patches;
    std::map<const TerrainPaint*, Shared<Mesh>> _tuftMeshes;
};

} // namespace engine
