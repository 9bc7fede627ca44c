#version 300 es
// Shadow catcher: clip position, and where the point lies in the light's shadow map.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;  // world to the shadow map: xy texture, z depth, all 0..1

out vec3 vShadow;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vShadow = (uShadowMatrix * world).xyz;
    gl_Position = uViewProjection * world;
}
