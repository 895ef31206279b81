/* {
  "queue": 2900,
  "state": { "sourceBlend": "One", "destinationBlend": "One", "depthWrite": false, "depthTest": "Always", "cull": "Off" },
  "values": { "_Color": "TealLight", "_Width": 3 }
} */
// For a quad across the view: a ring of light that runs over the scene.
#include "Shaders/Include/Depth"

uniform vec4 _Color;
uniform vec3 _Center;
uniform float _Radius;
uniform float _Width;
uniform float _FadeOut;

void main()
{
#ifdef VERTEX
    gl_Position = vec4(aUV * 2.0 - 1.0, 0.0, 1.0);
#else
    float behind = (_Radius - distance(ScenePosition(gl_FragCoord.xy), _Center)) / _Width;
    float trail = clamp(1.0 - behind, 0.0, 1.0);
    fragColor = vec4(_Color.rgb * (trail * trail * trail * clamp(behind * 30.0, 0.0, 1.0) * _FadeOut), 0.0);
#endif
}
