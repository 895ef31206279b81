#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;
class Item;

/// The base of the screens that show one member of the party at a time: the inventory, barter, pocket and
/// character screens.
class BaseTeamHUD : public engine::Component {
public:
    static void Describe(engine::Type<BaseTeamHUD>& type);

    /// The member the team screens show.
    static Ref<CharacterComponent> CurrentCharacter();
    /// True when the current member is a team mate who cannot carry the item as well; says so in the log. The player
    /// is never refused.
    static bool CheckTeammateOverweight(const Shared<Item>& item);
    /// The same for the member at an index; an index that names no one stands for the player.
    static bool CheckTeammateOverweight(const Shared<Item>& item, int characterIndex);
    /// Shows the member just selected.
    virtual void InvalidateCharacter() {}

protected:
    /// Multi-touch off while the screen is shown, and on again.
    void OnShow();
    void OnClose();
    /// The gamepad's shoulder buttons step through the party, without wrapping round.
    void LateUpdate() override;
};

} // namespace Zelk
