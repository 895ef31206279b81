#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Zelk {

class Character;
class StatInfoHUD;

/// The status bar of the desktop layout: an icon for each condition of the current team-screen character that is above
/// normal and for each acting timed effect with an icon, in the order they began, and a tooltip for the icon under the
/// pointer or chosen with the shoulder buttons. It looks at the character every frame.
class EffectsIconsHUD : public engine::Component {
public:
    static constexpr std::string_view IconPrefix = "EffectIconHUD_";
    /// The gamepad's choice hides after this long without a shoulder button.
    static constexpr float GamepadTooltipSeconds = 4;

    static void Describe(engine::Type<EffectsIconsHUD>& type);

    /// The keys of the icons shown, in the order they appeared.
    const std::vector<std::string>& Names() const { return _names; }
    /// The icon whose tooltip shows; none without one.
    const Ref<engine::Image>& TooltipObject() const { return _tooltipObject; }
    /// The text that the tooltip shows for the key; "" for none.
    static std::string TooltipText(Character& character, const std::string& key);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Show(std::string_view key, const Shared<engine::Sprite>& sprite);
    /// Notes that this frame still shows the icon of that key.
    void Keep(std::string_view key);
    void Remove(const std::string& key);
    void RefreshTooltip();
    void BrowseWithGamepad();
    void HideTooltip();
    void PointAt(const Ref<engine::Image>& image);
    void PointAway();
    Shared<engine::Sprite> ConditionSprite(std::string_view typeName) const;

    Ref<engine::Image> _templateImage;
    Ref<StatInfoHUD> _tooltip;
    /// Each named after the condition it stands for.
    std::vector<SpriteRef> spriteConditions;
    std::vector<std::string> _names;
    std::vector<Ref<engine::Image>> _images;
    /// Per entry of `_names`: this frame's poll still has it. Kept between frames, so that a poll allocates nothing.
    std::vector<bool> _stillShown;
    Ref<engine::Image> _tooltipObject;
    int tooltipIdx = 0;
    float showTime = 0;
    bool isSown = false;
};

} // namespace Zelk
