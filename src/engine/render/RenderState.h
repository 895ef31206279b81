#pragma once

#include "engine/core/Enum.h"
#include "engine/core/TypeFwd.h"

namespace engine {

/// The numbers are those that the material values "_SrcBlend" and "_DstBlend" take.
NAMED_ENUM(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
           OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);
NAMED_ENUM(Comparison, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always);
NAMED_ENUM(CullMode, Off, Front, Back);
NAMED_ENUM(StencilAction, Keep, Zero, Replace, Increment, Decrement);

/// Lower queues are drawn first. Past `LastOpaque` come the sky and then all the rest, from far to near.
namespace RenderQueue {
inline constexpr int FromShader = -1;
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
} // namespace RenderQueue

/// How what a shader draws meets what is there already.
struct RenderState {
    static void Describe(Type<RenderState>& type);

    BlendFactor sourceBlend = BlendFactor::One;
    BlendFactor destinationBlend = BlendFactor::Zero;
    bool colorWrite = true;
    bool depthWrite = true;
    Comparison depthTest = Comparison::LessEqual;
    /// Negative numbers draw a surface over another that lies in its plane.
    float depthOffset = 0;
    CullMode cull = CullMode::Back;
    Comparison stencilTest = Comparison::Always;
    int stencilValue = 0;
    StencilAction stencilPass = StencilAction::Keep;

    bool operator==(const RenderState&) const = default;
};

} // namespace engine
