#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace engine {
class Button;
class Toggle;
} // namespace engine

namespace Zelk {

/// The gamepad's cursor over the craft page's recipe list: the chosen recipe's name is lit, the others dimmed, and
/// the list scrolls to it. The right stick steps up and down the list and picks the recipe it comes to.
class ConsoleToggleSelector : public engine::Component {
public:
    /// How far the stick is pushed before it counts as one step.
    static constexpr float StickStep = 0.5f;

    static const Color Selected;
    static const Color Deselected;

    static void Describe(engine::Type<ConsoleToggleSelector>& type);

    /// Gathers the recipe toggles below anew, recolours them and scrolls to the chosen one.
    void InvalidateSelection();
    /// Scrolls the list so that toggle `index` comes into view.
    void Select(int index);
    void AddButon(const Ref<engine::Toggle>& toggle);
    void Clear();

    int SelectedIndex() const { return _selectedIdx; }
    const std::vector<Ref<engine::Toggle>>& Buttons() const { return _buttons; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void GatherButtons();
    /// -1 up the list, 1 down, 0 when the stick made no step in this frame.
    int StickStepThisFrame();
    /// Where a step starts: the recipe that is switched on, however it was chosen, else the lit one.
    int StepOrigin() const;

    std::vector<Ref<engine::Toggle>> _buttons;
    int _selectedIdx = 0;
    float _lastStick = 0;
};

/// Switches on one toggle of its list when it starts.
class ConsoleToggleSelector2 : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleToggleSelector2>& type);

    void InvalidateSelection();

protected:
    void Start() override;

private:
    std::vector<Ref<engine::Toggle>> mButtons;
    int selectedIdx = 0;
};

/// Focuses one button of its list when it starts.
class ConsoleButtonSelector : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleButtonSelector>& type);

    void InvalidateSelection();

protected:
    void Start() override;

private:
    std::vector<Ref<engine::Button>> mButtons;
    int selectedIdx = 0;
};

} // namespace Zelk
