/*
 * Holds GLSL in which one source serves both stages. The stage's prelude defines VERTEX or
 * FRAGMENT and turns VARYING into out or in, and main picks its half by these.
 */
#include "engine/render/gl/BuiltInShaders.h"

namespace engine::gl {

// GLSL wants the version before all else, so this prelude must come first and its string must not
// begin with a line break.
const char* const CommonPrelude = R"(#version 300 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

uniform mat4 uWorldToClip;
uniform mat4 uClipToWorld;
uniform mat4 uCameraToWorld;
uniform vec2 uTargetSize;
uniform float uTime;

vec3 CameraPosition() { return uCameraToWorld[3].xyz; }
vec3 CameraForward() { return uCameraToWorld[2].xyz; }
)";

// aModelX, aModelY and aModelZ are the upper three rows of the model matrix, so each world
// coordinate is the product of one row with the point. Under a scale of (2, 1, 1) the cofactors
// are 1, 2 and 2, and the normal (1, 1, 0) turns towards (1, 2, 0). A mirroring matrix would flip
// the normal, which handedness undoes.
const char* const VertexPrelude = R"(
#define VERTEX 1
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 aExtra;
layout(location = 5) in vec3 aSmoothNormal;
layout(location = 6) in vec4 aModelX;
layout(location = 7) in vec4 aModelY;
layout(location = 8) in vec4 aModelZ;

vec3 ObjectToWorld(vec3 point) { return vec4(point, 1.0) * mat3x4(aModelX, aModelY, aModelZ); }
vec3 WorldPosition() { return ObjectToWorld(aPosition); }
vec4 WorldToClip(vec3 world) { return uWorldToClip * vec4(world, 1.0); }

// The cofactors keep a normal square to its surface under any scale.
vec3 NormalToWorld(vec3 normal)
{
    mat3 cofactors = mat3(cross(aModelY.xyz, aModelZ.xyz), cross(aModelZ.xyz, aModelX.xyz),
                          cross(aModelX.xyz, aModelY.xyz));
    float handedness = dot(aModelX.xyz, cofactors[0]) < 0.0 ? -1.0 : 1.0;
    return normalize(normal * cofactors) * handedness;
}
)";

const char* const FragmentPrelude = R"(
#define FRAGMENT 1
#define VARYING in

out vec4 fragColor;
)";

// Without HAS_MainTex the vertex colour stands alone.
const char* const PaintShader =
    R"(/* { "state": { "sourceBlend": "SrcAlpha", "destinationBlend": "OneMinusSrcAlpha" } } */
uniform sampler2D _MainTex;
VARYING vec4 vColor;
VARYING vec2 vUV;

void main()
{
#if defined(VERTEX)
    gl_Position = WorldToClip(WorldPosition());
    vColor = aColor;
    vUV = aUV;
#elif defined(HAS_MainTex)
    fragColor = vColor * texture(_MainTex, vUV);
#else
    fragColor = vColor;
#endif
}
)";

const char* const CopyShader = R"(
uniform sampler2D _MainTex;
VARYING vec2 vUV;

void main()
{
#ifdef VERTEX
    gl_Position = WorldToClip(WorldPosition());
    vUV = aUV;
#else
    fragColor = texture(_MainTex, vUV);
#endif
}
)";

// Where the left is black and the right white, rising is 1 and falling -1, so edge is (0, -2). The
// clamp to -4 times 0.3 then puts the taps 1.2 texels above and below, along the edge.
const char* const SmoothShader = R"(
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
VARYING vec2 vUV;

vec3 At(vec2 offset) { return texture(_MainTex, vUV + offset * _MainTex_TexelSize).rgb; }
float Brightness(float x, float y) { return dot(At(vec2(x, y)), vec3(0.3, 0.55, 0.15)); }

void main()
{
#ifdef VERTEX
    gl_Position = WorldToClip(WorldPosition());
    vUV = aUV;
#else
    // Blends along the edge that runs through the pixel; where there is none, both taps fall on the pixel itself.
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(-0.5, 0.5) - Brightness(0.5, -0.5);
    vec2 edge = vec2(rising + falling, falling - rising);
    vec2 reach = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.04), -4.0, 4.0) * 0.3;
    fragColor = vec4((At(reach) + At(-reach)) * 0.5, 1.0);
#endif
}
)";

// The fragment stage writes no colour; only the depth counts.
const char* const ShadowShader = R"(
void main()
{
#ifdef VERTEX
    gl_Position = WorldToClip(WorldPosition());
#endif
}
)";

} // namespace engine::gl
