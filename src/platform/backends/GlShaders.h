#pragma once
// Shader bodies (the version header is added at run time, see GlProgram).
namespace sr::shaders {

// Per-instance attributes: model matrix (locations 3-6), colour, emissive, and
// (tiling x, tiling y, receives shadows, unused).
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmissive;
layout(location = 9) in vec4 iParams;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraFwd;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmissive;
out vec4 vShadowPos;
out float vDepth;
out float vReceive;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    // Inverse transpose of a rotation-and-scale matrix: each column over its squared
    // length.
    vec3 c0 = iModel0.xyz, c1 = iModel1.xyz, c2 = iModel2.xyz;
    mat3 nm = mat3(c0 / max(dot(c0, c0), 1e-8), c1 / max(dot(c1, c1), 1e-8),
                   c2 / max(dot(c2, c2), 1e-8));
    vNormal = nm * aNormal;
    vUv = aUv * iParams.xy;
    vColor = iColor;
    vEmissive = iEmissive.rgb;
    vShadowPos = uLightViewProj * world;
    vDepth = dot(world.xyz - uCameraPos, uCameraFwd);
    vReceive = iParams.z;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmissive;
in vec4 vShadowPos;
in float vDepth;
in float vReceive;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec4 uFog;     // start, end, on, unused
uniform vec4 uShadow;  // on, strength, texel size, bias
out vec4 fragColor;
float ShadowFactor(vec3 n) {
    if (uShadow.x < 0.5 || vReceive < 0.5) return 1.0;
    vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(n, -uLightDir), 0.0, 1.0);
    float ref = p.z - uShadow.w * (1.0 + 3.0 * slope);
    float t = uShadow.z;
    if (t <= 0.0) return mix(1.0, texture(uShadowMap, vec3(p.xy, ref)), uShadow.y);
    float s = texture(uShadowMap, vec3(p.xy + vec2(-t, -t), ref));
    s += texture(uShadowMap, vec3(p.xy + vec2(t, -t), ref));
    s += texture(uShadowMap, vec3(p.xy + vec2(-t, t), ref));
    s += texture(uShadowMap, vec3(p.xy + vec2(t, t), ref));
    return mix(1.0, s * 0.25, uShadow.y);
}
void main() {
    vec4 base = vColor * texture(uTex, vUv);
    vec3 n = normalize(vNormal);
    float ndl = max(dot(n, -uLightDir), 0.0);
    float sh = ShadowFactor(n);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 col = base.rgb * (ambient + uLightColor * ndl * sh) + vEmissive;
    if (uFog.z > 0.5) {
        float f = clamp((vDepth - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        col = mix(col, uFogColor, f);
    }
    fragColor = vec4(col, base.a);
}
)";

inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProj;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProj * (model * vec4(aPos, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A full-screen triangle at the far plane; the colour follows the view ray's height.
inline constexpr const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInvViewProj * vec4(p, -1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    float h = normalize(vRay).y;
    float t = pow(clamp(h, 0.0, 1.0), 0.6);
    fragColor = vec4(mix(uHorizon, uZenith, t), 1.0);
}
)";

// Interface quads in screen pixels, origin bottom-left, y up. aLocal is the point's
// place inside its element (0..1, y up). aFill: (amount, method, origin, clockwise);
// methods: 0 none, 1 horizontal, 2 vertical, 3 radial 360 (origin: start angle).
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFill;
layout(location = 4) in vec2 aLocal;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vFill;
out vec2 vLocal;
void main() {
    vUv = aUv;
    vColor = aColor;
    vFill = aFill;
    vLocal = aLocal;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vFill;
in vec2 vLocal;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    float amount = vFill.x;
    int method = int(vFill.y + 0.5);
    int origin = int(vFill.z + 0.5);
    if (method == 1) {
        float x = origin == 1 ? 1.0 - vLocal.x : vLocal.x;
        if (x > amount) discard;
    } else if (method == 2) {
        float y = origin == 1 ? 1.0 - vLocal.y : vLocal.y;
        if (y > amount) discard;
    } else if (method == 3) {
        // Angle from the starting direction (vFill.z radians clockwise from the top),
        // growing the way the fill runs.
        vec2 d = vLocal - vec2(0.5);
        float a = atan(d.x, d.y) - vFill.z;
        if (vFill.w < 0.5) a = -a;
        a = mod(a, 6.2831853);
        if (a > amount * 6.2831853) discard;
    }
    fragColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace sr::shaders
