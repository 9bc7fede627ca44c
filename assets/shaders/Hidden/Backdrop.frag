#version 300 es
// The picture behind a view, opaque.
precision mediump float;

uniform sampler2D uPicture;

in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
