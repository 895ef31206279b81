#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"

namespace engine {
class Button;
}

namespace Zelk {

class CharacterComponent;
class CharacterComponetStorage;
class LocText;
class PdaUpgradeChanges;

/// The touch layout's level-up panel: the player's stat lines over the blurred game, the free points, and the
/// controls that keep or take back what was spent.
class LevelUpPanel : public engine::Component {
public:
    static void Describe(engine::Type<LevelUpPanel>& type);

    /// Shows the player; a second call while open changes nothing.
    void Show();
    void Close();
    bool IsShown() const;
    /// Lays every stat line out anew, as after the record was kept or discarded.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowCharacter(const Ref<CharacterComponent>& character);
    void HandlePointsChanged(int points);
    void ShowPoints();
    void Finish();

    Ref<CharacterComponetStorage> _storage;
    Ref<PdaUpgradeChanges> _changes;
    Ref<LocText> _statPoints;
    Ref<LocText> _skillPoints;
    Ref<engine::Button> _applyButton;
    Ref<engine::Button> _discardButton;
    Subscription _characterSubscription;
    Subscription _statPointsSubscription;
    Subscription _skillPointsSubscription;
    /// What opening pushed, for closing to take back once.
    bool _pushed = false;
};

} // namespace Zelk
