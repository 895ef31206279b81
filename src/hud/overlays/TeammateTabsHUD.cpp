/*
 * Rebuilds the party's tabs whenever the bar is enabled: the player's at index 0, then one for
 * each team mate. OnEnable drives the work and calls two hooks, OnEnabled before the first tab and
 * OnTeammate before each team mate's, which TeammateTabsHUD uses to add a title and narrow it as
 * tabs take up room. _teammatesHuds pairs the instance ID of a member's scene object with its tab,
 * and the phone bar uses it to refresh weights without a rebuild.
 */
#include "hud/overlays/TeammateTabsHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "game/switches/DisablerEnablers.h"
#include "hud/overlays/TeammateTabHUD.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

#include <fmt/format.h>

namespace Zelk {

namespace {

/// A tab's object is this followed by the object name of its member: "TeamTab_Player".
constexpr std::string_view TabNamePrefix = "TeamTab_";

} // namespace

void TeammateTabsBaseHUD::Describe(engine::Type<TeammateTabsBaseHUD>& type)
{
    type.Field("itemTab", &TeammateTabsBaseHUD::itemTab)
        .Field("tabAction", &TeammateTabsBaseHUD::tabAction)
        .Field("tabActionItemDrop", &TeammateTabsBaseHUD::tabActionItemDrop)
        .Field("_teammateButtonSize", &TeammateTabsBaseHUD::_teammateButtonSize)
        .Field("_sortDisabler", &TeammateTabsBaseHUD::_sortDisabler)
        .Field("isBarter", &TeammateTabsBaseHUD::isBarter);
}

// The key is the ID of the member's scene object, not of the tab's own. A member without a tab
// gives null.
Ref<TeammateTabHUD> TeammateTabsBaseHUD::TabOf(std::int32_t objectId) const
{
    const auto found =
        std::ranges::find(_teammatesHuds, objectId, &std::pair<std::int32_t, Ref<TeammateTabHUD>>::first);
    return found == _teammatesHuds.end() ? nullptr : found->second;
}

// Returns null when there is no template or the copy carries no TeammateTabHUD. The member must
// not be null, as its scene object is read for the name and the key.
Ref<TeammateTabHUD> TeammateTabsBaseHUD::MakeTab(const Ref<CharacterComponent>& member, int index)
{
    const Shared<engine::Template> proto = itemTab.Get();
    if (!proto)
        return nullptr;
    const Ref<SceneObject> object = engine::Instantiate(*proto, &GetSceneObject());
    Ref<TeammateTabHUD> tab = object ? object->GetComponent<TeammateTabHUD>() : nullptr;
    if (!tab)
        return nullptr;
    // Each tab is named after its member, so that a tap or a drop can tell the tabs of a party apart.
    object->SetName(fmt::format("{}{}", TabNamePrefix, member->GetSceneObject().Name()));
    tab->Init(member, index, member->GetShortName(), this, _sortDisabler);
    if (const Ref<engine::ToggleGroup> group = GetComponent<engine::ToggleGroup>(); group && tab->Toggle())
        tab->Toggle()->SetGroup(group);
    // Recorded only once the tab is set up, so TabOf never finds a half-made one.
    _teammatesHuds.emplace_back(member->GetSceneObject().InstanceID(), tab);
    return tab;
}

void TeammateTabsBaseHUD::OnEnable()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    // Leaves before anything is destroyed, so without a player the existing tabs stay.
    if (!player)
        return;
    GameUtils::DestroyChildren(GetTransform());
    // The entries refer to the tabs just destroyed, so they must go along with them.
    _teammatesHuds.clear();

    const std::vector<Ref<CharacterComponent>> teammates = Game::World()->GetAllTeamMates();
    // If the bar is not enabled at this point it stays empty, since the old children have already
    // been destroyed.
    if (!IsEnabled())
        return;
    OnEnabled(teammates);
    // A player alone gets no tabs, except on a phone in a bar marked isBarter. OnEnabled has run
    // by then, so a title appears even without tabs.
    if (teammates.empty() && !(DeviceMetrics::IsDevicePhone() && isBarter))
        return;

