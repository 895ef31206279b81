/*
 * Passes text to and from the clipboard of the current InputHost. While there is no host, a string
 * kept here takes its place; the two are never synchronised.
 */
#include "engine/input/Clipboard.h"

#include "engine/input/InputHost.h"

namespace engine {
namespace {

std::string textWithoutHost;

} // namespace

std::string Clipboard::Text()
{
    const InputHost* host = InputHost::Current();
    return host ? host->ClipboardText() : textWithoutHost;
}

void Clipboard::SetText(std::string text)
{
    if (InputHost* host = InputHost::Current())
        host->SetClipboardText(text);
    else
        textWithoutHost = std::move(text);
}

void Clipboard::Reset()
{
    textWithoutHost.clear();
}

} // namespace engine
