#version 300 es
// Depth-only mask: its material writes depth and no colour, so what lies behind it in the
// world is hidden and the camera picture shows through.
precision mediump float;

out vec4 fragColor;

void main() {
    fragColor = vec4(0.0);
}
