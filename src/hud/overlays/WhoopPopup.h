#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace Zelk {

class WhoopText;

/// The rise and fade of a floating text: it stays invisible for its wait, then shows fully for 1 / `Speed` seconds,
/// fades out over half that and rises by `Step` × `Speed` a second all the while.
class WhoopPopup {
public:
    /// The text lives `wait` seconds longer.
    void Init(WhoopText& text, float wait);
    void Reset();
    void Invalidate(WhoopText& text, float deltaTime);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    Vector2 Step() const { return _step; }
    void SetStep(Vector2 step) { _step = step; }

private:
    float _speed = 1;
    float _toAlpha = 1;
    float _wait = 0;
    Vector2 _step{0, 1};
    Color _color = Color::White;
};

} // namespace Zelk
