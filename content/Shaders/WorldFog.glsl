/* {
  "queue": 3000,
  "state": { "sourceBlend": "SrcAlpha", "destinationBlend": "OneMinusSrcAlpha", "depthWrite": false, "cull": "Off" },
  "values": { "_Color": [0.1, 0.17, 0.19, 0.92], "_FogOfWarRect": [0, 0, 256, 256] }
} */
// The world map's veil: the alpha of _FogOfWar (one texel a fog cell) laid over the ground below it, by world x and z.
uniform vec4 _Color;
uniform vec4 _FogOfWarRect;
uniform sampler2D _FogOfWar;

VARYING vec2 vUV;

#ifdef VERTEX
void main()
{
    vec3 world = WorldPosition();
    gl_Position = WorldToClip(world);
    vUV = (world.xz - _FogOfWarRect.xy) / _FogOfWarRect.zw;
}
#else
void main()
{
    fragColor = vec4(_Color.rgb, _Color.a * texture(_FogOfWar, vUV).a);
}
#endif
