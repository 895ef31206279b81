#include "hud/items/MsgBoxHUD.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void MsgBoxHUD::Describe(engine::Type<MsgBoxHUD>& type)
{
    type.Operation("OnYes", &MsgBoxHUD::OnYes).Operation("OnNo", &MsgBoxHUD::OnNo);
}

void MsgBoxHUD::Show(const std::string&, const ButtonDelegate&, const ButtonDelegate&)
{
    NotBuiltYet("MsgBoxHUD::Show");
}

void MsgBoxHUD::OnYes()
{
    NotBuiltYet("MsgBoxHUD::OnYes");
}

void MsgBoxHUD::OnNo()
{
    NotBuiltYet("MsgBoxHUD::OnNo");
}

} // namespace Zelk
