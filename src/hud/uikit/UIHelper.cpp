/*
 * Decides whether the current touches belong to the HUD by testing scene objects against the layer
 * "UI". The query without arguments goes through the touches once a frame and keeps its answer;
 * each touch is tested by the objects the input module recorded for it, then by a raycast at its
 * position. The layer index, the frame's answer and the raycast buffer share one static cache,
 * which Reset puts back to its starting values.
 */
#include "hud/uikit/UIHelper.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "game/ui/StandaloneInputModuleEx.h"

namespace Zelk::UI::Utils {

namespace {

constexpr int LayerUnknown = -2;

struct PointerOverUICache {
    int uiLayer = LayerUnknown;
    // -1 marks that no frame has been answered yet.
    std::int64_t answeredFrame = -1;
    bool answer = false;
    std::vector<engine::RaycastResult> hits;
};

PointerOverUICache& OverUICache()
{
    static PointerOverUICache cache;
    return cache;
}

bool IsOnUILayer(const Ref<SceneObject>& object)
{
    PointerOverUICache& cache = OverUICache();
    // The layer is looked up by name on first need, and the index is then kept until Reset.
    if (cache.uiLayer == LayerUnknown)
        cache.uiLayer = engine::Layers::Find("UI");
    return object && object->Layer() == cache.uiLayer;
}

bool AnyTouchOverUI()
{
    const Ref<engine::UIInputModule> current = engine::EventSystem::CurrentInputModule();
    // With another input module, or none, the answer is false even while touches are down, as the
    // raycast is skipped too.
    const auto* module = dynamic_cast<const StandaloneInputModuleEx*>(current.Get());
    if (!module)
        return false;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // The recorded pointer needs no raycast, so it is tried first.
        if (UIHelper::IsPointerOverUI(module->GetLastPointer(touch.fingerId)) ||
            UIHelper::CheckObjectsUnderPoint(touch.position))
            return true;
    }
    return false;
}

} // namespace

bool UIHelper::IsPointerOverUI()
{
    PointerOverUICache& cache = OverUICache();
    const std::int64_t frame = engine::Time::FrameCount();
    if (cache.answeredFrame != frame) {
        cache.answeredFrame = frame;
        cache.answer = AnyTouchOverUI();
    }
    return cache.answer;
}

bool UIHelper::IsPointerOverUI(const engine::PointerEventData* eventData)
{
    if (!eventData)
        return false;
    return IsOnUILayer(eventData->pointerPress) || IsOnUILayer(eventData->pointerDrag) ||
           IsOnUILayer(eventData->pointerEnter);
}

bool UIHelper::CheckObjectsUnderPoint(Vector2 position)
{
    std::vector<engine::RaycastResult>& hits = OverUICache().hits;
    hits.clear();
    engine::EventSystem::RaycastAll(position, hits);
    for (const engine::RaycastResult& hit : hits) {
        if (IsOnUILayer(hit.object))
            return true;
    }
    hits.clear();
    return false;
}

void UIHelper::AddEventTriggerEntry(engine::EventTrigger& trigger, engine::EventKind kind,
                                    const engine::Action<const Ref<engine::EventData>&>& onEvent)
{
    trigger.On(kind).Add(onEvent);
}

void UIHelper::Reset()
{
    OverUICache() = {};
}

} // namespace Zelk::UI::Utils
