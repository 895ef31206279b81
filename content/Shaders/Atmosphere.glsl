/* {
  "queue": 2900,
  "state": {
    "sourceBlend": "SrcAlpha", "destinationBlend": "OneMinusSrcAlpha", "depthWrite": false, "depthTest": "Always",
    "cull": "Off"
  },
  "values": { "_CellSize": 2, "_Width": 14, "_Opacity": 0.85 }
} */
// For a quad across the view: the land fades into haze beyond the map's edge.
#include "Shaders/Include/Depth"

uniform vec4 _MapOutRect; // in cells
uniform float _CellSize;
uniform float _Width;
uniform float _Opacity;
uniform vec3 uFogColor;

void main()
{
#ifdef VERTEX
    gl_Position = vec4(aUV * 2.0 - 1.0, 0.0, 1.0);
#else
    vec2 place = ScenePosition(gl_FragCoord.xy).xz;
    vec4 map = _MapOutRect * _CellSize;
    float outside = distance(place, clamp(place, map.xy, map.xy + map.zw));
    fragColor = vec4(uFogColor, smoothstep(0.0, _Width, outside) * _Opacity);
#endif
}
