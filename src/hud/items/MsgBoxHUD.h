#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
class Toggle;
} // namespace engine

namespace Zelk {

/// A question with a yes and a no.
class MsgBoxHUD : public engine::Component {
public:
    using ButtonDelegate = Action<>;

    static void Describe(engine::Type<MsgBoxHUD>& type);

    /// Either action may be empty.
    void Show(const std::string& text, const ButtonDelegate& yes, const ButtonDelegate& no);
    /// The buttons: each calls its handler and hides the box.
    void OnYes();
    void OnNo();
    void Hide();
    bool IsShown() const;

private:
    Ref<engine::Label> m_Text;
    /// A "leave anyway" toggle that a no turns off again.
    Ref<engine::Toggle> _exitToggle;
    ButtonDelegate OnYesHandler;
    ButtonDelegate OnNoHandler;
};

} // namespace Zelk
