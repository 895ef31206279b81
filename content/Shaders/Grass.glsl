/* { "state": { "cull": "Off" } } */
// Blades that sway in the wind and part around benders. aExtra.x is a vertex's height above its root.
#include "Shaders/Include/Lighting"

#ifdef VERTEX
uniform vec3 _Wind;
uniform float _WindMain;

#if defined(USE_BENDING_GRASS) && defined(USE_VERTEX_MODE)
// More would not fit the uniforms that every device has.
const int MaxBenders = 32;
uniform mat4 _benderWorld2Local[MaxBenders];
uniform vec4 _benderHPDN[MaxBenders]; // hardness, power, directionality, noise
uniform int _grassBendersCount;

vec3 Bending(vec3 world, float flutter)
{
    vec3 push = vec3(0.0);
    for (int i = 0; i < min(_grassBendersCount, MaxBenders); ++i) {
        vec3 local = (_benderWorld2Local[i] * vec4(world, 1.0)).xyz;
        if (any(greaterThan(abs(local), vec3(1.0))))
            continue;
        vec4 bender = _benderHPDN[i];
        vec3 away = mix(normalize(local + 0.0001), vec3(0.0, 0.0, 1.0), bender.z);
        float share = clamp(1.0 - length(pow(abs(local + away / 2.0) / 2.0, vec3(bender.x))), 0.0, 1.0);
        push += normalize(away * mat3(_benderWorld2Local[i])) * share * bender.y * (1.0 + flutter * bender.w);
    }
    return push;
}
#else
vec3 Bending(vec3 world, float flutter) { return vec3(0.0); }
#endif

void main()
{
    vec3 world = WorldPosition();
    float flutter = sin(uTime * 1.1 + _WindMain * 60.0 + dot(world.xz, vec2(0.35, 0.27)));
    vec3 push = _Wind * (0.06 + 0.05 * flutter) + Bending(world, flutter);
    push.y = -0.4 * min(length(push), 1.5);
    world += push * aExtra.x;

    gl_Position = WorldToClip(world);
    Illuminate(world, aNormal, aColor.rgb, vec3(0.0), 0.0);
}
#else
void main() { fragColor = vec4(Shade(vec3(1.0)), 1.0); }
#endif
