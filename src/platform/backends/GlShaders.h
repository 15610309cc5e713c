#pragma once
// Shader bodies (the version header is added at run time, see GlProgram).
namespace sr::shaders {

// The lit program comes in variants chosen by defines, because a software rasterizer
// pays for what a shader may do: TEXTURED samples the material's
// picture (an untextured material is its colour alone); SHADOWS is 0 (none), 1 (one
// filtered tap) or 2 (two filtered taps, across alternate diagonals on neighbouring
// pixels). Lighting, ambient and the shadow bias are worked out per vertex: the meshes are
// flat-faced boxes and planes for the most part, where that is exact, and Gouraud-smooth elsewhere;
// fog stays per pixel because it clamps along long ground triangles.
//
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
uniform vec3 uCameraPos;
uniform vec3 uCameraFwd;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vAmbient;  // colour times ambient (plus emissive when untextured)
out vec3 vSun;      // colour times sunlight
out float vDepth;
out float vAlpha;
#if TEXTURED
out vec2 vUv;
out vec3 vEmissive;
#endif
#if SHADOWS > 0
uniform mat4 uLightViewProj;
uniform float uShadowBias;
out vec3 vShadowPos;  // shadow-map coordinates with the depth bias taken off
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    // Inverse transpose of a rotation-and-scale matrix: each column over its squared
    // length.
    vec3 c0 = iModel0.xyz, c1 = iModel1.xyz, c2 = iModel2.xyz;
    mat3 nm = mat3(c0 / max(dot(c0, c0), 1e-8), c1 / max(dot(c1, c1), 1e-8),
                   c2 / max(dot(c2, c2), 1e-8));
    vec3 n = normalize(nm * aNormal);
    float ndl = max(dot(n, -uLightDir), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vAmbient = iColor.rgb * ambient;
    vSun = iColor.rgb * uLightColor * ndl;
    vAlpha = iColor.a;
#if TEXTURED
    vUv = aUv * iParams.xy;
    vEmissive = iEmissive.rgb;
#else
    vAmbient += iEmissive.rgb;
#endif
#if SHADOWS > 0
    vec4 sp = uLightViewProj * world;
    vShadowPos = sp.xyz / sp.w * 0.5 + 0.5;
    vShadowPos.z -= uShadowBias * (1.0 + 3.0 * (1.0 - ndl));
#endif
    vDepth = dot(world.xyz - uCameraPos, uCameraFwd);
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vAmbient;
in vec3 vSun;
in float vDepth;
in float vAlpha;
uniform vec3 uFogColor;
uniform vec2 uFog;  // fog amount = clamp(depth * x + y, 0, 1); zero when off
out vec4 fragColor;
#if TEXTURED
in vec2 vUv;
in vec3 vEmissive;
uniform sampler2D uTex;
#endif
#if SHADOWS > 0
in vec3 vShadowPos;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadow;  // strength, tap offset (texels of the map)
float ShadowFactor() {
    vec3 p = vShadowPos;
    // Outside the map is lit.
    vec3 inside = step(vec3(0.0), p) * step(p, vec3(1.0));
    float amount = uShadow.x * inside.x * inside.y * inside.z;
#if SHADOWS == 1
    float s = texture(uShadowMap, p);
#else
    // Two filtered taps across one diagonal, the other diagonal on the next pixel: each
    // pair of neighbours averages to four taps around the point, for half their texel
    // reads. A software rasterizer runs both sides of a branch for its blocks of pixels,
    // so a cheap "wholly lit or dark" test first would only add a fifth tap.
    float t = uShadow.y;
    vec2 d = mod(gl_FragCoord.x + gl_FragCoord.y, 2.0) < 1.0 ? vec2(t, t) : vec2(t, -t);
    float s = 0.5 * (texture(uShadowMap, vec3(p.xy - d, p.z)) +
                     texture(uShadowMap, vec3(p.xy + d, p.z)));
#endif
    return mix(1.0, s, amount);
}
#endif
void main() {
#if SHADOWS > 0
    vec3 col = vAmbient + vSun * ShadowFactor();
#else
    vec3 col = vAmbient + vSun;
#endif
    float alpha = vAlpha;
#if TEXTURED
    vec4 tex = texture(uTex, vUv);
    col = col * tex.rgb + vEmissive;
    alpha *= tex.a;
#endif
    float f = clamp(vDepth * uFog.x + uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(col, uFogColor, f), alpha);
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

// The map's still layer laid on the ground: a rectangle of the world's x and z at one
// height, its picture drawn from straight above. Where nothing was drawn into it (alpha
// 0) the inset's own sky shows; the edges' colour is divided back out of their alpha.
inline constexpr const char* kMapLayerVertex = R"(
uniform mat4 uViewProj;
uniform vec4 uArea;  // x0, z0, x1, z1
uniform float uGround;
out vec2 vUv;
void main() {
    vec2 c = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1));
    vUv = c;
    gl_Position = uViewProj * vec4(mix(uArea.x, uArea.z, c.x), uGround, mix(uArea.y, uArea.w, c.y), 1.0);
}
)";
inline constexpr const char* kMapLayerFragment = R"(
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv);
    if (c.a < 0.5) discard;
    fragColor = vec4(c.rgb / c.a, 1.0);
}
)";
// Interface quads in screen pixels, origin bottom-left, y up. aLocal is the point's
// place inside its element (0..1, y up). aFill: (amount, method, origin, clockwise);
// methods: 0 none, 1 horizontal, 2 vertical, 3 radial 360 (origin: start angle). The
// fill is worked out only by the FILLED variant: a software rasterizer runs every branch
// of a shader for every pixel, and most quads are plain pictures.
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
#if FILLED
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
#endif
    fragColor = texture(uTex, vUv) * vColor;
}
)";

}  // namespace sr::shaders
