/* { "values": { "_Color": [1, 1, 1, 1], "_MainTex_ST": [1, 1, 0, 0], "_PointSize": 3 } } */
#include "Shaders/Include/Fog"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _PointSize;

VARYING vec4 vColor;
VARYING vec2 vUV;

#ifdef VERTEX
void main()
{
    vec3 world = WorldPosition();
    gl_Position = WorldToClip(world);
    gl_PointSize = _PointSize;
    vColor = aColor * _Color;
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
    PassFog(world);
}
#else
void main()
{
    fragColor = vColor;
#ifdef HAS_MainTex
    fragColor *= texture(_MainTex, vUV);
#endif
#ifdef FOG
    fragColor.rgb = Fogged(fragColor.rgb);
#endif
}
#endif
