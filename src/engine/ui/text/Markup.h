#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a character ask for.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    /// The size is the label's times sizeFactor, plus sizeOffset.
    float sizeFactor = 1;
    float sizeOffset = 0;
    std::optional<Color> color;
    std::optional<Color> mark;

    float Size(float labelSize) const;
};

struct StyledCharacter {
    char32_t code = 0;
    /// Where the character starts in the source, in bytes.
    uint32_t source = 0;
    uint32_t style = 0;
};

/// The characters that a text shows. There is always a style 0, the label's own.
struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<TextStyle> styles{1};
};

/// Reads UTF-8 and takes no notice of tags. A broken sequence becomes U+FFFD.
StyledText ParsePlainText(std::string_view source);

/// Reads UTF-8 with the tags b, i, size, color and mark. Anything else in angle brackets is text; a closing tag that
/// closes nothing is dropped; a tag that is never closed holds to the end.
StyledText ParseMarkup(std::string_view source);

/// The tags that are still open at the end of `source`, as written: what a text cut there has to continue with.
std::string OpenTags(std::string_view source);

} // namespace engine
