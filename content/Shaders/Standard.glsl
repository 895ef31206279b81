/* {
  "name": "Standard",
  "values": { "_Color": [1, 1, 1, 1], "_EmissionColor": [0, 0, 0, 1], "_MainTex_ST": [1, 1, 0, 0], "_Cutoff": 0.5, "_Glossiness": 0 }
} */
#include "Shaders/Include/Lighting"

uniform vec4 _Color;
uniform vec3 _EmissionColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Cutoff;
uniform float _Glossiness;

// A soaked surface is this much darker, and at least this glossy.
const float WetDarkening = 0.3;
const float WetGloss = 0.55;

VARYING vec2 vUV;
VARYING float vAlpha;

#ifdef VERTEX
void main()
{
    vec3 world = WorldPosition();
    gl_Position = WorldToClip(world);
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
    vAlpha = aColor.a * _Color.a;
#ifndef SHADOW_CASTER
    vec3 normal = NormalToWorld(aNormal);
    float dry = 1.0 - WetDarkening * Wetness(normal);
    // A lamp's glow is not dimmed by the wet.
    Illuminate(world, normal, aColor.rgb * _Color.rgb * dry, _EmissionColor / dry,
               max(_Glossiness, WetGloss * Wetness(normal)));
#endif
}
#else
void main()
{
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUV);
#else
    vec4 texel = vec4(1.0);
#endif
    float alpha = vAlpha * texel.a;
#ifdef _ALPHATEST_ON
    if (alpha < _Cutoff)
        discard;
#endif

#if defined(SHADOW_CASTER)
#elif defined(_ALPHABLEND_ON)
    fragColor = vec4(Shade(texel.rgb), alpha);
#elif defined(_ALPHAPREMULTIPLY_ON)
    fragColor = vec4(Shade(texel.rgb) * alpha, alpha);
#else
    fragColor = vec4(Shade(texel.rgb), 1.0);
#endif
}
#endif