    const Ref<TeammateTabHUD> playerTab = MakeTab(player, 0);
    int index = 0;
    for (const Ref<CharacterComponent>& teammate : teammates) {
        // Raised before use, so the first team mate gets 1, which
        // TeammateTabHUD::CharacterComponent turns back into entry 0. It advances even if MakeTab
        // fails, which keeps later tabs in step with the list.
        ++index;
        OnTeammate(teammate);
        MakeTab(teammate, index);
    }
    // The player's tab is selected last, when the other tabs exist and have joined the group.
    if (playerTab && playerTab->Toggle() && !playerTab->Toggle()->IsOn())
        playerTab->Toggle()->SetIsOn(true);
}

void TeammateTabsBaseHUD::OnDestroy()
{
    _teammatesHuds.clear();
}

void TeammateTabsHUD::Describe(engine::Type<TeammateTabsHUD>& type)
{
    type.Extends<TeammateTabsBaseHUD>()
        .Field("_titlePanel", &TeammateTabsHUD::_titlePanel)
        .Field("_localizationString", &TeammateTabsHUD::_localizationString)
        .Field("_title", &TeammateTabsHUD::_title);
}

void TeammateTabsHUD::OnEnabled(const std::vector<Ref<CharacterComponent>>& teammates)
{
    const Shared<engine::Template> proto = _titlePanel.Get();
    const Ref<SceneObject> panel = proto ? engine::Instantiate(*proto, &GetSceneObject()) : nullptr;
    if (!panel)
        return;
    const Ref<engine::Label> text = panel->GetComponentInChildren<engine::Label>();
    // A _title overrides _localizationString for one showing only: it is cleared below, and the
    // next enabling falls back to the default unless it is set again. Both are localization keys.
    if (text)
        text->SetText(Localization::Localize(_title.empty() ? _localizationString : _title));
    _title.clear();
    _titleRTransform = panel->GetComponent<engine::RectTransform>();
    if (teammates.empty() || !_titleRTransform)
        return;
    _sizeDelta = _titleRTransform->SizeDelta();
    // This makes room for the player's tab and the gap; OnTeammate then takes off one button for
    // each team mate. With a button size of 100 and two team mates the title loses 300 plus
    // TEXT_OFFSET in all.
    _sizeDelta.x -= _teammateButtonSize + TEXT_OFFSET;
    _titleRTransform->SetSizeDelta(_sizeDelta);
    // A large party hides just the text; the panel stays and goes on shrinking.
    if (text && static_cast<int>(teammates.size()) > MaxTeammatesWithTitle)
        text->GetSceneObject().SetActive(false);
}

void TeammateTabsHUD::OnTeammate(const Ref<CharacterComponent>&)
{
    if (!_titleRTransform)
        return;
    // _sizeDelta carries the running width from one call to the next, so OnEnabled must have set
    // it first.
    _sizeDelta.x -= _teammateButtonSize;
    _titleRTransform->SetSizeDelta(_sizeDelta);
}

// Refreshes the weights on existing tabs and neither adds nor removes any. Someone who joined
// after the bar was built has no tab and is skipped until the next OnEnable.
void TeammateTabsPhoneHUD::UpdateTeammatesHuds()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        return;
    if (const Ref<TeammateTabHUD> tab = TabOf(player->GetSceneObject().InstanceID()))
        tab->UpdateWeight(*player);
    for (const Ref<CharacterComponent>& teammate : Game::World()->GetAllTeamMates()) {
        if (const Ref<TeammateTabHUD> tab = TabOf(teammate->GetSceneObject().InstanceID()))
            tab->UpdateWeight(*teammate);
    }
}

} // namespace Zelk
