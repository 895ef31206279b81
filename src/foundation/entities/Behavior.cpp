#include "foundation/entities/Behavior.h"

#include "engine/core/Json.h"

namespace Zelk {

std::string Behavior::BehaviorPath() const
{
    return "Entities/Behavior/" + BehaviorID.value_or("");
}

void Behavior::Serialize(Json& node) const
{
    if (BehaviorID)
        node.Set("behavior", *BehaviorID);
    Entity::Serialize(node);
}

void Behavior::Deserialize(const Json& node)
{
    if (node.Has("behavior"))
        BehaviorID = node["behavior"].AsString();
    Entity::Deserialize(node);
}

} // namespace Zelk
