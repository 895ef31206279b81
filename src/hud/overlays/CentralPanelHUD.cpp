/*
 * Shows the hit points, armour class and action points of the player's character. `Start` gathers
 * the lights of the action-point row; `Update` then reads the character and hands the numbers to
 * the Show methods, which return early when they equal the cached `_current` values. The caches
 * start at -1, so a first value of 0 or more is drawn.
 */
#include "hud/overlays/CentralPanelHUD.h"

#include "combat/battle/Battle.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

void CentralPanelHUD::Describe(engine::Type<CentralPanelHUD>& type)
{
    type.Field("HP", &CentralPanelHUD::HP)
        .Field("AC", &CentralPanelHUD::AC)
        .Field("APLabel", &CentralPanelHUD::APLabel)
        .Field("_APView", &CentralPanelHUD::_APView)
        .Field("_HPBar", &CentralPanelHUD::_HPBar);
}

void CentralPanelHUD::Start()
{
    if (!_APView)
        return;
    // The order of the list decides which light stands for which index, and the object's own image
    // comes first. The search below may return that image again, hence the check for duplicates.
    if (const Ref<engine::Image> own = _APView->GetComponent<engine::Image>())
        _APSlots.push_back(own);
    for (const Ref<engine::Image>& light :
         _APView->GetComponentsInChildren<engine::Image>(engine::Search::IncludeInactive)) {
        if (std::find(_APSlots.begin(), _APSlots.end(), light) == _APSlots.end())
            _APSlots.push_back(light);
    }
    // Not reached without `_APView`, and then `ShowActionPoints` draws nothing, the label
    // included.
    _slotsCollected = true;
}

void CentralPanelHUD::Update()
{
    const Ref<Game>& game = Game::World();
    const Ref<PlayerControl> player = game ? game->Player() : nullptr;
    const Ref<CharacterComponent> character = player ? player->GetCharacterComponent() : nullptr;
    const Shared<Character> data = character ? character->GetCharacter() : nullptr;
    if (!data || !data->IsValid())
        return;
    ShowHP(data->HP(), data->Stats().HitPoints());
    ShowDodgeClass(character->DodgeClass());
    // Outside battle the label and lights are not touched and keep their last values.
    if (game->battle().InBattle())
        ShowActionPoints(data->AP(), player->LockAP);
}

void CentralPanelHUD::ShowHP(int hp, int maxHp)
{
    if (hp == _currentHp && maxHp == _currentHitPoints)
        return;
    if (HP)
        HP->SetText(engine::Text::Format("<b>{0}</b>/{1}", hp, maxHp));
    _currentHp = hp;
    _currentHitPoints = maxHp;
    if (_HPBar) {
        // The maximum goes first, so the new value is set against the new range. Setting it
        // without notice keeps listeners of the slider from taking it for input.
        _HPBar->SetMaxValue(static_cast<float>(maxHp));
        _HPBar->SetValueWithoutNotify(static_cast<float>(hp));
    }
}

void CentralPanelHUD::ShowDodgeClass(int dodgeClass)
{
    if (dodgeClass == _currentDodgeClass)
        return;
    if (AC)
        AC->SetText(engine::Text::Format("{0}  <b>{1}</b>", Localization::Localize("boardmenu.ar"), dodgeClass));
    _currentDodgeClass = dodgeClass;
}

void CentralPanelHUD::ShowActionPoints(int ap, int lockAp)
{
    // Returns before the values are cached, so a call that comes before the lights are collected
    // is made good by a later one.
    if ((ap == _currentAp && lockAp == _currentLockAp) || !APLabel || !_slotsCollected)
        return;
    APLabel->SetText(
        engine::Text::Format(Localization::Localize("boardhud.apcount"), "<b>" + std::to_string(ap) + "</b>"));
    UpdateApLed(ap, lockAp);
    _currentAp = ap;
    _currentLockAp = lockAp;
}

void CentralPanelHUD::UpdateApLed(int ap, int lockAp)
{
    for (std::size_t index = 0; index < _APSlots.size(); ++index) {
        const Ref<engine::Image>& light = _APSlots[index];
        // A light that has gone keeps its place in the list, so those after it still stand for the
        // same points.
        if (!light)
            continue;
        const int k = static_cast<int>(index);
        if (k > ap)
            light->SetAlpha(0);
        else if (k < ap - lockAp)
            light->SetAlpha(1);
        else
            light->SetAlpha(LockedLightAlpha);
    }
}

} // namespace Zelk
