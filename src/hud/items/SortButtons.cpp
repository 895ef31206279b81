/*
 * Keeps an on or off flag for each of two kinds of sort button and repaints the picture after
 * every change. A press flips the flag and a reset clears it; Paint only reads it, so the flag has
 * to change first. Without an image the flag still works.
 */
#include "hud/items/SortButtons.h"

#include "engine/core/Type.h"
#include "engine/ui/Image.h"

namespace Zelk {

void SortButton::Describe(engine::Type<SortButton>& type)
{
    type.Field("_image", &SortButton::_image)
        .Operation("WenPressed", &SortButton::WenPressed)
        .Operation("ResetToDefault", &SortButton::ResetToDefault);
}

void SortButton::Start()
{
    if (_image)
        _image->SetColor(Color::Black);
}

void SortButton::WenPressed()
{
    _isEnabled = !_isEnabled;
    Paint();
}

void SortButton::ResetToDefault()
{
    _isEnabled = false;
    Paint();
}

void SortButton::Paint() const
{
    if (_image)
        _image->SetColor(_isEnabled ? Color::White : Color::Black);
}

void SortButtonCraft::Describe(engine::Type<SortButtonCraft>& type)
{
    type.Field("_image", &SortButtonCraft::_image)
        .Operation("WhenPressed", &SortButtonCraft::WhenPressed)
        .Operation("ResetToDefault", &SortButtonCraft::ResetToDefault);
}

void SortButtonCraft::WhenPressed()
{
    _isActive = !_isActive;
    Paint();
}

void SortButtonCraft::ResetToDefault()
{
    _isActive = false;
    Paint();
}

// Touches only the alpha, full when active and half when not, so the picture keeps its own
// colours.
void SortButtonCraft::Paint() const
{
    if (_image)
        _image->SetAlpha(_isActive ? ACTIVE_ALPHA : DISABLED_ALPHA);
}

} // namespace Zelk
