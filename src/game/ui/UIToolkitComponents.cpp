/*
 * Holds small UI behaviours that work independently of each other on their own object or on the
 * objects set in their fields. Some act by themselves from callbacks such as `Start` and `Update`;
 * others wait until a registered operation is called. Most treat a missing component or reference
 * as nothing to do.
 */
#include "game/ui/UIToolkitComponents.h"

#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/LocalizedText.h"
#include "foundation/utils/Extensions.h"

#include <array>

namespace Zelk {

namespace {

constexpr std::string_view ThreeDots = "...";
/// The hidden dots are drawn black, so that the text keeps its width.
constexpr std::array<std::string_view, 3> DotVariants{".<color=#000000>..</color>", "..<color=#000000>.</color>",
                                                      "..."};

// Accepts null, so the result of a component lookup can be passed without a check.
void NudgeSpacing(engine::LineLayout* layout)
{
    if (layout)
        layout->SetSpacing(layout->Spacing() + LayoutRebuildProxy::SpacingNudge);
}

} // namespace

void LoadingDots::Describe(engine::Type<LoadingDots>& type)
{
    type.Field("_text", &LoadingDots::_text);
}

std::string LoadingDots::Dotted(std::string text, int frame)
{
    const std::size_t at = text.find(ThreeDots);
    // Only the first "..." is replaced, and a text without one comes back unchanged. Frames 0 to
    // 29 give one visible dot, 30 to 59 two, 60 to 89 three, and frame 90 starts again with one.
    if (at != std::string::npos)
        text.replace(at, ThreeDots.size(), DotVariants[static_cast<std::size_t>((frame / FramesPerDot) % 3)]);
    return text;
}

void LoadingDots::Start()
{
    _uiText = GetComponent<engine::Label>();
}

void LoadingDots::Update()
{
    // The count stands still while the label is inactive, so the cycle goes on from where it
    // stopped.
    if (!_uiText || !_uiText->IsActiveAndEnabled())
        return;
    ++index;
    // The text written last frame may have its dots split by a color tag, and `Dotted` would find
    // no "..." in it. The localized text is therefore refreshed before the dots are replaced.
    if (_text)
        _text->UpdateText();
    _uiText->SetText(Dotted(_uiText->Text(), index));
}

void ProgressArrow::Describe(engine::Type<ProgressArrow>& type)
{
    type.Field("_startAngle", &ProgressArrow::_startAngle)
        .Field("_finishAngle", &ProgressArrow::_finishAngle)
        .Operation("SetProgress", &ProgressArrow::SetProgress);
}

void ProgressArrow::SetProgress(float value)
{
    engine::Transform& transform = GetTransform();
    // Only z is replaced, so a tilt of the object about x or y survives. From 90 to -90, a
    // progress of 0.75 gives -45.
    Vector3 angles = transform.LocalEulerAngles();
    angles.z = _startAngle + (_finishAngle - _startAngle) * value;
    transform.SetLocalEulerAngles(angles);
}

void RestScrollPosOnEnable::Describe(engine::Type<RestScrollPosOnEnable>& type)
{
    type.Field("Value", &RestScrollPosOnEnable::Value)
        .Field("updateMode", &RestScrollPosOnEnable::updateMode)
        .Operation("Invalidate", &RestScrollPosOnEnable::Invalidate);
}

void RestScrollPosOnEnable::Invalidate()
{
    const Ref<engine::ScrollView> view = GetComponent<engine::ScrollView>();
    if (!view)
        return;
    // The horizontal position goes to 0 and the vertical one to `Value`. The bar is then given the
    // same value, so that view and handle agree.
    view->SetNormalizedPosition({0, Value});
    if (const Ref<engine::Scrollbar>& bar = view->VerticalScrollbar())
        bar->SetValue(Value);
}

// Either this or `Start` resets the position, as `updateMode` chooses; the other does nothing.
// `Invalidate` itself works in both modes.
void RestScrollPosOnEnable::OnEnable()
{
    if (updateMode == UpdateMode::UpdateOnEnable)
        Invalidate();
}

void RestScrollPosOnEnable::Start()
{
    if (updateMode == UpdateMode::UpdateOnStart)
        Invalidate();
}

void LayoutRebuildProxy::Describe(engine::Type<LayoutRebuildProxy>& type)
{
    type.Field("_layouts", &LayoutRebuildProxy::_layouts)
        .Operation("RebuildLayouts", &LayoutRebuildProxy::RebuildLayouts)
        .Operation("UpdateChildLayouts", &LayoutRebuildProxy::UpdateChildLayouts);
}

void LayoutRebuildProxy::RebuildLayouts()
{
    for (const Ref<engine::RectTransform>& rect : _layouts) {
        // Empty entries in the list are passed over, and the remaining rectangles are still
        // rebuilt.
        if (!rect)
            continue;
        engine::Layout::Rebuild(*rect);
        // Follows the rebuild. A rectangle with neither a column nor a row layout gets the rebuild
        // alone.
        NudgeSpacing(rect->GetComponent<engine::ColumnLayout>().Get());
        NudgeSpacing(rect->GetComponent<engine::RowLayout>().Get());
    }
}

void LayoutRebuildProxy::UpdateChildLayouts()
{
    for (const Ref<engine::RectTransform>& rect : GetSceneObject().GetComponentsInChildren<engine::RectTransform>())
        engine::Layout::Rebuild(*rect);
}

void ScaleToRect::Describe(engine::Type<ScaleToRect>& type)
{
    type.Field("_rect", &ScaleToRect::_rect).Operation("Invalidate", &ScaleToRect::Invalidate);
}

void ScaleToRect::Invalidate()
{
    if (!_rect)
        return;
    // Grows from a default rectangle over each one found, inactive ones included, so hidden
    // content has its room reserved. Only the size of the union is used; its position is dropped.
    engine::Rect united;
    for (const Ref<engine::RectTransform>& rect :
         GetSceneObject().GetComponentsInChildren<engine::RectTransform>(engine::Search::IncludeInactive))
        united = ExtensionMethods::Expand(united, rect->GetRect());
    _rect->SetSize(united.Size());
}

void RectRemoveOutScreen::Describe(engine::Type<RectRemoveOutScreen>&) {}

void RectRemoveOutScreen::Update()
{
    const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    if (!rect || _removing)
        return;
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    // One corner on the screen is enough to keep the object. The corners are compared directly
    // with pixel sizes, so the canvas must use pixels as its world units.
    for (const Vector3& corner : rect->WorldCorners()) {
        if (screen.Contains({corner.x, corner.y}))
            return;
    }
    // Keeps later updates from scheduling the removal again during the delay. Nothing clears it,
    // so an object that comes back into view in that second is removed all the same.
    _removing = true;
    engine::Destroy(&GetSceneObject(), RemoveDelaySeconds);
}

void ImageEnabler::Describe(engine::Type<ImageEnabler>& type)
{
    type.Field("_panel", &ImageEnabler::_panel);
}

void ImageEnabler::OnPointerDown(engine::PointerEventData&)
{
    // Enables the image component only; whether its object is active is left alone.
    if (_panel)
        _panel->SetEnabled(true);
}

} // namespace Zelk
