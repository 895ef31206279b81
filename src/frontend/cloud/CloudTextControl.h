#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <string>

namespace engine {
class Animator;
class InputField;
} // namespace engine

namespace Zelk {

/// A text field of the account forms that can look wrong ("error") or unfilled ("empty").
class CloudTextControl final : public engine::Component {
public:
    static void Describe(engine::Type<CloudTextControl>& type);

    std::string text() const;
    void Settext(const std::string& value);
    /// Missing, empty or only white space.
    bool IsEmpty() const;
    void SetTextError(bool isError);
    void HandleTextChange(const std::string& val);

private:
    void OnEnable() override;
    /// What was typed, a password among it, is not kept once the field has gone.
    void OnDisable() override;

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Animator> _animator;
};

} // namespace Zelk
