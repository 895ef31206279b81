#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

#include <string>

namespace engine {
class Label;
}

namespace Zelk {

class EditBoxHUD;
class StatInfoHUD;

/// The name of the character that the team screens show, with a tooltip of name and biography; the player may edit
/// both of the player's own.
class AvaNameHUD final : public engine::Component,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<AvaNameHUD>& type);

    static std::string CharacterName();
    static std::string CharacterBiography();
    /// Name in bold, then the biography, dimmed.
    static std::string InfoText(const std::string& name, const std::string& biography);

    void ShowInfo();
    void ShowEditBox(const Ref<EditBoxHUD>& msgbox);

private:
    void Update() override;
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void OnEditConfirmed();

    Ref<StatInfoHUD> _info;
    Ref<engine::Label> _text;
    Ref<EditBoxHUD> _editBox;
};

} // namespace Zelk
