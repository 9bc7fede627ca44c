#version 300 es
// The skinned form of Mesh.vert, which every mesh shader without a vertex stage of its own also
// gets: each vertex is moved by up to four joints by weight, then placed like any mesh. A joint
// is an affine matrix sent as its three rows (uJointRows[3j], [3j + 1], [3j + 2]), which keeps
// 64 joints inside the 256 vectors every OpenGL ES 3.0 vertex stage has.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uJointRows[192];
uniform vec4 _MainTex_ST;  // default 1 1 0 0 (tiling xy, offset zw)

out vec3 vNormal;
out vec2 vUv;

void main() {
    ivec4 j = clamp(ivec4(aJoints + 0.5), 0, 63) * 3;
    vec4 r0 = aWeights.x * uJointRows[j.x] + aWeights.y * uJointRows[j.y] +
              aWeights.z * uJointRows[j.z] + aWeights.w * uJointRows[j.w];
    vec4 r1 = aWeights.x * uJointRows[j.x + 1] + aWeights.y * uJointRows[j.y + 1] +
              aWeights.z * uJointRows[j.z + 1] + aWeights.w * uJointRows[j.w + 1];
    vec4 r2 = aWeights.x * uJointRows[j.x + 2] + aWeights.y * uJointRows[j.y + 2] +
              aWeights.z * uJointRows[j.z + 2] + aWeights.w * uJointRows[j.w + 2];
    vec4 p = vec4(aPosition, 1.0);
    vec3 position = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
    vec3 normal = vec3(dot(r0.xyz, aNormal), dot(r1.xyz, aNormal), dot(r2.xyz, aNormal));
    vNormal = uNormalMatrix * normal;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = uViewProjection * (uModel * vec4(position, 1.0));
}
