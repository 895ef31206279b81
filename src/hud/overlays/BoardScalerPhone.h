#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class RectTransform;
}

namespace Zelk {

/// On a phone without a notch the board and its neighbours would sit on the screen's very edge, so they move up.
class BoardScalerPhone : public engine::Component {
public:
    static void Describe(engine::Type<BoardScalerPhone>& type);

private:
    void OnCreate() override;

    float _offsetY = 0;
    Ref<engine::RectTransform> _boardRect;
    Ref<engine::RectTransform> _skipTurnButtonRect;
    Ref<engine::RectTransform> _highlightToggleRect;
};

} // namespace Zelk
