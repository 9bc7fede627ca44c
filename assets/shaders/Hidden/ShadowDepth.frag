#version 300 es
// The shadow map's pass: depth alone, seen from the directional light.
precision mediump float;

out vec4 fragColor;

void main() {
    fragColor = vec4(1.0);
}
