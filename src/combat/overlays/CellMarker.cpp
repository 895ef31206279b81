/*
 * Moves one marker object to the chosen cell and switches it on or off. HighlightNode remembers
 * the cell, and GetNodeAsTargetable turns it into an aiming point on demand; marking another cell
 * or clearing drops that point.
 */
#include "combat/overlays/CellMarker.h"

#include "combat/control/ManualTarget.h"
#include "engine/core/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"

namespace Zelk::UI {

void CellMarker::Describe(engine::Type<CellMarker>& type)
{
    type.Field("apCost", &CellMarker::apCost);
}

void CellMarker::Start()
{
    const Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    // Without a mesh `_mesh` stays null, and SetCellColor then does nothing.
    if (!renderer || !renderer->SharedMesh())
        return;
    _mesh = renderer->GetMesh();
    _colors.assign(static_cast<std::size_t>(_mesh->VertexCount()), MOVE_CELL);
    _mesh->Edit().colors = _colors;
}

void CellMarker::SetCellColor(const Color& color)
{
    if (!_mesh)
        return;
    std::fill(_colors.begin(), _colors.end(), color);
    _mesh->Edit().colors = _colors;
}

void CellMarker::SetApCost(const std::string& text)
{
    if (apCost)
        apCost->SetText(text);
}

void CellMarker::ShowApCost(bool on)
{
    if (apCost)
        apCost->GetSceneObject().SetActive(on);
}

void CellMarker::HighlightNode(const Node& node)
{
    _targetNode = node;
    GetTransform().SetPosition(node.GetPosition() + Vector3{0, Lift, 0});
    GetSceneObject().SetActive(true);
    // The cached target holds the previous cell's position, so keeping it would aim at the wrong
    // place.
    _groundTarget = nullptr;
}

void CellMarker::Clear()
{
    // Clear may arrive after the scene object has been destroyed; nothing is left to hide then.
    if (GetSceneObject().IsDestroyed())
        return;
    _targetNode.reset();
    GetSceneObject().SetActive(false);
    SetApCost("");
    _groundTarget = nullptr;
}

Shared<ManualTarget> CellMarker::GetNodeAsTargetable()
{
    if (!_targetNode)
        return nullptr;
    // Uses the node's own position, without the Lift that raises the marker.
    if (!_groundTarget)
        _groundTarget = MakeShared<ManualTarget>(_targetNode->GetPosition());
    return _groundTarget;
}

} // namespace Zelk::UI
