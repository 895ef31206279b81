#include "hud/overlays/TargetInfoHUD.h"

namespace Zelk {

void TargetInfoHUD::Init(Mode mode, int maxHP, int power, const engine::Color& barColor)
{
    _mode = mode;
    _maxHP = maxHP;
    _power = power;
    _barColor = barColor;
    _hp = maxHP;
    _cth = 0;
    ++_version;
}

void TargetInfoHUD::Free()
{
    _mode = Mode::None;
    _maxHP = 0;
    _power = 0;
    _hp = 0;
    _cth = 0;
    ++_version;
}

void TargetInfoHUD::SetHP(int hp)
{
    if (hp == _hp)
        return;
    _hp = hp;
    ++_version;
}

void TargetInfoHUD::SetCTH(int cth)
{
    if (cth == _cth)
        return;
    _cth = cth;
    ++_version;
}

void TargetInfoHUD::SetBarColor(const engine::Color& barColor)
{
    if (barColor == _barColor)
        return;
    _barColor = barColor;
    ++_version;
}

} // namespace Zelk
