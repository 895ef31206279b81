/*
 * Links one tab to a party member through its index. Init fills in the name, avatar and weight but
 * does not keep the character; a tap looks the member up afresh from the index, so it follows the
 * party as it is then. Taps and drops leave the tab as events of the bar given to Init, and
 * without a bar they raise nothing.
 */
#include "hud/overlays/TeammateTabHUD.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/switches/DisablerEnablers.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/overlays/TeammateTabsHUD.h"
#include "hud/uikit/HUDUtils.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void TeammateTabHUD::Describe(engine::Type<TeammateTabHUD>& type)
{
    type.Field("_button", &TeammateTabHUD::_button)
        .Field("_text", &TeammateTabHUD::_text)
        .Field("_weightText", &TeammateTabHUD::_weightText)
        .Field("_animator", &TeammateTabHUD::_animator)
        .Field("_toggle", &TeammateTabHUD::_toggle)
        .Field("_avaImage", &TeammateTabHUD::_avaImage)
        .Operation("ClickTab", &TeammateTabHUD::ClickTab)
        .Operation("OnValueChanged", &TeammateTabHUD::OnValueChanged);
}

void TeammateTabHUD::Start()
{
    _zone = GetComponent<InventoryDropZone>();
    if (_zone)
        _zone->OnDrop.Add(this, &TeammateTabHUD::OnDropSlot);
}

void TeammateTabHUD::OnDropSlot(const Ref<InventorySlot>& slot)
{
    // The event carries the tab's index, not the character, so a listener has to find the member
    // itself.
    if (_bar)
        _bar->tabActionItemDrop.Raise(slot, _index);
}

void TeammateTabHUD::Init(const Ref<Zelk::CharacterComponent>& character, int index, const std::string& tabName,
                          const Ref<TeammateTabsBaseHUD>& bar,
                          const Ref<Utils::SceneObjectsDisablerEnabler>& sortDisabler)
{
    // These are stored before the check for a character, so a tab made without one can still raise
    // events and resolve its index.
    _bar = bar;
    _index = index;
    _sortDisabler = sortDisabler;
    if (_text)
        _text->SetText(tabName);
    if (!character)
        return;
    if (_avaImage)
        HUDHelper::AssignAvaImage(*_avaImage, *character);
    UpdateWeight(*character);
}

void TeammateTabHUD::UpdateWeight(const Zelk::CharacterComponent& character)
{
    const Shared<Character> data = character.GetCharacter();
    // Without valid data the label keeps its previous text.
    if (!_weightText || !data || !data->IsValid())
        return;
    // What the member wears and holds counts against the carry weight as the pack does, and the lists beside the tab
    // count it too.
    _weightText->SetText(engine::Text::Format(Localization::Localize(WeightLocalization),
                                              Game::GramsToKg(data->TotalWeight()),
                                              Game::GramsToKg(data->Stats().CarryWeight())));
}

Ref<Zelk::CharacterComponent> TeammateTabHUD::CharacterComponent() const
{
    // The player is not looked up in the list of team mates, so index 0 works without consulting
    // the world.
    if (_index == 0)
        return Game::PlayerCharacter();
    const Ref<Game>& game = Game::World();
    if (!game || _index < 0)
        return nullptr;
    const std::vector<Ref<Zelk::CharacterComponent>> teammates = game->GetAllTeamMates();
    // Team mates start at index 1, so the list is read at one less: index 2 reads entry 1. With a
    // single team mate, 2 > 1 gives null, while index 1 is still valid.
    if (static_cast<std::size_t>(_index) > teammates.size())
        return nullptr;
    return teammates[static_cast<std::size_t>(_index - 1)];
}

void TeammateTabHUD::ClickTab()
{
    const Ref<Zelk::CharacterComponent> member = CharacterComponent();
    // When there is no member, or the selector refuses it, the tap ends here and no listener hears
    // of it.
    if (!member || !CharacterSelectorHUD::SetCharacter(member))
        return;
    // Raised after the selection has succeeded, so listeners already find the new member selected.
    if (_bar)
        _bar->tabAction.Raise();
    if (_sortDisabler) {
        // Going through off first makes the second call a real change even when the switch was
        // already on, and it ends on either way.
        _sortDisabler->SetEnabled(false);
        _sortDisabler->SetEnabled(true);
    }
}

// Passes the toggle's state on to the animator, which takes it as the parameter "IsOn"; both must
// be wired.
void TeammateTabHUD::OnValueChanged()
{
    if (_animator && _toggle)
        _animator->SetBool("IsOn", _toggle->IsOn());
}

void TeammateTabHUD::UpdateTextAndColors(bool blend, int index)
{
    if (!_button)
        return;
    // This is a copy, so the changes take effect only when SetColors writes it back. Only the
    // normal colour's alpha and the fade time differ: with tab 1 selected, tab 1 gets 1 and the
    // others 0.25.
    engine::ColorBlock colors = _button->Colors();
    colors.normal = colors.normal.WithAlpha(index == _index ? SelectedAlpha : OtherAlpha);
    colors.fadeDuration = blend ? BlendSeconds : 0;
    _button->SetColors(colors);
}

} // namespace Zelk
