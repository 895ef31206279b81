/*
 * Registers the text classes with the type system, and on request replaces the glyph atlas with a
 * new one.
 */
#include "engine/ui/text/TextModule.h"

#include "engine/core/Type.h"
#include "engine/ui/text/EditableLabel.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/InputField.h"

namespace engine {

void RegisterTextClasses()
{
    Types::Register<Font, Label, EditableLabel, InputField>();
}

void ResetText()
{
    GlyphAtlas::Renew();
}

} // namespace engine
