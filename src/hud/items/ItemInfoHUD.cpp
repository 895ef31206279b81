/*
 * Fills and places a popup beside an anchor cell, and decides whether it is on screen. ShowInfo
 * sets the texts, works out pivot and position, stores the position and then switches the object
 * on; OnEnable applies the stored position whenever the object wakes. Visibility comes from three
 * flags that meet in IsVisible, and UpdateVisible carries the result to the scene object. A timed
 * show adds a routine that hides the popup later, and disabling the object stops that routine.
 */
#include "hud/items/ItemInfoHUD.h"

#include "engine/core/Format.h"
#include "engine/core/Scalar.h"
#include "engine/core/Screen.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"

namespace Zelk {

namespace {

constexpr float NarrowWidth = 450;
constexpr float WideWidth = 575;
constexpr float NarrowTextWidth = 370;
constexpr float WideTextWidth = 500;
constexpr Vector2 HangingPivot{1, 1};
constexpr Vector2 StandingPivot{1, 0};
constexpr Vector2 TimedPivot{0, 1};

} // namespace

void ItemInfoHUD::Describe(engine::Type<ItemInfoHUD>& type)
{
    type.Field("_caption", &ItemInfoHUD::_caption)
        .Field("_text", &ItemInfoHUD::_text)
        .Field("_weight", &ItemInfoHUD::_weight)
        .Field("_rect", &ItemInfoHUD::_rect)
        .Field("_weightRectTransform", &ItemInfoHUD::_weightRectTransform)
        .Operation("Show", &ItemInfoHUD::Show)
        .Operation("Hide", &ItemInfoHUD::Hide);
}

void ItemInfoHUD::OnCreate()
{
    // References that are already set are kept; only the empty ones are looked up here.
    if (!_weightRectTransform && _weight)
        _weightRectTransform = &engine::RectTransform::Of(_weight->GetSceneObject());
    if (!_rect)
        _rect = GetComponent<engine::RectTransform>();
}

void ItemInfoHUD::OnEnable()
{
    // ShowInfo moves the transform only while the object is active, so a position chosen while it
    // was hidden reaches the transform here.
    GetTransform().SetPosition(_position);
}

void ItemInfoHUD::OnDisable()
{
    StopTimedHide();
}

void ItemInfoHUD::ShowInfo(const engine::Component& anchor, const std::string& caption, const std::string& text,
                           int weight, int totalWeight, int offsetX, int offsetY, float duration)
{
    if (_caption)
        _caption->SetText(caption);
    if (_text)
        _text->SetText(text);
    if (_weight) {
        // A single weight is printed when the unit and the total agree, as for a stack of one;
        // otherwise the second text takes both, unit first.
        _weight->SetText(
            weight == totalWeight
                ? engine::Text::Format(Localization::Localize("playerinfo.itemweight"), Game::GramsToKg(weight))
                : engine::Text::Format(Localization::Localize("playerinfo.itemweight2"), Game::GramsToKg(weight),
                                       Game::GramsToKg(totalWeight)));
    }

    const Vector3 anchorPosition = anchor.GetTransform().Position();
    Vector3 position{anchorPosition.x + static_cast<float>(offsetX), anchorPosition.y, anchorPosition.z};
    const int halfScreen = engine::Screen::Height() / 2;
    // The popup grows towards the middle of the screen. With a height of 1080, an anchor at y 700
    // is above 540, so the popup hangs down from its top edge. An anchor at y 300 with a cell 80
    // high and offsetY 10 puts the popup's bottom edge at 300 + 10 - 80 = 230, and it grows
    // upwards.
    if (position.y > static_cast<float>(halfScreen)) {
        if (_rect)
            _rect->SetPivot(HangingPivot);
        position.y += static_cast<float>(offsetY);
    } else {
        if (_rect)
            _rect->SetPivot(StandingPivot);
        position.y += static_cast<float>(offsetY) - engine::RectTransform::Of(anchor.GetSceneObject()).Height();
    }
    // A timed popup opens to the right of its anchor anyway.
    if (engine::Approximately(duration, 0.0f))
        KeepOnScreen(anchor, position, offsetX);
    // Must be stored before UpdateVisible, which may enable the object and so run OnEnable, where
    // this value is read.
    _position = position;
    if (GetSceneObject().ActiveSelf())
        GetTransform().SetPosition(_position);

    _show = true;
    UpdateVisible();
    _alwaysShow = !engine::Approximately(duration, 0.0f);
    if (!_alwaysShow)
        return;
    // Restarting: the old countdown must not hide the new popup. The object goes off before the
    // new routine starts, because OnDisable stops whatever routine the handle holds.
    if (_hideRoutine.IsRunning()) {
        StopTimedHide();
        GetSceneObject().SetActive(false);
    }
    GetSceneObject().SetActive(true);
    _hideRoutine = StartRoutine(HideLater(duration));
    if (_rect)
        _rect->SetPivot(TimedPivot);
}

void ItemInfoHUD::KeepOnScreen(const engine::Component& anchor, Vector3& position, int offsetX)
{
    if (!_rect)
        return;
    // The popup opens to the left of its cell. Beside a list along the screen's left edge that would put it off the
    // screen, so there it opens to the cell's right, as far from the cell's edge as it would have been.
    const float width = _rect->Width() * GetTransform().WorldScale().x;
    // With its pivot on the right edge, the popup reaches from position.x - width to position.x.
    if (position.x - width >= 0)
        return;
    const float cellRight = engine::RectTransform::Of(anchor.GetSceneObject()).WorldCorners()[2].x;
    const float flipped = cellRight - static_cast<float>(offsetX);
    // If the right side has no room either, the left placement stays. For example, a cell edge at
    // 300 with offsetX -10 gives 310, and a popup 450 wide then ends at 760, which fits a screen
    // 1920 wide.
    if (flipped + width > static_cast<float>(engine::Screen::Width()))
        return;
    // Only the horizontal pivot flips; the hanging or standing choice made in ShowInfo is kept.
    _rect->SetPivot({0, _rect->Pivot().y});
    position.x = flipped;
}

Routine ItemInfoHUD::HideLater(float seconds)
{
    co_await engine::Seconds(seconds);
    _alwaysShow = false;
    GetSceneObject().SetActive(false);
}

void ItemInfoHUD::StopTimedHide()
{
    _hideRoutine.Stop();
    _hideRoutine = {};
}

void ItemInfoHUD::Show()
{
    _show = true;
    UpdateVisible();
}

void ItemInfoHUD::Hide()
{
    _show = false;
    UpdateVisible();
}

void ItemInfoHUD::CanShow(bool canShow)
{
    // An unchanged value leaves the object's active state untouched.
    if (canShow == _canShow)
        return;
    _canShow = canShow;
    UpdateVisible();
}

void ItemInfoHUD::UpdateVisible()
{
    GetSceneObject().SetActive(IsVisible());
}

bool ItemInfoHUD::IsVisible() const
{
    // Hide beats everything, since _show is required. A running timed show only stands in for
    // _canShow, so it stays up when CanShow(false) arrives.
    return _show && (_canShow || _alwaysShow);
}

void ItemInfoHUD::ChangeWidth(bool narrow)
{
    // Looked up on first use and kept. The text stays narrower than the popup in both modes: 450 -
    // 370 = 80 and 575 - 500 = 75 are left for the margins.
    if (!_textRectTransform && _text)
        _textRectTransform = &engine::RectTransform::Of(_text->GetSceneObject());
    if (_rect)
        _rect->SetSize(engine::Horizontal, narrow ? NarrowWidth : WideWidth);
    if (_textRectTransform)
        _textRectTransform->SetSize(engine::Horizontal, narrow ? NarrowTextWidth : WideTextWidth);
}

} // namespace Zelk
