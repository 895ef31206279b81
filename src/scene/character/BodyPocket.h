#pragma once

#include "foundation/Prelude.h"
#include "rules/inventory/Inventory.h"

namespace Zelk {

class CharacterComponent;

/// The belongings of the bodies that lie on one cell, gathered into one pocket for the loot screen. Settling it, when
/// the screen ends or when it never opened, leaves each body the equipment that is still in the pocket and the first
/// body every loose item that is: nothing is lost.
class BodyPocket {
public:
    explicit BodyPocket(CharacterComponent& looter) : _looter(&looter) {}
    /// A pocket that was never settled settles now.
    ~BodyPocket();
    BodyPocket(const BodyPocket&) = delete;
    BodyPocket& operator=(const BodyPocket&) = delete;

    /// Runs the body's pocket script and moves its belongings into the pocket.
    void Gather(CharacterComponent& body, bool fromCanibal);
    Inventory& Items() { return _items; }
    bool IsSettled() const { return _settled; }
    /// Once: each body takes back its equipment, then the first that is still there the loose items; with no body
    /// left, the looter has them.
    void Settle();

private:
    Ref<CharacterComponent> _looter;
    std::vector<Ref<CharacterComponent>> _bodies;
    Inventory _items;
    bool _settled = false;
};

} // namespace Zelk
