/* {
  "values": {
    "_SkyTint": "#6fa7c4", "_HorizonColor": "#f0e2c4", "_GroundColor": "#cbbea9",
    "_AtmosphereThickness": 1, "_Exposure": 1
  }
} */
uniform vec3 _SkyTint;
uniform vec3 _HorizonColor;
uniform vec3 _GroundColor;
uniform float _AtmosphereThickness;
uniform float _Exposure;
uniform vec3 uToSun;
uniform vec3 uSunColor;

VARYING vec3 vDirection;

#ifdef VERTEX
vec3 AtDepth(float depth)
{
    vec4 world = uClipToWorld * vec4(gl_Position.xy, depth, 1.0);
    return world.xyz / world.w;
}

void main()
{
    gl_Position = vec4(WorldPosition().xy, 0.9999995, 1.0);
    vDirection = AtDepth(0.9) - AtDepth(-1.0);
}
#else
float Stars(vec3 direction)
{
    vec3 place = direction * 90.0;
    float chance = fract(sin(dot(floor(place), vec3(12.9, 78.2, 37.7))) * 43758.5);
    return smoothstep(0.97, 1.0, chance) * smoothstep(0.3, 0.05, length(fract(place) - 0.5));
}

void main()
{
    vec3 direction = normalize(vDirection);
    float haze = 1.0 / (1.0 + max(direction.y, 0.0) * 5.0 / max(_AtmosphereThickness, 0.05));
    vec3 color = mix(_SkyTint, _HorizonColor, haze * haze);

    float offSun = 1.0 - dot(direction, uToSun);
    color += uSunColor * (0.006 / (0.02 + offSun) + clamp((0.0007 - offSun) * 6000.0, 0.0, 1.0));
#ifdef STARS
    color += Stars(direction) * (1.0 - haze);
#endif
    fragColor = vec4(mix(color, _GroundColor, clamp(direction.y * -14.0, 0.0, 1.0)) * _Exposure, 1.0);
}
#endif
