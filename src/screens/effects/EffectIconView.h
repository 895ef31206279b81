#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
class Toggle;
} // namespace engine

namespace Zelk {

class LocText;
class Modifiers;

/// One icon of a character's status effects, with its header, its modifications and its description, which its hint
/// shows. Every piece is optional: a setter whose piece is missing does nothing.
class EffectIconView : public engine::Component {
public:
    static void Describe(engine::Type<EffectIconView>& type);

    /// Run when the hint opens and when it closes.
    Action<> HintShow;
    Action<> HintHide;

    void SetSprite(const Shared<engine::Sprite>& sprite);
    /// The caption under an enlarged icon.
    void SetText(const std::string& text);
    void SetHeader(const std::string& text);
    const std::string& GetHeader() const { return _headerText; }
    /// One line for each kind whose sum is not 0, in the order of the kinds.
    void SetModifications(const Modifiers& modifiers);
    void SetDescription(const std::string& text);
    /// Bound to the icon's hint control.
    void HandleHint(bool visible);
    /// Closes the hint when it is open.
    void HideHint();
    bool IsHintShown() const { return _hintShown; }

    /// The lines that `SetModifications` makes.
    static std::string ModificationLines(const Modifiers& modifiers);

private:
    void OnDisable() override;

    Ref<engine::Image> _image;
    Ref<engine::Label> _text;
    Ref<LocText> _header;
    Ref<LocText> _description;
    Ref<LocText> _modifications;
    Ref<SceneObject> _modsSepar;
    /// The panel that the hint opens, and the control that opens it, when the layout has them.
    Ref<SceneObject> _hint;
    Ref<engine::Toggle> _hintControl;
    std::string _headerText;
    bool _hintShown = false;
};

} // namespace Zelk
