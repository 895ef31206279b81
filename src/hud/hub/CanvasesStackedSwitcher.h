#pragma once

#include "foundation/Prelude.h"
#include "hud/hub/CanvasesSwitcher.h"

#include <array>

namespace Zelk::UI::Utils {

/// The modal screens' stack of canvas kinds: a screen pushes its kind as it opens and pops it as it closes, and only
/// the kind on top is shown. Kinds may repeat, and screens may close out of turn. Misuse is logged and changes
/// nothing.
class CanvasesStackedSwitcher {
public:
    using CanvasKind = CanvasesSwitcher::CanvasKind;

    static constexpr int STACK_SIZE = 20;
    static constexpr int DEFAULT_POINTER = -1;

    void Init(Ref<CanvasesSwitcher> switcher) { _switcher = std::move(switcher); }

    /// Hides the kind on top and shows this one; on a full stack nothing changes.
    void Push(CanvasKind kind);
    /// The kind on top, showing the one beneath; with another kind on top, the highest entry of this kind beneath it
    /// goes and nothing is shown or hidden. None when the kind is not in the stack.
    CanvasKind Pop(CanvasKind kind);
    /// Everything down to the highest entry of the kind; None when there is none.
    CanvasKind PopUntil(CanvasKind kind);
    /// Beneath everything, showing nothing: the kind shows once all above it are popped. Nothing on a full stack.
    void SetBottom(CanvasKind kind);

    /// None when the stack is empty.
    CanvasKind Top() const;
    /// The highest place of the kind; -1 without one.
    int Has(CanvasKind kind) const;
    int Count() const { return _stackPointer + 1; }

private:
    /// The kinds from the top down, a line each.
    std::string GetStackInfo() const;
    void Switch(CanvasKind kind, bool enabled) const;

    int _stackPointer = DEFAULT_POINTER;
    std::array<CanvasKind, STACK_SIZE> _stack{};
    Ref<CanvasesSwitcher> _switcher;
};

} // namespace Zelk::UI::Utils
