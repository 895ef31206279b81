#include "hud/items/MsgBoxHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void MsgBoxHUD::Describe(engine::Type<MsgBoxHUD>&) {}

void MsgBoxHUD::Show(const std::string&, const ButtonDelegate&, const ButtonDelegate&)
{
    NotBuiltYet("MsgBoxHUD::Show");
}

} // namespace Zelk
