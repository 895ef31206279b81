#pragma once

#include "foundation/entities/Entity.h"

#include <optional>

namespace Zelk {

/// An entity that can have a behaviour script.
class Behavior : public Entity {
public:
    /// An empty id is saved; no id is not.
    std::optional<std::string> BehaviorID;

    std::string BehaviorPath() const { return PathOf(BehaviorID.value_or("")); }
    /// The graph of a behaviour script.
    static std::string PathOf(std::string_view id);

    void Serialize(Json& node) const override;
    void Deserialize(const Json& node) override;
};

} // namespace Zelk
