/*
 * Fills a picture and a name label, either through the two setters or, each time the panel is
 * enabled without the assigned flag, by copying them from the current dialog.
 */
#include "screens/panels/NPCCharacterPanel.h"

#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/utils/Extensions.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

void NPCCharacterPanel::Describe(engine::Type<NPCCharacterPanel>& type)
{
    type.Field("_avaImage", &NPCCharacterPanel::_avaImage)
        .Field("_avaName", &NPCCharacterPanel::_avaName)
        .Field("_shouldUseAssigned", &NPCCharacterPanel::_shouldUseAssigned);
}

void NPCCharacterPanel::SetNPCSprite(const Shared<engine::Sprite>& sprite)
{
    if (!_avaImage)
        return;
    ExtensionMethods::SetSprite(*_avaImage, sprite);
    // A null sprite switches the image off, so no picture of an earlier partner stays visible.
    _avaImage->SetEnabled(sprite != nullptr);
}

void NPCCharacterPanel::SetNPCName(const std::string& name)
{
    if (_avaName)
        _avaName->SetText(name);
}

void NPCCharacterPanel::OnEnable()
{
    // The flag must be set before enabling, or the dialog's values replace the given ones.
    if (_shouldUseAssigned)
        return;
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    const Ref<DialogHUD> dialog = hud ? hud->Dialog() : nullptr;
    if (!dialog)
        return;
    SetNPCSprite(dialog->GetAvatarSprite());
    SetNPCName(dialog->GetDialogName());
    if (_avaName)
        _avaName->SetAlpha(dialog->GetDisplayNameAlpha());
}

} // namespace Zelk
