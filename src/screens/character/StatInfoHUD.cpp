#include "screens/character/StatInfoHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"

namespace Zelk {

void StatInfoHUD::Describe(engine::Type<StatInfoHUD>& type)
{
    type.Field("_text", &StatInfoHUD::_text).Operation("Hide", &StatInfoHUD::Hide);
}

std::string StatInfoHUD::Compose(const std::string& text, const std::string& value)
{
    if (value.empty())
        return text;
    return text + "\n\n<b>" + value + "</b>";
}

void StatInfoHUD::Show(const Vector3& position, float offsetX, float offsetY, const std::string& text,
                       const std::string& value)
{
    if (_text)
        _text->SetText(Compose(text, value));
    _position = position;
    _offset = {offsetX, offsetY};
    // The box starts hidden, so it reaches its object without waiting for its own creation. A box that is shown
    // already follows the row that asks now, as the gamepad's selection moves on without leaving a row.
    if (GetSceneObject().ActiveSelf())
        MoveToPlace();
    else
        GetSceneObject().SetActive(true);
}

void StatInfoHUD::Hide()
{
    GetSceneObject().SetActive(false);
}

void StatInfoHUD::OnEnable()
{
    MoveToPlace();
}

void StatInfoHUD::OnDisable()
{
    Hide();
}

void StatInfoHUD::MoveToPlace()
{
    GetTransform().SetPosition({_position.x + _offset.x, _position.y + _offset.y, _position.z});
}

} // namespace Zelk
