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
    /// The world point that the bar hangs over; its owner moves it.
    void SetPosition(const Vector3& position) { _position = position; }

private:
    Vector3 _position;
};

} // namespace Zelk
