#include "frontend/settings/BlurImageEffectEx.h"

#include "engine/core/Type.h"
#include "foundation/NotBuiltYet.h"

namespace Zelk::Render {

void BlurImageEffectEx::UpdateBlur(const Action<>&)
{
    NotBuiltYet("BlurImageEffectEx::UpdateBlur");
}

void BlurImageEffectHolder::Describe(engine::Type<BlurImageEffectHolder>& type)
{
    type.Field("blurEffect", &BlurImageEffectHolder::blurEffect);
}

} // namespace Zelk::Render
