/*
 * Shows a question box that keeps a yes and a no handler; an answer hides the box first and then
 * runs its handler, so a handler may call Show for a follow-up question.
 */
#include "hud/items/MsgBoxHUD.h"

#include "engine/core/Type.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"

namespace Zelk {

void MsgBoxHUD::Describe(engine::Type<MsgBoxHUD>& type)
{
    type.Field("m_Text", &MsgBoxHUD::m_Text)
        .Field("_exitToggle", &MsgBoxHUD::_exitToggle)
        .Operation("OnYes", &MsgBoxHUD::OnYes)
        .Operation("OnNo", &MsgBoxHUD::OnNo)
        .Operation("Hide", &MsgBoxHUD::Hide);
}

void MsgBoxHUD::Show(const std::string& text, const ButtonDelegate& yes, const ButtonDelegate& no)
{
    if (m_Text)
        m_Text->SetText(text);
    // Hide leaves both handlers set, so passing an empty action here is what clears the one
    // before.
    OnYesHandler = yes;
    OnNoHandler = no;
    GetSceneObject().SetActive(true);
}

void MsgBoxHUD::OnYes()
{
    // The handler may ask again at once; what it set up then must survive this hide.
    const ButtonDelegate handler = OnYesHandler;
    Hide();
    if (handler)
        handler();
}

void MsgBoxHUD::OnNo()
{
    const ButtonDelegate handler = OnNoHandler;
    // Set without notifying, so that turning the toggle off does not run its listeners.
    if (_exitToggle)
        _exitToggle->SetIsOnWithoutNotify(false);
    Hide();
    if (handler)
        handler();
}

void MsgBoxHUD::Hide()
{
    GetSceneObject().SetActive(false);
}

bool MsgBoxHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

} // namespace Zelk
