/*
 * Splits the height of an item screen between the player's list and the ground list under it. The
 * toggle's handler calls Open or Close, which resize the upper list and, in the phone layouts,
 * move the ground list. Both work from the size and position recorded in OnCreate, so that must
 * run before either of them. While enabled, the base also listens to the ground list and opens the
 * split when an item is added there.
 */
#include "hud/items/GroundToggles.h"

#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "hud/items/BackpackHUD.h"

namespace Zelk {

// ----- Both toggles

template<class T>
void GroundToggleBase::DescribeCommon(engine::Type<T>& type)
{
    type.Field("_groundToggle", &T::_groundToggle)
        .Field("_checImage", &T::_checImage)
        .Field("_backpackGround", &T::_backpackGround)
        .Field("_backpack", &T::_backpack)
        .Field("_backpackRect", &T::_backpackRect)
        .Field("_ground", &T::_ground)
        .Field("_graundTabBg", &T::_graundTabBg)
        .Field("_heightCoeff", &T::_heightCoeff)
        .Field("_graundTabBgActiv", &T::_graundTabBgActiv)
        .Field("_graundTabBgNotActiv", &T::_graundTabBgNotActiv)
        .Operation("ActiveitGround", &T::ActiveitGround)
        .Operation("ChangeBgHeight", &T::ChangeBgHeight);
}

bool GroundToggleBase::IsOn() const
{
    // A missing toggle counts as off, so every added item then takes the opening path.
    return _groundToggle && _groundToggle->IsOn();
}

void GroundToggleBase::ShowCheckImage()
{
    // The image marks the closed state: it is enabled while the toggle is off.
    if (_checImage)
        _checImage->SetEnabled(!IsOn());
}

void GroundToggleBase::ActiveitGround()
{
    if (IsOn())
        Open();
    else
        Close();
    ShowCheckImage();
}

void GroundToggleBase::SetToggle(bool on)
{
    if (_groundToggle)
        _groundToggle->SetIsOn(on);
    // Refreshed here as well, so that the image is right even when setting the toggle does not run
    // its handler.
    ShowCheckImage();
}

void GroundToggleBase::OnEnable()
{
    // Subscribed on each enabling, because the handler drops its own subscription once the ground
    // has been opened.
    if (_backpackGround)
        _backpackGround->OnItemAdded.Add(this, &GroundToggleBase::OnBackpackItemAdded);
}

void GroundToggleBase::OnDisable()
{
    if (_backpackGround)
        _backpackGround->OnItemAdded.Remove(this, &GroundToggleBase::OnBackpackItemAdded);
    // The lists go back to their recorded layout before the toggle is cleared, so the next
    // enabling starts closed.
    Close();
    SetToggle(false);
}

void GroundToggleBase::OnBackpackItemAdded(const Ref<InventorySlot>&, const Ref<BackpackHUD>&)
{
    // The subscription survives this opening; it ends at the next item that arrives while the
    // toggle is on. If the player closes the ground before that, the next item opens it again.
    if (!IsOn()) {
        Open();
        SetToggle(true);
        return;
    }
    // Opened already: the player has seen the ground, and later items leave the list as the player arranged it.
    if (_backpackGround)
        _backpackGround->OnItemAdded.Remove(this, &GroundToggleBase::OnBackpackItemAdded);
}

void GroundToggleBase::ChangeBgHeight()
{
    if (!_graundTabBg)
        return;
    // Only the height changes; the width is read back and kept.
    _graundTabBg->SetSizeDelta({_graundTabBg->SizeDelta().x, IsOn() ? _graundTabBgActiv : _graundTabBgNotActiv});
}

void GroundToggleBase::SetDefaultSize(Vector2 size)
{
    _defaultSize = size;
}

// ----- GroundToggle

void GroundToggle::Describe(engine::Type<GroundToggle>& type)
{
    DescribeCommon(type);
    type.Field("isPhone", &GroundToggle::isPhone);
}

void GroundToggle::OnCreate()
{
    // Only the phone arrangement moves the ground list, so only there is its position needed.
    if (isPhone && _ground)
        _defaultGroundPos = _ground->AnchoredPosition();
    if (_backpackRect)
        SetDefaultSize(_backpackRect->SizeDelta());
}

void GroundToggle::Open()
{
    if (!_backpackRect)
        return;
    if (isPhone) {
        // The upper list loses exactly what the ground list rises by: with a size of 600 and a
        // ground height of 200, the list gets 400 and the ground moves up 200.
        const float h = _ground ? _ground->Height() : 0;
        _backpackRect->SetSizeDelta({_defaultSize.x, _defaultSize.y - h});
        if (_ground)
            _ground->SetAnchoredPosition({_defaultGroundPos.x, _defaultGroundPos.y + h});
    } else {
        // A size of 600 with the default coefficient 0.65 becomes 390. It is computed from the
        // recorded size, so opening again does not shrink it further.
        _backpackRect->SetSizeDelta({_defaultSize.x, _defaultSize.y * _heightCoeff});
    }
    if (_backpack)
        _backpack->InvalidateSizeBound();
}

void GroundToggle::Close()
{
    if (isPhone && _ground)
        _ground->SetAnchoredPosition(_defaultGroundPos);
    if (_backpackRect)
        _backpackRect->SetSizeDelta(_defaultSize);
}

void GroundToggle::ChangeBgHeight()
{
    if (isPhone)
        GroundToggleBase::ChangeBgHeight();
}

// ----- GroundTogglePhone

void GroundTogglePhone::Describe(engine::Type<GroundTogglePhone>& type)
{
    DescribeCommon(type);
    type.Field("_panelRect", &GroundTogglePhone::_panelRect);
}

void GroundTogglePhone::OnCreate()
{
    if (_backpackRect)
        SetDefaultSize(_backpackRect->SizeDelta());
    if (_ground)
        _defaultGroundPos = _ground->AnchoredPosition();
}

void GroundTogglePhone::Open()
{
    if (!_backpackRect)
        return;
    // Measured at the list's own size, so that opening twice (the toggle's handler runs again as it is set) leaves
    // the same split as opening once.
    const float defaultHeight = _backpackRect->Height() - (_backpackRect->SizeDelta().y - _defaultSize.y);
    // With a recorded size delta of -100, a height of 700 and a coefficient of 0.5, the shift is
    // 350 and the delta becomes -450. On a second opening the height is 350, and 350 - (-450 +
    // 100) gives 700 again, hence the same shift.
    const float shift = defaultHeight * _heightCoeff;
    _backpackRect->SetSizeDelta({_defaultSize.x, _defaultSize.y - shift});
    if (_ground)
        _ground->SetAnchoredPosition({_defaultGroundPos.x, _defaultGroundPos.y + shift});
    if (_backpack)
        _backpack->InvalidateSizeBound();
}

void GroundTogglePhone::Close()
{
    if (_backpackRect)
        _backpackRect->SetSizeDelta(_defaultSize);
    if (_ground)
        _ground->SetAnchoredPosition(_defaultGroundPos);
}

} // namespace Zelk
