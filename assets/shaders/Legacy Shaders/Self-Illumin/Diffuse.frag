#version 300 es
// Lit like Diffuse, but never darker than its own picture where the illumination map's alpha
// says it glows (with no map: everywhere).
precision mediump float;

uniform sampler2D _MainTex;
uniform sampler2D _Illum;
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
    vec3 lit = albedo.rgb * (uAmbient + uLightColor * facing);
    vec3 glow = albedo.rgb * texture(_Illum, vUv).a;
    fragColor = vec4(max(lit, glow), albedo.a);
}
