/*
 * Gives the fields of `RenderState` the names by which content can set them, as in the `state` of
 * a shader's heading; a name changed here must change in those headings too.
 */
#include "engine/render/RenderState.h"

#include "engine/core/Type.h"

namespace engine {

void RenderState::Describe(Type<RenderState>& type)
{
    type.Field("sourceBlend", &RenderState::sourceBlend)
        .Field("destinationBlend", &RenderState::destinationBlend)
        .Field("colorWrite", &RenderState::colorWrite)
        .Field("depthWrite", &RenderState::depthWrite)
        .Field("depthTest", &RenderState::depthTest)
        .Field("depthOffset", &RenderState::depthOffset)
        .Field("cull", &RenderState::cull)
        .Field("stencilTest", &RenderState::stencilTest)
        .Field("stencilValue", &RenderState::stencilValue)
        .Field("stencilPass", &RenderState::stencilPass);
}

} // namespace engine
