#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// The inventory screen with its craft page.
class InventoryHUD : public engine::Component {
public:
    bool IsShown() const;
    void Close();
    /// Cleans up, hides the item info and takes the screen away, when it is shown.
    void Deactivate();
    /// Takes the screen away; `hide` false brings it back.
    void Hide(bool hide);
    /// The craft page builds its recipe list again.
    void InvalidateRecipes();
    /// Opens on a member of the party.
    void Show(CharacterComponent& character);
};

} // namespace Zelk
