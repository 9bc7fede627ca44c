#version 300 es
// The vertex stage every mesh shader without one of its own shares: positions, normals and
// texture coordinates in object space, to clip space and world-space normals.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 _MainTex_ST;  // default 1 1 0 0 (tiling xy, offset zw)

out vec3 vNormal;
out vec2 vUv;

void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
