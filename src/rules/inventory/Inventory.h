#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class Entity;

/// An owner's ordered list of items.
class Inventory {
public:
    explicit Inventory(Entity& owner) : _owner(owner) {}

    /// Binds the items to the owner's scene component.
    void Invalidate();
    /// Fills an array with the item records.
    void Serialize(Json& node) const;
    /// A null node empties it.
    void Deserialize(const Json& node);

private:
    [[maybe_unused]] Entity& _owner;
};

} // namespace Zelk
