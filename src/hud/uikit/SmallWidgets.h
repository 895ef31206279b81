#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "foundation/Prelude.h"
#include "hud/items/MsgBoxHUD.h"

namespace engine {
class RectTransform;
}

namespace Zelk {

class InputFieldCustom;
class ProgressArrow;

/// A message box with text fields, such as the one that renames a character.
class EditBoxHUD : public MsgBoxHUD {
public:
    static void Describe(engine::Type<EditBoxHUD>& type);

    /// Shows the box with no message and puts text i into field i; fields beyond the texts keep theirs.
    void Show(const std::vector<std::string>& texts, const ButtonDelegate& yes, const ButtonDelegate& no);
    /// "" for a field that is not there.
    std::string GetEditText(int index) const;

private:
    std::vector<Ref<InputFieldCustom>> m_EditFields;
};

/// A button that never shows a hover highlight, and keeps its pressed look through the next change of state.
class FreezeStateButton : public engine::Button {
public:
    static void Describe(engine::Type<FreezeStateButton>& type);

    /// The next change of state shows again.
    void UnlockState();

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    engine::SelectionState lastState = engine::SelectionState::Normal;
};

/// A toggle of the same family as `FreezeStateButton`, with no behaviour of its own.
class FreezeStateToggle : public engine::Toggle {
public:
    static void Describe(engine::Type<FreezeStateToggle>& type);
};

/// The fuel gauge of the player's vehicle, with a lamp that blinks when the tank runs low and stays on when it is
/// nearly empty.
class FuelArrowHUD : public engine::Component {
public:
    static constexpr float EmptyFraction = 0.05f;
    static constexpr float LowFraction = 0.2f;

    static void Describe(engine::Type<FuelArrowHUD>& type);

private:
    void OnEnable() override;
    void Update() override;

    Ref<ProgressArrow> _arrow;
    Ref<SceneObject> _lamp;
    float _updateTime = 0;
};

/// Moves one element on phones whose screen has no cut-out at the top or bottom.
class InputScalerPhone : public engine::Component {
public:
    static void Describe(engine::Type<InputScalerPhone>& type);

private:
    void OnCreate() override;

    Ref<engine::RectTransform> _inputRect;
    float _offsetY = 0;
    float _offsetX = 0;
};

/// A marker that a layout may carry; nothing looks for it.
class CloseWithPopupCheck : public engine::Component {
public:
    static void Describe(engine::Type<CloseWithPopupCheck>& type);
};

} // namespace Zelk
