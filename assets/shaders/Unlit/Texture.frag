#version 300 es
// Unlit textured: the main texture tinted by the material colour, opaque.
precision mediump float;

uniform sampler2D _MainTex;
uniform vec4 _Color;  // default 1 1 1 1

in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = vec4((texture(_MainTex, vUv) * _Color).rgb, 1.0);
}
