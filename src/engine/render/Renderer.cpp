/*
 * Keeps what the components that cameras draw have in common: the list of enabled ones, their
 * materials and the frame in which they were last seen. Cameras report a sighting through
 * `NoteSeenBy`, and subclasses turn meshes into draw items with `ItemFor` and `SubmitMesh`.
 * Materials stay shared until `Materials` or `GetMaterial` is called, which puts private copies in
 * their place.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

void Renderer::Describe(Type<Renderer>& type)
{
    type.Extends<Component>()
        .Field("materials", &Renderer::_materials)
        .Shorthand("material", &Renderer::SetSharedMaterial)
        .Field("values", &Renderer::_block)
        .Field("shadowCasting", &Renderer::_shadowCasting)
        .Field("receivesShadows", &Renderer::_receivesShadows)
        .Field("sortingOrder", &Renderer::_sortingOrder);
}

ActiveList<Renderer>& Renderer::Active()
{
    static ActiveList<Renderer> active;
    return active;
}

void Renderer::OnEnable()
{
    Active().Add(*this, _slot);
}

void Renderer::OnDisable()
{
    Active().Remove(_slot);
    // Otherwise a renderer switched off right after being drawn would still count as visible.
    _frameSeen.reset();
}

Shared<Material> Renderer::SharedMaterial() const
{
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(Shared<Material> material)
{
    if (_materials.empty())
        _materials.emplace_back();
    _materials.front() = std::move(material);
}

const std::vector<Shared<Material>>& Renderer::Materials()
{
    for (Shared<Material>& material : _materials)
        TakeOwnCopy(material);
    return _materials;
}

Shared<Material> Renderer::GetMaterial()
{
    if (!_materials.empty())
        TakeOwnCopy(_materials.front());
    return SharedMaterial();
}

// `_ownCopies` remembers the copies made here, so asking again gives the same ones. Two slots with
// the same shared material end up with a copy each, as each slot is replaced on its own.
void Renderer::TakeOwnCopy(Shared<Material>& material)
{
    if (!material || std::ranges::find(_ownCopies, material.Get(), &Ref<Material>::Get) != _ownCopies.end())
        return;
    material = material->Copy();
    std::erase_if(_ownCopies, [](const Ref<Material>& copy) { return !copy; });
    _ownCopies.emplace_back(material);
}

bool Renderer::IsVisible() const
{
    // Seen in frame 10, it is visible in 10 and 11 but not in 12.
    return _frameSeen && *_frameSeen + 1 >= Time::FrameCount();
}

void Renderer::NoteSeenBy(Camera& camera)
{
    _frameSeen = Time::FrameCount();
    willRender.Raise(camera);
}

DrawItem Renderer::ItemFor(const Mesh& mesh) const
{
    // The item points to the mesh, the material and `_block` without owning them, so it must not
    // outlive them.
    return {.mesh = &mesh,
            .material = _materials.empty() ? nullptr : _materials.front().Get(),
            .matrix = GetTransform().LocalToWorld(),
            .block = &_block,
            .shadowCasting = _shadowCasting,
            .receivesShadows = _receivesShadows,
            .layer = GetSceneObject().Layer(),
            .sortingOrder = _sortingOrder};
}

void Renderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Matrix4& matrix) const
{
    DrawItem item = ItemFor(mesh);
    item.matrix = matrix;

    const int partCount = mesh.SubMeshCount();
    for (int slot = 0; slot < std::ssize(_materials); ++slot) {
        item.material = _materials[slot].Get();
        // With 2 sub-meshes and 3 materials, slots 0 and 1 draw one sub-mesh each and slot 2 draws
        // both again. Sub-meshes beyond the last material aren't drawn.
        const bool isExtra = slot >= partCount;
        // Extra materials redraw a shape whose shadow the first ones already handle. `ShadowsOnly`
        // has to stay, or the extra pass would make a hidden mesh visible.
        if (isExtra && item.shadowCasting != ShadowCastingMode::ShadowsOnly)
            item.shadowCasting = ShadowCastingMode::Off;
        for (item.subMesh = isExtra ? 0 : slot; item.subMesh < std::min(slot + 1, partCount); ++item.subMesh)
            list.Add(item);
    }
}

} // namespace engine
