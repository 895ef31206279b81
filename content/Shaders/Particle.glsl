/* {
  "queue": 3000,
  "state": { "sourceBlend": "SrcAlpha", "destinationBlend": "OneMinusSrcAlpha", "depthWrite": false, "cull": "Off" },
  "values": { "_Color": [1, 1, 1, 1] }
} */
// Smoke, dust and rain: lit as level ground is, whichever way they face.
#include "Shaders/Include/Lighting"

uniform vec4 _Color;
uniform sampler2D _MainTex;

VARYING vec2 vUV;
VARYING float vAlpha;

#ifdef VERTEX
void main()
{
    vec3 world = WorldPosition();
    gl_Position = WorldToClip(world);
    vUV = aUV;
    vAlpha = aColor.a * _Color.a;
    Illuminate(world, vec3(0.0, 1.0, 0.0), aColor.rgb * _Color.rgb, vec3(0.0), 0.0);
}
#else
void main()
{
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUV);
#else
    vec4 texel = vec4(1.0);
#endif
    fragColor = vec4(Shade(texel.rgb), vAlpha * texel.a);
}
#endif
