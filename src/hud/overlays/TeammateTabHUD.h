#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Toggle;
} // namespace engine

namespace Zelk {

class CharacterComponent;
class InventorySlot;
class InventoryDropZone;
class TeammateTabsBaseHUD;

namespace Utils {
class SceneObjectsDisablerEnabler;
}

/// One tab of the party bar: the player's at index 0, the n-th team mate's at n. A tap selects that member for the
/// team screens; an item cell dropped on it goes to that member.
class TeammateTabHUD : public engine::Component {
public:
    static constexpr std::string_view WeightLocalization = "playerinfo.pocket_weight_left";

    static void Describe(engine::Type<TeammateTabHUD>& type);

    /// The bar's events are raised through `bar`.
    void Init(const Ref<CharacterComponent>& character, int index, const std::string& tabName,
              const Ref<TeammateTabsBaseHUD>& bar, const Ref<Utils::SceneObjectsDisablerEnabler>& sortDisabler);
    void UpdateWeight(const CharacterComponent& character);
    /// Dims the tabs that are not `index`, fading when `blend`.
    void UpdateTextAndColors(bool blend, int index);

    // Bound in the tab's layout.
    void ClickTab();
    void OnValueChanged();

    /// Null when the party has shrunk below this tab's index since the bar was built.
    Ref<Zelk::CharacterComponent> CharacterComponent() const;
    int index() const { return _index; }
    const Ref<engine::Toggle>& Toggle() const { return _toggle; }

private:
    static constexpr float SelectedAlpha = 1;
    static constexpr float OtherAlpha = 0.25f;
    static constexpr float BlendSeconds = 0.1f;

    void Start() override;
    void OnDropSlot(const Ref<InventorySlot>& slot);

    Ref<engine::Button> _button;
    Ref<engine::Label> _text;
    Ref<engine::Label> _weightText;
    Ref<Utils::SceneObjectsDisablerEnabler> _sortDisabler;
    Ref<engine::Animator> _animator;
    Ref<engine::Toggle> _toggle;
    int _index = 0;
    Ref<TeammateTabsBaseHUD> _bar;
    Ref<InventoryDropZone> _zone;
    Ref<engine::Image> _avaImage;
};

} // namespace Zelk
