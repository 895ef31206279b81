#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <optional>
#include <string>

namespace engine {
class InputField;
class Label;
} // namespace engine

namespace Zelk {

class ConsoleCommand;

/// The console's view: it reads the keys of the console each frame, and closes the console when the HUD's debug
/// canvas is gone.
class ConsoleScript final : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleScript>& type);

    const Ref<engine::InputField>& Input() const { return _input; }
    const Ref<engine::Label>& LogLabel() const { return _text; }

    /// Bound to the input line's changes and to the end of its editing.
    void TextChanged();
    void OnEndEdit() {}
    /// Bound to the view's close button.
    void Close();

    static std::optional<std::string> Test(const ConsoleCommand& command);

private:
    void Start() override;
    void Update() override;

    Ref<engine::InputField> _input;
    Ref<engine::Label> _text;
};

/// On a hidden control of the HUD: the fifth press in a row reveals the console's button.
class ConsoleActivation final : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleActivation>& type);

    void ActivateToggle();
    int Index() const { return _index; }

private:
    void OnDisable() override { _index = 0; }

    static constexpr int PressesBeforeReveal = 4;
    int _index = 0;
};

} // namespace Zelk
