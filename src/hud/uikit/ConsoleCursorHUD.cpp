/*
 * Switches between two cursor objects and places the current one over a world point. `SetMode`
 * picks the object through `isAttack`, and `ShowCursor` uses that choice to decide which one to
 * move.
 */
#include "hud/uikit/ConsoleCursorHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/uikit/HUDUtils.h"

namespace Zelk {

void ConsoleCursorHUD::Describe(engine::Type<ConsoleCursorHUD>& type)
{
    type.Field("cursorPointer", &ConsoleCursorHUD::cursorPointer)
        .Field("cursorAttack", &ConsoleCursorHUD::cursorAttack)
        .Field("isAttack", &ConsoleCursorHUD::isAttack)
        .Operation("Hide", &ConsoleCursorHUD::Hide);
}

void ConsoleCursorHUD::Start()
{
    // With the default `isAttack` of true this counts as a change, so both objects get their
    // active state; from false, `SetMode` would return early and leave them as they were.
    SetMode(engine::ToInt(PlayerHUD::ActionCursorMode::CapturePoint));
}

void ConsoleCursorHUD::SetMode(int mode)
{
    const bool attack = mode != engine::ToInt(PlayerHUD::ActionCursorMode::Normal) &&
                        mode != engine::ToInt(PlayerHUD::ActionCursorMode::CapturePoint);
    if (attack == isAttack)
        return;
    isAttack = attack;
    if (cursorPointer)
        cursorPointer->SetActive(!attack);
    if (cursorAttack)
        cursorAttack->SetActive(attack);
}

void ConsoleCursorHUD::ShowCursor(const Vector3& worldPosition)
{
    if (!GetSceneObject().ActiveInHierarchy())
        GetSceneObject().SetActive(true);
    const Ref<SceneObject>& shown = isAttack ? cursorAttack : cursorPointer;
    engine::Canvas* canvas = engine::Canvas::RootOf(GetSceneObject());
    if (!shown || !canvas)
        return;
    // Only the current object moves; after a change of mode the other one keeps its old place
    // until the next call.
    if (const Ref<engine::RectTransform> rect = shown->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(HUDUtils::WorldPointOnHUD(*canvas, worldPosition, nullptr));
}

void ConsoleCursorHUD::Hide()
{
    GetSceneObject().SetActive(false);
}

} // namespace Zelk
