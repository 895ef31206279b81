/*
 * Draws one mesh where its object's transform puts it, and shares that mesh until `GetMesh` asks
 * for a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Type.h"
#include "engine/scene/Transform.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Extends<Renderer>().Field("mesh", &MeshRenderer::_mesh).Shorthand("shape", &MeshRenderer::SetShape);
}

const Shared<Mesh>& MeshRenderer::GetMesh()
{
    // Later calls find their own copy and return it. Only the data is copied, so bounds given to
    // `SetBounds` are not carried over.
    if (!_mesh || _ownCopy.Get() != _mesh.Get()) {
        _mesh = MakeShared<Mesh>(_mesh ? _mesh->Data() : MeshData());
        _ownCopy = _mesh;
    }
    return _mesh;
}

Bounds MeshRenderer::GetBounds() const
{
    return (_mesh ? _mesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list, const Camera&)
{
    if (_mesh)
        SubmitMesh(list, *_mesh, GetTransform().LocalToWorld());
}

} // namespace engine
