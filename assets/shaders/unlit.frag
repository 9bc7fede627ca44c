#version 300 es
// Unlit textured: the main texture tinted by the material colour, alpha included (the
// transparent queue blends it).
precision mediump float;

uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, vUv) * _Color;
}
