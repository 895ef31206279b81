#pragma once

#include "engine/assets/Asset.h"
#include "engine/ui/text/FontFamily.h"

#include <string>
#include <vector>

namespace engine {

/// A family of font files that are installed on the system.
class Font : public Asset {
public:
    static void Describe(Type<Font>& type);

    /// What a text without a font of its own uses. Throws when the content has none.
    static Shared<Font> Default();

    const FontFamily& Family() const { return _family; }
    bool HasCharacter(char32_t character) const { return _family.Has(character); }

private:
    void OnLoaded() override;

    std::string _regular;
    std::string _bold;
    std::string _italic;
    std::string _boldItalic;
    std::vector<std::string> _fallbacks;
    FontFamily _family;
};

} // namespace engine
