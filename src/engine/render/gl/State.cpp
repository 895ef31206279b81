/*
 * Turns a RenderState into OpenGL ES state, with no memory of what was set before. Apply sets
 * blending, masks, depth, culling and stencil on each call, so a draw doesn't inherit them from
 * the draw before. Clear goes through Apply first, and Flattened derives a state for flat
 * painting. The scissor is left alone here, so whoever turns it on has to turn it off.
 */
#include "engine/render/gl/State.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::gl {
namespace {

// Each in the order of its enumeration.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum Comparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                  GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum StencilActions[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR};

/// Content may give a member as a number, which need not be in the table.
template<class Enum, std::size_t Size>
GLenum Pick(const GLenum (&table)[Size], Enum member)
{
    // A negative number becomes huge in the cast, so it too ends at the last entry: 12 or -1 as a
    // Comparison gives GL_ALWAYS.
    return table[std::min(static_cast<std::size_t>(member), Size - 1)];
}

void Switch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace

void Apply(const RenderState& state, bool mirrored)
{
    Switch(GL_BLEND, state.sourceBlend != BlendFactor::One || state.destinationBlend != BlendFactor::Zero);
    // Alpha has factors of its own, so that the target gathers coverage whatever the colours do:
    // 0.5 drawn over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(Pick(BlendFactors, state.sourceBlend), Pick(BlendFactors, state.destinationBlend), GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);

    // OpenGL writes no depth while the test is off, so a state that writes depth needs the test
    // even when it passes everything.
    Switch(GL_DEPTH_TEST, state.depthWrite || state.depthTest != Comparison::Always);
    glDepthMask(state.depthWrite);
    glDepthFunc(Pick(Comparisons, state.depthTest));
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);

    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // A mirroring matrix reverses the winding of triangles on screen. Without the swap, culling
    // would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    // Stencil actions run only while the test is on, so Always with an action other than Keep must
    // enable it.
    Switch(GL_STENCIL_TEST, state.stencilTest != Comparison::Always || state.stencilPass != StencilAction::Keep);
    glStencilFunc(Pick(Comparisons, state.stencilTest), state.stencilValue, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, Pick(StencilActions, state.stencilPass));
}

void Clear(std::optional<Color> color)
{
    // glClear obeys the colour and depth masks, so those of the last draw are replaced first.
    Apply({});
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

RenderState Flattened(const RenderState& state)
{
    // Members that aren't named here, such as the stencil and the colour mask, fall back to their
    // defaults instead of following the material.
    return {.sourceBlend = state.sourceBlend,
            .destinationBlend = state.destinationBlend,
            .depthWrite = false,
            .depthTest = Comparison::Always,
            .cull = CullMode::Off};
}

} // namespace engine::gl
