/*
 * Saves and loads an entity together with its optional behaviour id.
 */
#include "foundation/entities/Behavior.h"

#include "engine/core/Json.h"

namespace Zelk {

std::string Behavior::PathOf(std::string_view id)
{
    return "Entities/Behavior/" + std::string(id);
}

void Behavior::Serialize(Json& node) const
{
    if (BehaviorID)
        node.Set("behavior", *BehaviorID);
    Entity::Serialize(node);
}

void Behavior::Deserialize(const Json& node)
{
    // A node without this key leaves the present id as it is, rather than clearing it.
    if (node.Has("behavior"))
        BehaviorID = node["behavior"].AsString();
    Entity::Deserialize(node);
}

} // namespace Zelk
