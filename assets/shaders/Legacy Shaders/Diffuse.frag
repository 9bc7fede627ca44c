#version 300 es
// Simple lit: one directional light plus ambient (Lambert) over the tinted main texture.
precision mediump float;

uniform sampler2D _MainTex;
uniform vec4 _Color;           // default 1 1 1 1
uniform vec3 uLightDirection;  // the way the light shines, world space, unit length
uniform vec3 uLightColor;      // colour times intensity
uniform vec3 uAmbient;

in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

void main() {
    vec4 albedo = texture(_MainTex, vUv) * _Color;
    float facing = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * facing), albedo.a);
}
