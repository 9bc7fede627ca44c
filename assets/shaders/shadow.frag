#version 300 es
// The shadow's colour: dark and see-through (_ShadowColor's alpha is its strength).
precision mediump float;

uniform vec4 _ShadowColor;

out vec4 fragColor;

void main() {
    fragColor = _ShadowColor;
}
