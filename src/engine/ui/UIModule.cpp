/*
 * Registers the UI classes and drives the UI through each frame. `UpdateUI` fits the canvases and
 * settles layouts; `PaintUI`, installed as the graphics overlay on registration, does the same
 * again, gathers the batches of the screen canvases in drawing order and hands them to the
 * painter.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Batcher.h"
#include "engine/ui/drawing/CanvasContent.h"
#include "engine/ui/drawing/CanvasRenderer.h"
#include "engine/ui/drawing/SpriteAtlas.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Points into a canvas's `Batcher` without owning anything, so an entry is good only until that
// picture is built again. `GatherBatches` therefore starts from an empty list.
struct WaitingBatch {
    const Mesh* mesh = nullptr;
    const Batcher::Batch* batch = nullptr;
};

/// Kept for its memory.
std::vector<WaitingBatch> waitingBatches;

void GatherBatches()
{
    const auto orderOf = [](const WaitingBatch& waiting) { return waiting.batch->order; };
    waitingBatches.clear();
    for (const Canvas* const canvas : Canvas::Roots()) {
        if (canvas->Space() != CanvasSpace::Screen)
            continue;
        const Batcher& picture = canvas->Content().Picture();
        for (const Batcher::Batch& batch : picture.Batches()) {
            // `upper_bound` places a batch behind those of equal order, so canvases of the same
            // order keep the sequence of `Canvas::Roots`. With the orders 0, 1, 1, 2 waiting,
            // another 1 goes in at index 3.
            const auto place = std::ranges::upper_bound(waitingBatches, batch.order, {}, orderOf);
            waitingBatches.insert(place, {&picture.GetMesh(), &batch});
        }
    }
}

} // namespace

void RegisterUIClasses()
{
    Types::Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, CanvasRenderer, Mask, SafeArea>();
    Types::Register<HitArea, Image, RawImage>();
    Types::Register<RowLayout, ColumnLayout, GridLayout, LayoutElement, SizeFitter, AspectFitter>();
    Types::Register<UIInputModule, EventTrigger>();
    Types::Register<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollView, Dropdown, Joystick>();
    Graphics::SetOverlay(PaintUI);
}

void UpdateUI()
{
    // By index, as fitting a canvas tells its listeners, who may enable or disable others.
    for (std::size_t i = 0; i < Canvas::Roots().size(); ++i) // NOLINT(modernize-loop-convert)
        Canvas::Roots()[i]->FitToScreen();
    // Comes after the fitting, which may change sizes that the layouts depend on.
    Layout::Flush();
}

void PaintUI(Painter& painter)
{
    // Settles what has changed since the last update, before pointers into the pictures are taken.
    UpdateUI();
    GatherBatches();
    for (const auto& [mesh, batch] : waitingBatches) {
        PaintBatch paint;
        paint.mesh = mesh;
        paint.firstIndex = batch->firstIndex;
        paint.indexCount = batch->indexCount;
        paint.texture = batch->texture;
        painter.Draw(paint);
    }
}

void ResetUI()
{
    EventSystem::Reset();
    Layout::Reset();
    SpriteAtlas::Reset();
}

} // namespace engine
