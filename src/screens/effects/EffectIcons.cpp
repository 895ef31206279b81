/*
 * Holds what the icon holders have in common, and the view that they drive. A holder's `Enable`
 * and `Disable` switch the view's object and then raise `OnActiveChanged` if the state changed.
 * `Free` ends the binding and hands the view back. The view writes texts to whichever labels it
 * has and passes the opening and closing of its hint to the handlers that a holder has set.
 */
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/text/LocalizationBindings.h"
#include "hud/uikit/LocText.h"
#include "screens/effects/EffectIconHolder.h"
#include "screens/effects/EffectIconView.h"

namespace Zelk {

namespace {

/// A lone icon is drawn this much larger, with its name under it.
constexpr float ScaledIcon = 1.2f;

void ShowIn(const Ref<LocText>& label, const std::string& text)
{
    if (label)
        label->SetTextValues({text});
}

} // namespace

void EffectIconHolder::SetActive(bool active)
{
    const bool shown = active && _visible;
    // The new state is stored before the event, so listeners that ask `Active` already read it.
    // Setting the same state again raises nothing.
    if (std::exchange(_active, shown) != shown)
        OnActiveChanged.Raise();
}

void EffectIconHolder::SetSprite(const Shared<engine::Sprite>& sprite)
{
    if (_view)
        _view->SetSprite(sprite);
}

void EffectIconHolder::Enable()
{
    // The object is switched before `SetActive` raises the event. Without a sprite `_visible` is
    // false, and `Enable` hides the icon instead.
    if (_view)
        _view->GetSceneObject().SetActive(_visible);
    SetActive(_visible);
}

void EffectIconHolder::Disable()
{
    if (_view) {
        // Closing the hint first lets its `HintHide` handler run while the icon is still on.
        _view->HideHint();
        _view->GetSceneObject().SetActive(false);
    }
    SetActive(false);
}

Ref<EffectIconView> EffectIconHolder::Free()
{
    // The order matters: `Disable` needs the view and the hint handlers, `OnFree` may clear those
    // handlers, and only then is the view given up. A second call returns null.
    Disable();
    OnFree();
    return std::exchange(_view, nullptr);
}

void EffectIconHolder::SetScaled(bool scaled)
{
    if (!_view)
        return;
    _view->GetSceneObject().GetTransform().SetLocalScale(Vector3(scaled ? ScaledIcon : 1.0f));
    // The caption is the stored header, so the header has to be set before the icon is enlarged.
    _view->SetText(scaled ? _view->GetHeader() : "");
}

void EffectIconView::Describe(engine::Type<EffectIconView>& type)
{
    type.Field("_image", &EffectIconView::_image)
        .Field("_text", &EffectIconView::_text)
        .Field("_header", &EffectIconView::_header)
        .Field("_description", &EffectIconView::_description)
        .Field("_modifications", &EffectIconView::_modifications)
        .Field("_modsSepar", &EffectIconView::_modsSepar)
        .Field("_hint", &EffectIconView::_hint)
        .Field("_hintControl", &EffectIconView::_hintControl)
        .Operation("HandleHint", &EffectIconView::HandleHint);
}

void EffectIconView::SetSprite(const Shared<engine::Sprite>& sprite)
{
    if (_image)
        _image->SetSprite(sprite);
}

void EffectIconView::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void EffectIconView::SetHeader(const std::string& text)
{
    // Kept even when there is no header label, since `SetScaled` uses it as the caption.
    _headerText = text;
    ShowIn(_header, text);
}

std::string EffectIconView::ModificationLines(const Modifiers& modifiers)
{
    std::string lines;
    for (int kind = 0; kind < Modifiers::ModifierTypesCount; ++kind) {
        const int sum = modifiers[kind];
        if (sum == 0)
            continue;
        const auto type = static_cast<ModifyType>(kind);
        lines += Localization::Localize(LocalizationBindings::GetModifierKey(type)) + ": ";
        // Only the plus has to be added, as `to_string` writes the minus itself: 5 gives "+5" and
        // -2 gives "-2". Every line ends with a line break, the last one too.
        lines += (sum > 0 ? "+" : "") + std::to_string(sum) + "\n";
    }
    return lines;
}

// The separator stays hidden: the header above already parts the lines from the description.
void EffectIconView::SetModifications(const Modifiers& modifiers)
{
    ShowIn(_modifications, ModificationLines(modifiers));
    if (_modsSepar)
        _modsSepar->SetActive(false);
}

void EffectIconView::SetDescription(const std::string& text)
{
    ShowIn(_description, text);
}

void EffectIconView::HandleHint(bool visible)
{
    // Makes repeated calls harmless: `HideHint` can come from both `Disable` and `OnDisable`, yet
    // `HintHide` runs once per opening.
    if (_hintShown == visible)
        return;
    _hintShown = visible;
    // Updated without notification, so that the control does not call back into this method.
    if (_hintControl)
        _hintControl->SetIsOnWithoutNotify(visible);
    if (_hint)
        _hint->SetActive(visible);
    const Action<>& handler = visible ? HintShow : HintHide;
    if (handler)
        handler();
}

void EffectIconView::HideHint()
{
    HandleHint(false);
}

void EffectIconView::OnDisable()
{
    // A view switched off from elsewhere also closes its hint, so `_hintShown` is false when it
    // comes back on.
    HideHint();
}

} // namespace Zelk
