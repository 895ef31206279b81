/* {
  "queue": 2490,
  "state": { "sourceBlend": "SrcAlpha", "destinationBlend": "OneMinusSrcAlpha", "depthWrite": false, "depthOffset": -2 },
  "values": { "_MaskColor": [0.43, 0.1, 0.09, 1], "_Opacity": 0.9 }
} */
// A decal: a pool of _MaskColor that spreads as that colour's alpha grows. A texture's alpha may give it its shape.
#include "Shaders/Include/Lighting"

uniform vec4 _MaskColor;
uniform float _Opacity;
uniform sampler2D _MainTex;

VARYING vec2 vUV;

#ifdef VERTEX
void main()
{
    vec3 world = WorldPosition();
    gl_Position = WorldToClip(world);
    vUV = aUV;
    Illuminate(world, aNormal, _MaskColor.rgb, vec3(0.0), 0.0);
}
#else
// 1 in the middle of the pool and 0 at its shore.
float Depth()
{
#ifdef HAS_MainTex
    return texture(_MainTex, vUV).a;
#else
    vec2 offset = vUV * 2.0 - 1.0;
    float angle = atan(offset.y, offset.x);
    return 1.0 - length(offset) / (0.8 + 0.11 * sin(3.0 * angle + 1.0) + 0.07 * sin(5.0 * angle));
#endif
}

void main()
{
    fragColor = vec4(Shade(vec3(1.0)), _Opacity * smoothstep(0.0, 0.03, Depth() + _MaskColor.a - 1.0));
}
#endif
