#version 300 es
// Shadow catcher: invisible where the light reaches it, _Color (its alpha the strength) where
// something stands between it and the directional light; blended over the camera picture.
precision highp float;

uniform sampler2D uShadowMap;  // depth seen from the light
uniform bool uHasShadowMap;    // false: nothing casts, nothing shows
uniform vec2 uShadowTexel;     // 1 / the map's size
uniform vec4 _Color;           // default 0 0 0 0.5

in vec3 vShadow;
out vec4 fragColor;

float Blocked(vec2 at) {
    return vShadow.z - 0.002 > texture(uShadowMap, at).r ? 1.0 : 0.0;
}

void main() {
    float shade = 0.0;
    if (uHasShadowMap && all(greaterThan(vShadow, vec3(0.0))) &&
        all(lessThan(vShadow, vec3(1.0)))) {
        // Four taps soften the edge by a texel.
        vec2 d = uShadowTexel * 0.5;
        shade = 0.25 * (Blocked(vShadow.xy - d) + Blocked(vShadow.xy + vec2(d.x, -d.y)) +
                        Blocked(vShadow.xy + vec2(-d.x, d.y)) + Blocked(vShadow.xy + d));
    }
    fragColor = vec4(_Color.rgb, _Color.a * shade);
}
