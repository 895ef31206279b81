/* {
  "queue": 3101,
  "state": {
    "sourceBlend": "SrcAlpha", "destinationBlend": "OneMinusSrcAlpha", "depthWrite": false, "depthTest": "Always",
    "cull": "Off", "stencilTest": "NotEqual", "stencilValue": 1, "stencilPass": "Replace"
  },
  "values": { "_OutlineColor": "Amber", "_Outline": 0.003 }
} */
// The mesh swollen on the screen, wherever the stencil has not marked the mesh itself.
uniform vec4 _OutlineColor;
uniform float _Outline; // the width, as a share of the screen's height

void main()
{
#ifdef VERTEX
    vec3 world = WorldPosition();
    gl_Position = WorldToClip(world);
    vec4 outside = WorldToClip(world + NormalToWorld(aSmoothNormal + 0.01 * aNormal) * 0.05);
    vec2 outward = (outside.xy / outside.w - gl_Position.xy / gl_Position.w) * uTargetSize;
    outward /= length(outward) + 0.0001;
    gl_Position.xy += outward * (2.0 * _Outline * uTargetSize.y * gl_Position.w) / uTargetSize;
#else
    fragColor = _OutlineColor;
#endif
}
