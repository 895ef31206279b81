/*
 * Gathers the canvases of the described list into one group per kind on creation, then turns whole
 * groups on or off. Calls that name a kind find their group and lock through the same range check,
 * so a value outside the enum reaches neither array. Locks hold back only changes made by kind;
 * storing and restoring walk the original list instead and pass over locks and groups. A restore
 * makes sense only after a store.
 */
#include "hud/hub/CanvasesSwitcher.h"

#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"

namespace Zelk::UI::Utils {

void CanvasesSwitcher::CanvasesInfo::Describe(engine::Type<CanvasesInfo>& type)
{
    type.Field("canvases", &CanvasesInfo::canvases).Field("kind", &CanvasesInfo::kind);
}

void CanvasesSwitcher::Describe(engine::Type<CanvasesSwitcher>& type)
{
    type.Field("_canvases", &CanvasesSwitcher::_canvases);
}

void CanvasesSwitcher::OnCreate()
{
    for (CanvasesInfo& info : _canvases) {
        if (info.canvases.empty())
            continue;
        // One false for each canvas, so a restore that comes before any store turns these canvases
        // off.
        info.storedStates.assign(info.canvases.size(), false);
        const std::optional<int> index = IndexOf(info.kind);
        if (!index) {
            Log::Error("{}: the canvas kind {} is none of the HUD's", GetSceneObject().Path(),
                       engine::ToInt(info.kind));
            continue;
        }
        std::optional<Group>& group = _canvasesHash[*index];
        if (!group)
            group.emplace();
        // Entries that share a kind are joined in list order: one of 2 canvases and one of 3 make
        // a group of 5, whose front is the first entry's first canvas.
        group->insert(group->end(), info.canvases.begin(), info.canvases.end());
    }
}

std::optional<int> CanvasesSwitcher::IndexOf(CanvasKind kind)
{
    const int index = engine::ToInt(kind);
    // With a count of 6, indexes 0 to 5 pass, while -1 and 6 give nothing.
    if (index < 0 || index >= Count)
        return std::nullopt;
    return index;
}

const CanvasesSwitcher::Group* CanvasesSwitcher::GroupOf(CanvasKind kind) const
{
    const std::optional<int> index = IndexOf(kind);
    if (!index)
        return nullptr;
    const auto& group = _canvasesHash[*index];
    // The pointer leads into the member array, whose groups are filled only in `OnCreate`.
    return group ? &*group : nullptr;
}

void CanvasesSwitcher::SetGroupEnabled(const Group& group, bool enabled)
{
    for (const Ref<engine::Canvas>& canvas : group) {
        // Groups may hold null references, which are passed over here rather than when the group
        // is built.
        if (canvas && canvas->Enabled() != enabled)
            canvas->SetEnabled(enabled);
    }
}

void CanvasesSwitcher::SetCanvasesEnabled(CanvasKind kind, bool enabled)
{
    if (kind == CanvasKind::None || IsLocked(kind))
        return;
    if (const Group* group = GroupOf(kind))
        SetGroupEnabled(*group, enabled);
}

void CanvasesSwitcher::SetAllCanvasesEnabledExcept(CanvasKind kind, bool enabled)
{
    const Group* group = GroupOf(kind);
    if (!group)
        return;
    for (int i = 0; i < Count; ++i) {
        if (!_locks[i])
            SetGroupEnabled(*group, i == engine::ToInt(kind) ? !enabled : enabled);
    }
}

void CanvasesSwitcher::SetCanvasesChangesLocked(CanvasKind kind, bool locked)
{
    if (const std::optional<int> index = IndexOf(kind))
        _locks[*index] = locked;
}

bool CanvasesSwitcher::IsLocked(CanvasKind kind) const
{
    const std::optional<int> index = IndexOf(kind);
    return index && _locks[*index];
}

Ref<engine::Canvas> CanvasesSwitcher::GetFirstCanvas(CanvasKind kind) const
{
    const Group* group = GroupOf(kind);
    return group && !group->empty() ? group->front() : nullptr;
}

void CanvasesSwitcher::StoreEnabledStateAndSet(bool state)
{
    for (CanvasesInfo& info : _canvases) {
        // The list is public and may have changed size since creation; the states must match it
        // before they are indexed.
        info.storedStates.resize(info.canvases.size());
        for (std::size_t i = 0; i < info.canvases.size(); ++i) {
            const Ref<engine::Canvas>& canvas = info.canvases[i];
            if (!canvas)
                continue;
            // A second store overwrites the first: after two stores with false, a restore leaves
            // every canvas off.
            info.storedStates[i] = canvas->Enabled();
            if (canvas->Enabled() != state)
                canvas->SetEnabled(state);
        }
    }
}

void CanvasesSwitcher::RestoreStoredEnabledState()
{
    for (const CanvasesInfo& info : _canvases) {
        // The second bound leaves alone canvases that were added after the last store, as they
        // have no saved state.
        for (std::size_t i = 0; i < info.canvases.size() && i < info.storedStates.size(); ++i) {
            const Ref<engine::Canvas>& canvas = info.canvases[i];
            if (canvas && canvas->Enabled() != info.storedStates[i])
                canvas->SetEnabled(info.storedStates[i]);
        }
    }
}

} // namespace Zelk::UI::Utils
