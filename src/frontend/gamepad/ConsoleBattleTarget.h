#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <optional>
#include <vector>

namespace Zelk {

class CharacterComponent;

/// Fights the player's turn of a battle with a gamepad: left and right on the pad mark the next foe in sight, nearest
/// first, and A strikes the marked one with what is in hand. As with taps, the first A on a foe that is not yet marked
/// marks it and shows the chance, and the next strikes.
class ConsoleBattleTarget : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleBattleTarget>& type);

    /// The living foes of the player's character that it sees, nearest first.
    static std::vector<Ref<CharacterComponent>> FoesInSight(const CharacterComponent& player);

    const Ref<CharacterComponent>& Marked() const { return _marked; }

protected:
    void Update() override;

private:
    /// -1 or 1 when the pad was pressed left or right in this frame.
    static std::optional<int> StepThisFrame();
    void MarkNext(const CharacterComponent& player, int step);

    Ref<CharacterComponent> _marked;
};

} // namespace Zelk
