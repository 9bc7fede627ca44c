#version 300 es
// A glowing surface that fades out: the emission picture, unlit, with the whole surface's
// opacity _OpacityValue (a story model vanishing).
precision mediump float;

uniform sampler2D _MainTex;
uniform sampler2D _EmisMap;
uniform vec4 _Color;          // default 1 1 1 1
uniform float _OpacityValue;  // default 1

in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;

void main() {
    float alpha = texture(_MainTex, vUv).a * _Color.a;
    fragColor = vec4(texture(_EmisMap, vUv).rgb * _Color.rgb, alpha * _OpacityValue);
}
