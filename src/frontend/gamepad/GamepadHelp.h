#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/text/Localization.h"
#include "frontend/gamepad/GamepadLayout.h"

#include <vector>

namespace Zelk {

/// A screen's row of gamepad hints, each a button's glyph and what it does there, with the hint to the help last. The
/// row is built once, centred on its panel, from the current gamepad layout, and again when the language changes. It
/// shows only while gamepad help is on, which the Back button switches.
class GamepadHelp : public engine::Component, public ILocalizedText {
public:
    using HelpType = GamepadLayout::HelpType;

    /// From the left of the panel to the first glyph's centre.
    static constexpr float Start = 32;
    /// Between a glyph's right edge and its text.
    static constexpr float TextGap = 10;
    /// After a text, to the next glyph's centre.
    static constexpr float BlockGap = 30;
    /// Half the width of a one-button glyph, which the gaps are measured for.
    static constexpr float GlyphHalfWidth = 20;

    static void Describe(engine::Type<GamepadHelp>& type);

    /// Builds the row when the panel is empty.
    void Invalidate();
    /// Adds one glyph and its text at `pos`; answers the block's width.
    float AddBlock(HelpType type, float pos);
    /// Builds the row anew, with the texts of the current language.
    void UpdateText() override;

    void SetVisible(bool visible) { _visible = visible; }
    bool Visible() const { return _visible; }
    /// The row shows while the screen wants it and gamepad help is on.
    bool Shows() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<HelpType> _help;
    Ref<Transform> _panel;
    bool _visible = true;
};

/// What the inventory screen and the HUD are doing, for a screen that chooses its gamepad hints.
class GamepadHelpController : public engine::Component {
public:
    NESTED_NAMED_ENUM(Mode, None, InventoryEquip, InventoryCraft, InGame, InBattle, PDAMap, PDA, CharMenu,
                      CharMenuPerkTree, Pocket, PocketSteal, PocketUse, PocketUnload, InventoryEquipUse,
                      InventoryEquipUnload, Barter, BarterUnload);
    NESTED_NAMED_ENUM(ItemMode, None, Use, Unload);

    static void Describe(engine::Type<GamepadHelpController>& type);

    void SetVisible(bool visible);
    /// What the item of the inventory slot that was selected last allows.
    static ItemMode GetSelectedItemMode();
    /// The HUD shows its count dialog, the memo reader or the bomb timer.
    static bool ShowUIMenu();
    /// One of those shows and the object is not part of it: the gamepad's buttons are the dialog's.
    static bool UIMenuCovers(const SceneObject& object);

protected:
    void Start() override;

private:
    Mode _mode = Mode::None;
    Ref<GamepadHelp> _link;
};

} // namespace Zelk
