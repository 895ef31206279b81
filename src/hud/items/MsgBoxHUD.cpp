#include "hud/items/MsgBoxHUD.h"

#include "foundation/NotBuiltYet.h"

namespace Zelk {

void MsgBoxHUD::Show(const std::string&, const ButtonDelegate&, const ButtonDelegate&)
{
    NotBuiltYet("MsgBoxHUD::Show");
}

} // namespace Zelk
