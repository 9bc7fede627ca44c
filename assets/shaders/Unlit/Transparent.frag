#version 300 es
// Unlit transparent: the main texture tinted by the material colour, its alpha blended over
// what lies behind (the transparent queue draws back to front).
precision mediump float;

uniform sampler2D _MainTex;
uniform vec4 _Color;  // default 1 1 1 1

in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, vUv) * _Color;
}
