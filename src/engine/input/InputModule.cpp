/*
 * Calls the resets of gestures, device input, cursor and clipboard in turn, so one call covers
 * them all.
 */
#include "engine/input/InputModule.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/gestures/Gestures.h"

namespace engine {

void ResetInput()
{
    Gestures::Reset();
    Input::Reset();
    Cursor::Reset();
    Clipboard::Reset();
}

} // namespace engine
