#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

namespace Zelk {

/// The tooltip box of the character screens: a text and, when there is one, a value in bold below it.
class StatInfoHUD : public engine::Component {
public:
    static void Describe(engine::Type<StatInfoHUD>& type);

    /// Shows the box at the world position moved by the offset.
    void Show(const Vector3& position, float offsetX, float offsetY, const std::string& text, const std::string& value);
    void Hide();

    /// What the box says; the value follows the text after a blank line.
    static std::string Compose(const std::string& text, const std::string& value);

    Ref<engine::Label> _text;

private:
    void OnEnable() override;
    void OnDisable() override;
    void MoveToPlace();

    Vector3 _position{0};
    Vector2 _offset{0};
};

} // namespace Zelk
