#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class RectTransform;
}

namespace Zelk {

class CharacterComponent;
class InventorySlot;
class TeammateTabHUD;

namespace Utils {
class SceneObjectsDisablerEnabler;
}

/// Raised with the dropped cell and the index of the tab it was dropped on.
using TeammateTabDropEvent = engine::BoundEvent<Ref<InventorySlot>, int>;

/// The party bar of the inventory, backpack and barter screens: a tab for the player and one for each team mate, made
/// anew each time the bar is enabled.
class TeammateTabsBaseHUD : public engine::Component {
public:
    static void Describe(engine::Type<TeammateTabsBaseHUD>& type);

    /// Refreshes the weights that tabs show.
    virtual void UpdateTeammatesHuds() {}
    /// The title key for the next build of the bar.
    virtual void SetTitle(const std::string&) {}

    /// Raised after a tap on a tab changed the member that the screens show.
    engine::BoundEvent<> tabAction;
    TeammateTabDropEvent tabActionItemDrop;

    /// The tab of the member with this object id; null when it has none.
    Ref<TeammateTabHUD> TabOf(std::int32_t objectId) const;
    int TabCount() const { return static_cast<int>(_teammatesHuds.size()); }

protected:
    virtual bool IsEnabled() const { return true; }
    virtual void OnEnabled(const std::vector<Ref<CharacterComponent>>&) {}
    virtual void OnTeammate(const Ref<CharacterComponent>&) {}

    void OnEnable() override;
    void OnDestroy() override;

    float _teammateButtonSize = 0;

private:
    Ref<TeammateTabHUD> MakeTab(const Ref<CharacterComponent>& member, int index);

    SceneObjectRef itemTab;
    Ref<Utils::SceneObjectsDisablerEnabler> _sortDisabler;
    bool isBarter = false;
    std::vector<std::pair<std::int32_t, Ref<TeammateTabHUD>>> _teammatesHuds;
};

/// The tablet's bar, with a title panel that narrows as tabs are added.
class TeammateTabsHUD : public TeammateTabsBaseHUD {
public:
    static constexpr float TEXT_OFFSET = 148;
    /// Above this many team mates the title has no room for its text.
    static constexpr int MaxTeammatesWithTitle = 4;

    static void Describe(engine::Type<TeammateTabsHUD>& type);

    void SetTitle(const std::string& title) override { _title = title; }

protected:
    bool IsEnabled() const override { return _titlePanel.IsValid(); }
    void OnEnabled(const std::vector<Ref<CharacterComponent>>& teammates) override;
    void OnTeammate(const Ref<CharacterComponent>& teammate) override;

private:
    SceneObjectRef _titlePanel;
    std::string _localizationString;
    std::string _title;
    Vector2 _sizeDelta{0};
    Ref<engine::RectTransform> _titleRTransform;
};

/// The phone's bar, whose tabs show what each member carries.
class TeammateTabsPhoneHUD : public TeammateTabsBaseHUD {
public:
    void UpdateTeammatesHuds() override;
};

} // namespace Zelk
