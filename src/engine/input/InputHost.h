#pragma once

#include "engine/input/Cursor.h"

#include <string>

namespace engine {

/// What input asks of the window system. Without one, the cursor and the clipboard exist only in memory.
class InputHost {
public:
    InputHost(const InputHost&) = delete;
    InputHost& operator=(const InputHost&) = delete;

    /// Null when there is none.
    static InputHost* Current() { return _current; }

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    virtual void SetCursorState(bool visible, CursorLockMode lockMode) = 0;
    virtual void SetCursorShape(const CursorShape& shape) = 0;

    virtual void SetKeyboardWanted(bool wanted) = 0;
    virtual bool IsKeyboardOnScreen() const = 0;

protected:
    InputHost() { _current = this; }
    ~InputHost() { _current = nullptr; }

private:
    static inline InputHost* _current = nullptr;
};

} // namespace engine
