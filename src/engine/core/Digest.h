#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits. A checksum, not a secret.
std::string Md5(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Skips white space. Nothing for a text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace engine
