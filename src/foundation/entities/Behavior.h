#pragma once

#include "foundation/entities/Entity.h"

#include <optional>

namespace Zelk {

/// An entity that can have a behaviour script.
class Behavior : public Entity {
public:
    /// An empty id is saved; no id is not.
    std::optional<std::string> BehaviorID;

    std::string BehaviorPath() const;

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
};

} // namespace Zelk
