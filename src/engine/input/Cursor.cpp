/*
 * Remembers the mouse pointer's look and lock mode and passes each change on to the current
 * InputHost. The getters read the remembered values, so they give the same answer with or without
 * a host.
 */
#include "engine/input/Cursor.h"

#include "engine/input/InputHost.h"

namespace engine {
namespace {

bool isVisible = true;
CursorLockMode lockMode = CursorLockMode::None;
CursorShape currentShape;

void TellHost()
{
    if (InputHost* host = InputHost::Current())
        host->SetCursorState(isVisible, lockMode);
}

} // namespace

bool Cursor::Visible()
{
    return isVisible;
}

void Cursor::SetVisible(bool visible)
{
    isVisible = visible;
    TellHost();
}

CursorLockMode Cursor::LockMode()
{
    return lockMode;
}

void Cursor::SetLockMode(CursorLockMode mode)
{
    lockMode = mode;
    TellHost();
}

const CursorShape& Cursor::Shape()
{
    return currentShape;
}

void Cursor::SetShape(CursorShape shape)
{
    currentShape = std::move(shape);
    if (InputHost* host = InputHost::Current())
        host->SetCursorShape(currentShape);
}

void Cursor::Reset()
{
    // Goes through the setters so that the host hears of the defaults as well.
    SetVisible(true);
    SetLockMode(CursorLockMode::None);
    SetShape({});
}

} // namespace engine
