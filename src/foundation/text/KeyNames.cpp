#include "foundation/text/KeyNames.h"

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "foundation/text/Localization.h"

#include <vector>

namespace Zelk {

namespace {

constexpr std::string_view KeyNameStem = "keyname.";
/// Keys numbered like the printable ASCII characters other than the space show the character itself.
constexpr int FirstPrintable = '!';
constexpr int LastPrintable = '~';

std::optional<std::string> PrintedBy(engine::KeyCode key)
{
    const int code = engine::ToInt(key);
    if (code < FirstPrintable || code > LastPrintable)
        return std::nullopt;
    // Letters are numbered as the small ones, but a keyboard shows them as capitals.
    return engine::Text::ToUpper(std::string(1, static_cast<char>(code)));
}

} // namespace

std::string KeyDisplayName(engine::KeyCode key)
{
    if (key == engine::KeyCode::None)
        return "";
    if (std::optional<std::string> printed = PrintedBy(key))
        return *printed;
    const std::string name = engine::EnumName(key);
    const std::string textKey = std::string(KeyNameStem) + name;
    return Localization::HasKey(textKey) ? Localization::Localize(textKey) : name;
}

std::optional<engine::KeyCode> KeyFromName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    const std::vector<engine::KeyCode>& keys = engine::EnumValues<engine::KeyCode>();
    // A shown name goes first, should it happen to be another key's member name.
    for (const engine::KeyCode key : keys) {
        if (key != engine::KeyCode::None && KeyDisplayName(key) == name)
            return key;
    }
    for (const engine::KeyCode key : keys) {
        if (key != engine::KeyCode::None && engine::EnumName(key) == name)
            return key;
    }
    return std::nullopt;
}

} // namespace Zelk
