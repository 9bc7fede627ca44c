#version 300 es
// Lookup-table colour grading: the picture's colour looked up in a strip of uLutSize slices
// (one per blue step left to right, each uLutSize x uLutSize: red across, green down the
// rows of the picture), mixed in by uBlend (0: the picture as it was, 1: fully graded).
precision highp float;

uniform sampler2D uScene;
uniform sampler2D uLut;
uniform float uLutSize;
uniform float uBlend;

out vec4 fragColor;

vec3 Lookup(vec3 c) {
    float n = uLutSize;
    float blue = c.b * (n - 1.0);
    float lower = floor(blue);
    float upper = min(lower + 1.0, n - 1.0);
    // Texel centres inside one slice.
    vec2 inSlice = (c.rg * (n - 1.0) + 0.5) / vec2(n * n, n);
    vec3 a = texture(uLut, inSlice + vec2(lower / n, 0.0)).rgb;
    vec3 b = texture(uLut, inSlice + vec2(upper / n, 0.0)).rgb;
    return mix(a, b, blue - lower);
}

void main() {
    // The very texel under this pixel: a blend of 0 gives the picture back unchanged.
    vec4 picture = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0);
    fragColor = vec4(mix(picture.rgb, Lookup(picture.rgb), uBlend), picture.a);
}
