#version 300 es
// Interface quads: a picture (or plain white) tinted by the vertex colour, or glyph coverage
// (one channel) as the alpha of the vertex colour.
precision highp float;

uniform sampler2D uTexture;
uniform bool uCoverage;
uniform bool uFlipV;  // the renderer's own targets keep rows bottom up

in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 texel = texture(uTexture, uFlipV ? vec2(vUv.x, 1.0 - vUv.y) : vUv);
    fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * texel.r) : texel * vColor;
}
