#version 300 es
// Shadow form: the mesh flattened along the light onto the ground plane y = _PlaneHeight,
// a little above it so the plane under it does not hide it.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform float _PlaneHeight;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 l = uLightDirection;
    // A light nearly parallel to the ground would throw the shadow to infinity.
    float down = min(l.y, -0.05);
    float t = (_PlaneHeight - world.y) / down;
    vec3 onPlane = world.xyz + l * t + vec3(0.0, 0.001, 0.0);
    gl_Position = uViewProjection * vec4(onPlane, 1.0);
}
