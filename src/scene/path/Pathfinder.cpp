#include "scene/path/Pathfinder.h"

#include "foundation/NotBuiltYet.h"
#include "scene/path/Node.h"

namespace Zelk {

Ref<Pathfinder> Pathfinder::Instance()
{
    NotBuiltYet("Pathfinder::Instance");
    return nullptr;
}

PathCell Pathfinder::GetCell(const Vector3&)
{
    NotBuiltYet("Pathfinder::GetCell");
    return {};
}

int Pathfinder::Width() const
{
    NotBuiltYet("Pathfinder::Width");
    return 0;
}

int Pathfinder::Height() const
{
    NotBuiltYet("Pathfinder::Height");
    return 0;
}

Node* Pathfinder::FindNode(const Vector3&) const
{
    NotBuiltYet("Pathfinder::FindNode");
    return nullptr;
}

Node* Pathfinder::FindNodeByCell(int, int) const
{
    NotBuiltYet("Pathfinder::FindNodeByCell");
    return nullptr;
}

Node* Pathfinder::FindClosestNode(const Vector3&, int, bool, int, bool)
{
    NotBuiltYet("Pathfinder::FindClosestNode");
    return nullptr;
}

void Pathfinder::ResetBusy()
{
    NotBuiltYet("Pathfinder::ResetBusy");
}

int PlacePoints::Count(bool) const
{
    NotBuiltYet("PlacePoints::Count");
    return 0;
}

Ref<SceneObject> PlacePoints::Get(int, bool) const
{
    NotBuiltYet("PlacePoints::Get");
    return nullptr;
}

Vector3 Node::GetPosition() const
{
    NotBuiltYet("Node::GetPosition");
    return {};
}

bool Node::CanWalkable(int, bool) const
{
    NotBuiltYet("Node::CanWalkable");
    return false;
}

bool Node::isLockable(int) const
{
    NotBuiltYet("Node::isLockable");
    return true;
}

} // namespace Zelk
