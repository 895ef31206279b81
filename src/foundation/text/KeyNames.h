#pragma once

#include "engine/input/KeyCode.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zelk {

/// The name the player reads for a key, in the current language: "" for none, a key that prints a character as that
/// character, others from the `keyname.` texts (their member name where a table lacks one).
std::string KeyDisplayName(engine::KeyCode key);

/// The key that a shown name or a member name stands for, letter for letter; nothing for any other text.
std::optional<engine::KeyCode> KeyFromName(std::string_view name);

} // namespace Zelk
