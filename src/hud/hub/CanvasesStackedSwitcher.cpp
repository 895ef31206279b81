#include "hud/hub/CanvasesStackedSwitcher.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Zelk::UI::Utils {

void CanvasesStackedSwitcher::Switch(CanvasKind kind, bool enabled) const
{
    if (_switcher)
        _switcher->SetCanvasesEnabled(kind, enabled);
}

void CanvasesStackedSwitcher::Push(CanvasKind kind)
{
    // The bound is tested before anything is switched, so that a refused push leaves the top shown.
    if (_stackPointer + 1 >= STACK_SIZE) {
        Log::Error("Exceeds stack size {0}", _stackPointer);
        return;
    }
    if (_stackPointer != DEFAULT_POINTER)
        Switch(_stack[_stackPointer], false);
    _stack[++_stackPointer] = kind;
    Switch(kind, true);
}

CanvasesStackedSwitcher::CanvasKind CanvasesStackedSwitcher::Pop(CanvasKind kind)
{
    if (_stackPointer == DEFAULT_POINTER) {
        Log::Error("No elements in the stack");
        return CanvasKind::None;
    }
    if (_stack[_stackPointer] != kind) {
        // Screens may close in another order than they opened (a panel put away beneath the barter that opened over
        // it): the one that closes beneath takes out its own entry, and what is on top stays as it is.
        const int index = Has(kind);
        if (index == -1) {
            Log::Error("Wrong kind: {0} but expected {1}", engine::EnumName(kind),
                       engine::EnumName(_stack[_stackPointer]));
            return CanvasKind::None;
        }
        std::copy(_stack.begin() + index + 1, _stack.begin() + _stackPointer + 1, _stack.begin() + index);
        --_stackPointer;
        return kind;
    }
    Switch(kind, false);
    --_stackPointer;
    if (_stackPointer != DEFAULT_POINTER)
        Switch(_stack[_stackPointer], true);
    return kind;
}

CanvasesStackedSwitcher::CanvasKind CanvasesStackedSwitcher::PopUntil(CanvasKind kind)
{
    const int index = Has(kind);
    if (index == -1) {
        Log::Error("No such element in the stack");
        return CanvasKind::None;
    }
    while (_stackPointer >= index) {
        Switch(_stack[_stackPointer], false);
        --_stackPointer;
    }
    if (_stackPointer != DEFAULT_POINTER)
        Switch(_stack[_stackPointer], true);
    return kind;
}

void CanvasesStackedSwitcher::SetBottom(CanvasKind kind)
{
    if (_stackPointer + 1 >= STACK_SIZE) {
        Log::Error("Exceeds stack size {0}", _stackPointer);
        return;
    }
    std::copy_backward(_stack.begin(), _stack.begin() + _stackPointer + 1, _stack.begin() + _stackPointer + 2);
    _stack[0] = kind;
    ++_stackPointer;
}

CanvasesStackedSwitcher::CanvasKind CanvasesStackedSwitcher::Top() const
{
    return _stackPointer == DEFAULT_POINTER ? CanvasKind::None : _stack[_stackPointer];
}

int CanvasesStackedSwitcher::Has(CanvasKind kind) const
{
    for (int i = _stackPointer; i >= 0; --i) {
        if (_stack[i] == kind)
            return i;
    }
    return -1;
}

std::string CanvasesStackedSwitcher::GetStackInfo() const
{
    std::string info;
    for (int i = _stackPointer; i >= 0; --i) {
        info += engine::EnumName(_stack[i]);
        info += '\n';
    }
    return info;
}

} // namespace Zelk::UI::Utils
