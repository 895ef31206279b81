#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "rules/stats/CharacterStats.h"
#include "screens/perks/AntipodesPerk.h"

namespace engine {
class Label;
}

namespace Zelk {

class StatInfoHUD;

/// A perk row of the desktop layout. While a character is made it toggles its trait, swapping out one that it
/// excludes; in the character sheet it lists the perk only while the shown character holds it.
class PerkHUD : public engine::Component {
public:
    static void Describe(engine::Type<PerkHUD>& type);

    void OnClickPerk();
    void ShowInfo();
    void HideInfo();
    /// Shows the row's name and takes part in the layout.
    void Init();
    /// Empties the row and leaves it out of the layout.
    void Reset();

    bool IsActive() const { return _active; }

private:
    void Update() override;
    void ShowHeld();
    void SetRowShown(bool shown);

    Perk perkType = Perk::None;
    Ref<engine::Label> textValue;
    Ref<StatInfoHUD> _info;
    bool _active = false;
    bool _createMode = false;
    AntipodesPerk antipodesPerk = AntipodesPerk::Standard();
};

/// The game's free perk points.
class PerkFreePointsHUD : public engine::Component {
public:
    static void Describe(engine::Type<PerkFreePointsHUD>& type);

private:
    void Update() override;

    Ref<engine::Label> textValue;
};

} // namespace Zelk
