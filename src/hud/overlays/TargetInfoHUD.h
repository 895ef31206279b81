#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The floating bar over a target: its hit points, the player's chance to hit it and its level advantage.
/// The HUD's pool owns it; a target holds it from a request to its release.
class TargetInfoHUD : public engine::Component {
public:
    NESTED_NAMED_ENUM(Mode, None, HPBar, CharacterHP, ObjectHP);

    void Init(Mode mode, int maxHP, int power, const engine::Color& barColor);
    /// Back to `None`, forgetting what it showed.
    void Free();
    void SetHP(int hp);
    /// 0 or less shows that there is no chance.
    void SetCTH(int cth);
    void SetBarColor(const engine::Color& barColor);
    /// The world point that the bar hangs over; its owner moves it.
    void SetPosition(const Vector3& position) { _position = position; }

    Mode GetMode() const { return _mode; }
    int MaxHP() const { return _maxHP; }
    int Power() const { return _power; }
    int HP() const { return _hp; }
    int CTH() const { return _cth; }
    const engine::Color& BarColor() const { return _barColor; }
    const Vector3& Position() const { return _position; }
    /// Counts the changes of what it shows, so that a view redraws only when it moved on.
    int Version() const { return _version; }

private:
    Mode _mode = Mode::None;
    int _maxHP = 0;
    int _power = 0;
    int _hp = 0;
    int _cth = 0;
    engine::Color _barColor;
    Vector3 _position{0};
    int _version = 0;
};

} // namespace Zelk
