#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class EntityComponent;

/// Sits on a part of an object, such as its collider, and leads to the object's entity component.
class ProxyComponent : public engine::Component {
public:
    static void Describe(engine::Type<ProxyComponent>& type);

    const Ref<EntityComponent>& link() const { return m_Link; }
    void SetLink(Ref<EntityComponent> link) { m_Link = std::move(link); }

private:
    Ref<EntityComponent> m_Link;
};

} // namespace Zelk
