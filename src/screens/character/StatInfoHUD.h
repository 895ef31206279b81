#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The tooltip box of the character screens: a text and, when there is one, a value in bold below it.
class StatInfoHUD : public engine::Component {
public:
    static void Describe(engine::Type<StatInfoHUD>& type);

    void Show(const Vector3& position, float offsetX, float offsetY, const std::string& text, const std::string& value);
    void Hide();
};

} // namespace Zelk
