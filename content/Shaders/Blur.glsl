/* { "values": { "_Radius": 0.014, "_Color": [1, 1, 1, 1] } } */
// An image filter. It is meant for a small destination, as it reads the source many times for each pixel.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Radius; // as a share of the picture's height
uniform vec4 _Color;

VARYING vec2 vUV;

#ifdef VERTEX
void main()
{
    gl_Position = WorldToClip(WorldPosition());
    vUV = aUV;
}
#else
const int Taps = 24;
// Steps of the golden angle spread the taps evenly over a disc.
const mat2 Turn = mat2(-0.737369, 0.675490, -0.675490, -0.737369);

void main()
{
    vec2 reach = _Radius * vec2(_MainTex_TexelSize.x * _MainTex_TexelSize.w, 1.0);
    vec2 direction = vec2(1.0, 0.0);
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < Taps; ++tap) {
        float share = (float(tap) + 0.5) / float(Taps);
        sum += vec4(texture(_MainTex, vUV + direction * reach * sqrt(share)).rgb, 1.0) * (1.0 - 0.7 * share);
        direction = Turn * direction;
    }
    fragColor = sum / sum.a * _Color;
}
#endif
