/* {
  "queue": 3000,
  "state": { "sourceBlend": "One", "destinationBlend": "One", "depthWrite": false, "depthOffset": -1 },
  "values": { "_HighlightColor": [0, 0, 0, 0] }
} */
// A glow over a mesh, stronger towards its edges.
uniform vec4 _HighlightColor;
VARYING vec3 vGlow;

void main()
{
#ifdef VERTEX
    gl_Position = WorldToClip(WorldPosition());
    vGlow = _HighlightColor.rgb * (1.0 - 0.6 * abs(dot(NormalToWorld(aNormal), CameraForward())));
#else
    fragColor = vec4(vGlow, 0.0);
#endif
}
