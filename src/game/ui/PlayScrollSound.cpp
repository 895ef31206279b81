#include "game/ui/PlayScrollSound.h"

#include "engine/core/Type.h"
#include "engine/ui/controls/Scrollbar.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk {

void PlayScrollSound::Describe(engine::Type<PlayScrollSound>&) {}

void PlayScrollSound::SetScroll(const Ref<engine::Scrollbar>&)
{
    NotBuiltYet("PlayScrollSound::SetScroll");
}

} // namespace Zelk
