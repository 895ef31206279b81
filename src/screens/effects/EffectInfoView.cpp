/*
 * Puts an icon's header in the title of an effect panel, and closes the panel when the stored
 * character changes while it is enabled. Closing only deactivates the object; the unselect action
 * runs from OnDisable, so it also runs when something else disables the panel.
 */
#include "screens/effects/EffectInfoView.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "screens/effects/EffectIconView.h"

namespace Zelk {

void EffectInfoView::Describe(engine::Type<EffectInfoView>& type)
{
    type.Field("_storage", &EffectInfoView::_storage)
        .Field("_title", &EffectInfoView::_title)
        .Field("_description", &EffectInfoView::_description)
        .Field("_line", &EffectInfoView::_line)
        .Operation("Close", &EffectInfoView::Close);
}

// The panel shows only what the icon itself shows: its name.
void EffectInfoView::SetEffect(const Ref<EffectIconView>& view)
{
    if (view && _title)
        _title->SetTextValues({view->GetHeader()});
}

void EffectInfoView::Close()
{
    GetSceneObject().SetActive(false);
}

void EffectInfoView::OnEnable()
{
    if (_storage)
        _characterSubscription = _storage->CharacterComponent.Subscribe(this, &EffectInfoView::OnCharacterChanged);
}

void EffectInfoView::OnDisable()
{
    _characterSubscription.Dispose();
    // The member is emptied before the call, so an action that closes the panel again finds
    // nothing left to run.
    if (const Action<> unselect = std::exchange(_unselectAction, nullptr))
        unselect();
}

void EffectInfoView::OnCharacterChanged(const Ref<CharacterComponent>&)
{
    Close();
}

} // namespace Zelk
