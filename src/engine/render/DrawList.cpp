/*
 * Keeps items that cannot be drawn out of the list, so each stored entry has a mesh, a sub-mesh
 * with indices, a material and a shader.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

void DrawList::Add(const DrawItem& item)
{
    // This range check must come first, because the next line indexes `subMeshes` unchecked.
    if (!item.mesh || item.subMesh < 0 || item.subMesh >= item.mesh->SubMeshCount())
        return;
    if (item.mesh->Data().subMeshes[item.subMesh].indices.empty() || !item.material || !item.material->GetShader())
        return;

    Entry& entry = _entries.emplace_back(
        Entry{item, item.mesh->GetBounds().Transformed(item.matrix), item.material->GetRenderQueue()});
    if (item.block && item.block->IsEmpty())
        entry.item.block = nullptr;
}

} // namespace engine
