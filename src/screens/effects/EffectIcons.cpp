#include "foundation/NotBuiltYet.h"
#include "screens/effects/EffectIconHolder.h"
#include "screens/effects/EffectIconView.h"

namespace Zelk {

void EffectIconView::SetHeader(const std::string&)
{
    NotBuiltYet("EffectIconView::SetHeader");
}

void EffectIconView::SetModifications(const std::vector<std::string>&)
{
    NotBuiltYet("EffectIconView::SetModifications");
}

void EffectIconView::SetDescription(const std::string&)
{
    NotBuiltYet("EffectIconView::SetDescription");
}

void EffectIconHolder::SetSprite(const Shared<engine::Sprite>&)
{
    NotBuiltYet("EffectIconHolder::SetSprite");
}

void EffectIconHolder::Enable()
{
    NotBuiltYet("EffectIconHolder::Enable");
}

void EffectIconHolder::Disable()
{
    NotBuiltYet("EffectIconHolder::Disable");
}

} // namespace Zelk
