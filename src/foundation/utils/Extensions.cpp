/*
 * Small helpers for showing a sprite on an image and for joining rectangles.
 */
#include "foundation/utils/Extensions.h"

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Zelk {

void ExtensionMethods::SetSprite(engine::Image& image, const Shared<engine::Sprite>& sprite)
{
    if (image.GetSprite() == sprite)
        return;
    // Clears the old sprite before setting the new one; a null `sprite` leaves the image cleared.
    image.SetSprite(nullptr);
    if (sprite)
        image.SetSprite(sprite);
}

engine::Rect ExtensionMethods::Expand(const engine::Rect& source, const engine::Rect& target)
{
    // Works per axis: (0,0)-(2,2) with (1,1)-(5,3) gives (0,0)-(5,3).
    return engine::Rect::FromMinMax(glm::min(source.Min(), target.Min()), glm::max(source.Max(), target.Max()));
}

} // namespace Zelk
