/*
 * Shows one statistic of the stored character and moves points into or out of it through a record
 * of pending changes. Enabling subscribes to the stored character, and each new character moves
 * two further subscriptions to its point pool and its value of the statistic. A change in any of
 * them leads to Setup, which redraws the whole line, and Inc and Dec call it after spending.
 * Character, statistic and pool are looked up afresh on each call instead of being kept.
 */
#include "screens/levelup/CharacterUpgradeableStatView.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/text/LocalizationBindings.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"
#include "screens/levelup/PdaUpgradeChanges.h"
#include "screens/panels/CharacterStatModel.h"

namespace Zelk {

namespace {

constexpr int MaxPrimary = 11;
constexpr int MaxSkill = 199;
/// The value descriptions of a primary run from 0 to this.
constexpr int HighestValueDescription = 9;

std::string StatKey(Stat stat)
{
    // A statistic without a binding falls back to the key of ModifyType::None.
    return LocalizationBindings::GetModifierKey(
        CharacterStats::StatToModifyTypeBinding.Find(stat).value_or(ModifyType::None));
}

void SetButton(const Ref<engine::Button>& button, bool shown, bool interactable)
{
    if (!button)
        return;
    button->SetInteractable(interactable);
    button->GetSceneObject().SetActive(shown);
}

} // namespace

void CharacterUpgradeableStatView::Describe(engine::Type<CharacterUpgradeableStatView>& type)
{
    type.Field("_changes", &CharacterUpgradeableStatView::_changes)
        .Field("_storage", &CharacterUpgradeableStatView::_storage)
        .Field("_model", &CharacterUpgradeableStatView::_model)
        .Field("_text", &CharacterUpgradeableStatView::_text)
        .Field("_value", &CharacterUpgradeableStatView::_value)
        .Field("_name", &CharacterUpgradeableStatView::_name)
        .Field("_description", &CharacterUpgradeableStatView::_description)
        .Field("_modifications", &CharacterUpgradeableStatView::_modifications)
        .Field("_modificationsSeparator", &CharacterUpgradeableStatView::_modificationsSeparator)
        .Field("_incButton", &CharacterUpgradeableStatView::_incButton)
        .Field("_decButton", &CharacterUpgradeableStatView::_decButton)
        .Operation("Inc", &CharacterUpgradeableStatView::Inc)
        .Operation("Dec", &CharacterUpgradeableStatView::Dec);
}

void CharacterUpgradeableStatView::OnCreate()
{
    if (!_model)
        return;
    // The event covers later changes of the statistic, the direct call the present one. Neither
    // needs a character, so the name and description can be filled before one is known.
    _model->OnStatChanged.Add(this, &CharacterUpgradeableStatView::SetStaticLabels);
    SetStaticLabels(_model->GetStatId());
}

void CharacterUpgradeableStatView::OnEnable()
{
    if (!_storage)
        return;
    // Shows the present character at once; later ones come through the subscription. The old
    // subscription is disposed of first, so that enabling again does not leave two.
    SetupCharacter(_storage->CharacterComponent.Value());
    _characterSubscription.Dispose();
    _characterSubscription =
        _storage->CharacterComponent.Subscribe(this, &CharacterUpgradeableStatView::SetupCharacter);
}

void CharacterUpgradeableStatView::OnDisable()
{
    _characterSubscription.Dispose();
    DropValueSubscriptions();
}

void CharacterUpgradeableStatView::DropValueSubscriptions()
{
    // Both belong to one character and must go before another is shown, or changes to the former
    // one would still redraw this line.
    _pointsSubscription.Dispose();
    _statSubscription.Dispose();
}

void CharacterUpgradeableStatView::SetupCharacter(const Ref<CharacterComponent>& character)
{
    DropValueSubscriptions();
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    if (!data)
        return;
    const Stat stat = GetStat();
    // The pool is watched as well as the value, because a point spent on another line that shares
    // it can decide whether this line's plus still works.
    _pointsSubscription = PdaUpgradeChanges::PoolOf(data->ProtoStats(), stat)
                              .Subscribe(this, &CharacterUpgradeableStatView::HandleValueChanged);
    _statSubscription = data->Stats().GetValue(stat).Subscribe(this, &CharacterUpgradeableStatView::HandleValueChanged);
    Setup();
}

void CharacterUpgradeableStatView::HandleValueChanged(int)
{
    // The new number is ignored: either source may have called, and Setup reads everything again.
    Setup();
}

void CharacterUpgradeableStatView::SetStaticLabels(Stat stat)
{
    const std::string key = StatKey(stat);
    if (_name)
        _name->SetKeyValues({key});
    if (_description)
        _description->SetKeyValues({key + "_info"});
}

Stat CharacterUpgradeableStatView::GetStat() const
{
    // Without a model the line stands for Strength.
    return _model ? _model->GetStatId() : Stat::Strength;
}

Ref<CharacterComponent> CharacterUpgradeableStatView::Shown() const
{
    return _storage ? _storage->CharacterComponent.Value() : nullptr;
}

CharacterProtoStats* CharacterUpgradeableStatView::ShownStats() const
{
    const Ref<CharacterComponent> character = Shown();
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    // The pointer does not own the statistics, and the local references to the character end with
    // this call. Use it at once and do not store it.
    return data ? &data->ProtoStats() : nullptr;
}

int CharacterUpgradeableStatView::GetMaxValue() const
{
    // The limit applies to the base value, not to the modified one that is displayed.
    return PdaUpgradeChanges::IsPrimary(GetStat()) ? MaxPrimary : MaxSkill;
}

int CharacterUpgradeableStatView::Pool() const
{
    CharacterProtoStats* stats = ShownStats();
    return stats ? PdaUpgradeChanges::PoolOf(*stats, GetStat()).Value() : 0;
}

int CharacterUpgradeableStatView::BaseValue() const
{
    CharacterProtoStats* stats = ShownStats();
    if (!stats)
        return 0;
    CharacterProtoStats::IDependentObservableValue& value = stats->GetValueObservable(GetStat());
    // Marks the value as out of date before it is read, so that the read does not rest on an
    // earlier result.
    value.Invalidate();
    return value.Value();
}

bool CharacterUpgradeableStatView::CanInc() const
{
    // A primary with base 10 and a modification of +3 shows 13 but can still be raised, since 10
    // is below 11.
    return Pool() > 0 && BaseValue() < GetMaxValue();
}

bool CharacterUpgradeableStatView::CanChange() const
{
    // With the pool empty the buttons must stay as long as something in the same group is pending,
    // or the last point spent could not be taken back. A point pending on one primary therefore
    // keeps the buttons on every primary's line.
    if (Pool() > 0)
        return true;
    if (!_changes)
        return false;
    return PdaUpgradeChanges::IsPrimary(GetStat()) ? _changes->AnyPrimary(Shown()) : _changes->AnySkill(Shown());
}

void CharacterUpgradeableStatView::Inc()
{
    // Tests the limits itself, so a call that does not depend on the button's state cannot
    // overspend.
    if (!_changes || !CanInc())
        return;
    _changes->Spend(Shown(), GetStat(), 1);
    Setup();
}

void CharacterUpgradeableStatView::Dec()
{
    // Only points pending on this very statistic can be returned: with base 6, of which 1 is
    // pending, a single step down to 5 is possible.
    if (!_changes || _changes->GetValue(Shown(), GetStat()) <= 0)
        return;
    _changes->Spend(Shown(), GetStat(), -1);
    Setup();
}

void CharacterUpgradeableStatView::Setup()
{
    const Ref<CharacterComponent> character = Shown();
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    if (!data)
        return;
    const Stat stat = GetStat();
    // The final value includes modifications, while the base comes from the character's own
    // statistics. The difference between them drives the text below.
    const int final = data->Stats().GetValue(stat).Value();
    if (_value)
        _value->SetTextValues({final});
    const int base = BaseValue();
    const std::string key = StatKey(stat);
    if (_text)
        _text->SetKeyValues({key});
    if (_name) {
        if (PdaUpgradeChanges::IsPrimary(stat)) {
            // Characters that are not human have their own descriptions, found by their object's
            // name: "Dog" and key "strength" give "Dog_strength_value." and the level.
            const std::string prefix = character->IsHuman() ? "" : character->GetSceneObject().Name() + "_";
            // Values 1 to 10 map to descriptions 0 to 9. Anything outside is held at the nearest
            // end: 0 gives 0, and 13 gives 9.
            const int level = engine::Clamp(final, 1, HighestValueDescription + 1) - 1;
            _name->SetKeyValues({prefix + key + "_value." + std::to_string(level)});
        } else {
            _name->SetKeyValues({key});
        }
    }
    if (_description)
        _description->SetKeyValues({key + "_info"});
    ShowModifications(final, base);
    ShowButtons();
}

void CharacterUpgradeableStatView::ShowModifications(int final, int base)
{
    const bool modified = final != base;
    std::string text;
    if (modified) {
        const int difference = final - base;
        // Only a gain needs its sign added: base 5 and final 7 give "+2", while final 4 gives "-1"
        // from the conversion itself.
        const std::string shownDifference =
            difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference);
        text = engine::Text::Format(Localization::Localize("playerinfo.basevalue"), base) + "\n" +
               engine::Text::Format(Localization::Localize("playerinfo.modvalue"), shownDifference) + "\n";
    }
    // Set even when empty, to clear the text of an earlier modification.
    if (_modifications)
        _modifications->SetTextValues({text});
    if (_modificationsSeparator)
        _modificationsSeparator->SetActive(modified);
    if (const Ref<engine::Label> label = _value ? _value->GetComponent<engine::Label>() : nullptr)
        label->SetFontStyle(modified ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

void CharacterUpgradeableStatView::ShowButtons()
{
    // The two buttons appear together but are enabled apart: with an empty pool and 2 points
    // pending here, plus is disabled and minus is enabled.
    const bool shown = CanChange();
    const int pending = _changes ? _changes->GetValue(Shown(), GetStat()) : 0;
    SetButton(_incButton, shown, CanInc());
    SetButton(_decButton, shown, pending > 0);
}

} // namespace Zelk
