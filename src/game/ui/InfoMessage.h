#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

namespace engine {
class Label;
}

namespace Zelk {

/// A box with one message and one button.
class InfoMessage : public engine::Component {
public:
    NESTED_NAMED_ENUM(MessageType, Info, Warn);

    static void Describe(engine::Type<InfoMessage>& type);

    /// The box has one label: the title is taken and not shown. `onButton` may be empty.
    void Show(MessageType type, const std::string& title, const std::string& desc, const Action<>& onButton);
    /// The button: hides the box and calls what `Show` was given, which stays for the next press.
    void OnOk();

private:
    Ref<engine::Label> _desc;
    Action<> _onButton;
    AudioClipRef _soundInfo;
    AudioClipRef _soundWarn;
    AudioClipRef _soundClose;
};

} // namespace Zelk
