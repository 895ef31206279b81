/*
 * Sorts components into one group for each exact class, so adding and removing look only at the
 * group of the component's dynamic type. A group is created on first use and stays when it runs
 * empty, which keeps the order of classes stable.
 */
#include "foundation/entities/EntityHolder.h"

#include <algorithm>

namespace Zelk {

void EntityHolder::AddEntity(EntityComponent& component)
{
    std::vector<Ref<EntityComponent>>& components = GroupOf(component).components;
    // Searching from the back meets the latest additions first.
    if (std::find(components.rbegin(), components.rend(), &component) == components.rend())
        components.emplace_back(component);
}

void EntityHolder::RemoveEntity(EntityComponent& component)
{
    for (Group& group : m_ObectMap) {
        if (*group.type == typeid(component))
            std::erase(group.components, &component);
    }
}

EntityHolder::Group& EntityHolder::GroupOf(const EntityComponent& component)
{
    const auto group =
        std::ranges::find_if(m_ObectMap, [&](const Group& known) { return *known.type == typeid(component); });
    return group != m_ObectMap.end() ? *group : m_ObectMap.emplace_back(Group{&typeid(component), {}});
}

} // namespace Zelk
