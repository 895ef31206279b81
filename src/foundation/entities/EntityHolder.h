#pragma once

#include "foundation/entities/EntityComponent.h"

namespace Zelk {

/// The enabled entity components of the running game. Queries answer a new list, so the caller may enable and disable
/// components while walking it.
class EntityHolder {
public:
    void AddEntity(EntityComponent& component);
    void RemoveEntity(EntityComponent& component);

    /// Those of exactly this class first, then those of its subclasses.
    template<class T>
    std::vector<Ref<T>> GetEntities() const
    {
        std::vector<Ref<T>> found;
        for (const bool exact : {true, false}) {
            for (const Group& group : m_ObectMap) {
                if ((*group.type == typeid(T)) == exact)
                    group.AppendTo(found);
            }
        }
        return found;
    }

    /// Class by class, in the order in which the classes first appeared.
    template<class T>
    std::vector<Ref<T>> GetInterfaces() const
    {
        std::vector<Ref<T>> found;
        for (const Group& group : m_ObectMap)
            group.AppendTo(found);
        return found;
    }

private:
    /// The components of one exact class.
    struct Group {
        const std::type_info* type;
        std::vector<Ref<EntityComponent>> components;

        template<class T>
        void AppendTo(std::vector<Ref<T>>& found) const
        {
            if (components.empty() || !components.front().Is<T>())
                return;
            for (const Ref<EntityComponent>& component : components)
                found.push_back(component.As<T>());
        }
    };

    Group& GroupOf(const EntityComponent& component);

    std::vector<Group> m_ObectMap;
};

} // namespace Zelk
