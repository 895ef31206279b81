#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"
#include "rules/stats/CharacterStats.h"

namespace engine {
class Button;
}

namespace Zelk {

class CharacterComponent;
class CharacterComponetStorage;
class CharacterStatModel;
class CharacterProtoStats;
class LocText;
class PdaUpgradeChanges;

/// One statistic of the shown character with its plus and minus: each click moves one point at once and is kept as
/// pending in the screen's record, so that the minus can take back only what is pending.
class CharacterUpgradeableStatView : public engine::Component {
public:
    static void Describe(engine::Type<CharacterUpgradeableStatView>& type);

    /// 11 for a primary, 199 for a skill.
    int GetMaxValue() const;
    bool CanInc() const;
    bool CanChange() const;
    void Inc();
    void Dec();
    void Setup();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetupCharacter(const Ref<CharacterComponent>& character);
    void SetStaticLabels(Stat stat);
    void HandleValueChanged(int value);
    void DropValueSubscriptions();

    Stat GetStat() const;
    Ref<CharacterComponent> Shown() const;
    CharacterProtoStats* ShownStats() const;
    int Pool() const;
    int BaseValue() const;
    void ShowModifications(int final, int base);
    void ShowButtons();

    Ref<PdaUpgradeChanges> _changes;
    Ref<CharacterComponetStorage> _storage;
    Ref<CharacterStatModel> _model;
    Ref<LocText> _text;
    Ref<LocText> _value;
    Ref<LocText> _name;
    Ref<LocText> _description;
    Ref<LocText> _modifications;
    Ref<SceneObject> _modificationsSeparator;
    Ref<engine::Button> _incButton;
    Ref<engine::Button> _decButton;
    Subscription _characterSubscription;
    Subscription _pointsSubscription;
    Subscription _statSubscription;
};

} // namespace Zelk
