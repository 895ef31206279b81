#pragma once

#include "engine/core/Object.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// A character's one queued action: it walks to its activation point, then does its work on arrival.
class CharacterAction : public engine::Object {
public:
    virtual void Update();
    virtual void Activate(CharacterComponent& owner);
    virtual void Do(CharacterComponent& owner);

protected:
    /// The point next to the target to walk to; the zero vector for none.
    Vector3 _activationPoint{};
    /// In grid cells; -1 for any distance.
    int _activationRange = -1;
};

} // namespace Zelk
