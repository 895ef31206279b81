#include "engine/core/Json.h"

#include <cstdint>
#include <cstdlib>

using engine::Json;

/// Any text is refused with a `JsonError`, or gives a document that survives printing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Json document;
    try {
        document = Json::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const engine::JsonError&) {
        return 0;
    }
    if (Json::Parse(document.ToString()) != document || Json::Parse(document.ToIndentedString()) != document)
        std::abort();
    return 0;
}
