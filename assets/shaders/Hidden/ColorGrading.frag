#version 300 es
// Lookup-table colour grading: the picture's colour looked up in a strip of _LutSize slices
// (one per blue step left to right, each _LutSize x _LutSize: red across, green down the
// rows of the picture), mixed in by _Blend (0: the picture as it was, 1: fully graded).
precision highp float;

uniform sampler2D uScene;
uniform sampler2D _Lut;
uniform float _LutSize;
uniform float _Blend;

in vec2 vUv;
out vec4 fragColor;

vec3 Lookup(vec3 c) {
    float n = _LutSize;
    float blue = c.b * (n - 1.0);
    float lower = floor(blue);
    float upper = min(lower + 1.0, n - 1.0);
    // Texel centres inside one slice.
    vec2 inSlice = (c.rg * (n - 1.0) + 0.5) / vec2(n * n, n);
    vec3 a = texture(_Lut, inSlice + vec2(lower / n, 0.0)).rgb;
    vec3 b = texture(_Lut, inSlice + vec2(upper / n, 0.0)).rgb;
    return mix(a, b, blue - lower);
}

void main() {
    vec4 picture = texture(uScene, vUv);
    fragColor = vec4(mix(picture.rgb, Lookup(picture.rgb), _Blend), picture.a);
}
