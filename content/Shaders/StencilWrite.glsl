/* {
  "queue": 3100,
  "state": { "colorWrite": false, "depthWrite": false, "depthTest": "Always", "stencilValue": 1, "stencilPass": "Replace" }
} */
// Marks the shape that an outline runs around.
void main()
{
#ifdef VERTEX
    gl_Position = WorldToClip(WorldPosition());
#else
    fragColor = vec4(0.0);
#endif
}
