#version 300 es
// The picture behind a view (the camera picture): one triangle over the whole target, the
// picture scaled about its centre so it covers the view without stretching.
uniform vec2 uUvScale;  // the part of the picture across and up the view, 0..1
uniform bool uFlipV;    // the renderer's own targets keep rows bottom up

out vec2 vUv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 uv = 0.5 + (corner - 0.5) * uUvScale;
    // Pictures store their top row first: up the view is down the picture.
    vUv = uFlipV ? uv : vec2(uv.x, 1.0 - uv.y);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
