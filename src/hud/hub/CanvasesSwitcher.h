#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <array>
#include <optional>

namespace engine {
class Canvas;
}

namespace Zelk::UI::Utils {

/// Turns the HUD's groups of canvases on and off, by kind.
class CanvasesSwitcher : public engine::Component {
public:
    NESTED_NAMED_ENUM(CanvasKind, None, Blur, Game, UITop, UI, Loading);
    static constexpr int Count = 6;

    /// One group of canvases of a kind; several may share a kind.
    struct CanvasesInfo {
        static void Describe(engine::Type<CanvasesInfo>& type);

        std::vector<Ref<engine::Canvas>> canvases;
        /// What `StoreEnabledStateAndSet` saved, one for each canvas.
        std::vector<bool> storedStates;
        CanvasKind kind = CanvasKind::None;
    };

    static void Describe(engine::Type<CanvasesSwitcher>& type);

    /// Nothing for `None`, a locked kind or a kind without canvases.
    void SetCanvasesEnabled(CanvasKind kind, bool enabled);
    /// Shows the kind and leaves the others alone (with `enabled` false, as the waiting states call it): each unlocked
    /// kind in turn sets the kind's canvases, so the last unlocked one decides.
    void SetAllCanvasesEnabledExcept(CanvasKind kind, bool enabled);
    void SetCanvasesChangesLocked(CanvasKind kind, bool locked);
    bool IsLocked(CanvasKind kind) const;
    /// Null for a kind without canvases.
    Ref<engine::Canvas> GetFirstCanvas(CanvasKind kind) const;
    /// Saves every canvas's state, then sets them all, locked or not.
    void StoreEnabledStateAndSet(bool state);
    void RestoreStoredEnabledState();

    std::vector<CanvasesInfo> _canvases;

protected:
    void OnCreate() override;

private:
    using Group = std::vector<Ref<engine::Canvas>>;

    static std::optional<int> IndexOf(CanvasKind kind);
    const Group* GroupOf(CanvasKind kind) const;
    static void SetGroupEnabled(const Group& group, bool enabled);

    std::array<bool, Count> _locks{};
    std::array<std::optional<Group>, Count> _canvasesHash;
};

} // namespace Zelk::UI::Utils
