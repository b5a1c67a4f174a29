/*
 * Holds the GLSL ES 3.00 sources for surfaces, depth, sky, smoothing and flat drawing. Stages are
 * joined by name, so an `out` such as `vUv` or `vTint` must match the `in` of the fragment source
 * it is linked with. Attribute locations are fixed in the text, and vertex buffers have to follow
 * them. Each literal opens directly with `#version`, as GLSL ES wants it on the first line. The
 * depth conversion is a macro because adjacent string literals join at compile time, which puts
 * the same function into two fragment sources.
 */
#include "engine/render/Shaders.h"

namespace Engine::Shaders {

// A depth from the kept depth texture, or a fragment's own, as a distance along the view in world units.
// uDepthParameters: near, far, 1 when orthographic, 1 when the view kept its depth.
#define ENGINE_LINEAR_EYE_DEPTH \
    R"(
uniform sampler2D uCameraDepthTexture;
uniform vec4 uDepthParameters;
float LinearEyeDepth(float depth) {
    float near = uDepthParameters.x;
    float far = uDepthParameters.y;
    if (uDepthParameters.z > 0.5) return mix(near, far, depth);
    return 2.0 * near * far / (far + near - (depth * 2.0 - 1.0) * (far - near));
}
)"

const std::string_view SurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat4 uLightMatrix;
uniform float uInflate;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = normalize(mat3(uModel) * aNormal);
    world.xyz += vNormal * uInflate;
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor;
    vLight = uLightMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Blends a shaded colour with a sunlit one by `direct`, the sun-facing ramp times the shadow test,
// then adds sky fill, glint and rim. `uShading` 1 skips the lighting but still gets emission and
// fog; from 2 up, waves move the light colour and the dark and shadow colours are derived from it.
// `Shadow` averages nine comparisons, so 3 lit ones give 0.33, and points outside the map count as
// lit. Without a kept depth, `DepthBehind` gives 1e6, which makes shallows and foam vanish. Fog
// eases out: halfway between its two distances it is 0.75.
const std::string_view SurfaceFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
uniform int uShading;
uniform vec4 uColor;
uniform vec4 uColorDark;
uniform vec4 uShadowLight;
uniform vec4 uShadowDark;
uniform vec4 uEmission;
uniform vec4 uSpecular;
uniform sampler2D uMainTex;
uniform float uHasTexture;
uniform sampler2DShadow uShadowMap;
uniform float uReceivesShadows;
uniform float uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyFill;
uniform vec3 uRimColor;
uniform float uRimStrength;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uTime;
uniform vec2 uDepthTexel;
out vec4 fragColor;
)" ENGINE_LINEAR_EYE_DEPTH R"(
/// How far the kept depth lies behind this fragment, along the view; large where the view kept none.
float DepthBehind() {
    if (uDepthParameters.w < 0.5) return 1e6;
    float behind = texture(uCameraDepthTexture, gl_FragCoord.xy * uDepthTexel).r;
    return LinearEyeDepth(behind) - LinearEyeDepth(gl_FragCoord.z);
}

float Shadow() {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (uReceivesShadows < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - 0.0015));
    return lit / 9.0;
}

float Wave(vec2 p, float t) {
    return sin(p.x * 1.7 + t * 1.3) * 0.5 + sin(p.y * 2.3 - t * 0.9 + p.x * 0.6) * 0.35 + sin((p.x + p.y) * 3.1 + t * 2.1) * 0.15;
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uEye - vWorld);
    if (dot(n, toEye) < -0.2) n = -n;
    vec4 base = uColor * vColor;
    if (uHasTexture > 0.5) base *= texture(uMainTex, vec2(vUv.x, 1.0 - vUv.y));
    vec3 colour;
    vec3 emission = uEmission.rgb;
    float foam = 0.0;
    if (uShading == 1) {
        colour = base.rgb;
    } else {
        vec3 light = base.rgb;
        vec3 dark = uColorDark.rgb;
        vec3 shadowLight = uShadowLight.rgb;
        vec3 shadowDark = uShadowDark.rgb;
        if (uShading >= 2) {
            float w = Wave(vWorld.xz, uTime);
            if (uShading == 2) {
                float ripple = Wave(vWorld.xz * 0.9, uTime * 0.8);
                float crest = smoothstep(0.55, 0.65, ripple) * (1.0 - smoothstep(0.65, 0.8, ripple));
                float depth = clamp(length(uEye - vWorld) / 80.0, 0.0, 1.0);
                light = mix(light, dark, depth * 0.6 + w * 0.08) + vec3(crest * 0.12 * (1.0 - depth));
                n = normalize(n + vec3(cos(vWorld.x * 0.8 + uTime), 0.0, sin(vWorld.z * 1.1 - uTime)) * 0.05);
                // Where the view kept its depth, how deep the water is above what stands in it, roughly, in
                // world units: shallows brighten towards the sand, and foam laps at the edge.
                float below = DepthBehind() * max(toEye.y, 0.2);
                float shallow = 1.0 - smoothstep(0.0, 0.7, below);
                light = mix(light, light * vec3(0.92, 1.05, 0.98) + vec3(0.2, 0.17, 0.08), shallow * shallow * 0.7);
                float lap = Wave(vWorld.xz * 2.4, uTime * 1.6) * 0.05;
                foam = 1.0 - smoothstep(0.04, 0.16, below + lap);
                // A second, broken line that drifts out from the edge and fades.
                float drift = fract(uTime * 0.3);
                float line = 1.0 - smoothstep(0.0, 0.035, abs(below - 0.12 - drift * 0.35));
                foam = max(foam, line * (1.0 - drift) * smoothstep(0.1, 0.5, Wave(vWorld.xz * 3.7, uTime)) * 0.8);
            } else {
                float cell = Wave(vWorld.xz * (uShading == 3 ? 2.2 : 1.6), uTime * (uShading == 3 ? 0.5 : 1.4));
                float hot = smoothstep(0.1, 0.8, cell);
                light = mix(dark, light, hot);
                emission += light * (uShading == 3 ? 0.25 + 0.3 * hot : 0.15 + 0.15 * hot);
                if (uShading == 4) light += vec3(smoothstep(0.82, 0.95, fract(cell * 3.0 + uTime * 0.3)) * 0.25);
            }
            dark = light * 0.8;
            shadowLight = light * vec3(0.58, 0.62, 0.8);
            shadowDark = light * vec3(0.5, 0.52, 0.72);
        }
        float facing = dot(n, uSunDirection);
        float direct = smoothstep(-0.02, 0.35, facing) * Shadow();
        vec3 sunSide = mix(dark, light, smoothstep(0.0, 0.9, facing)) * uSunColor;
        vec3 shade = mix(shadowDark, shadowLight, n.y * 0.5 + 0.5);
        colour = mix(shade, sunSide, direct);
        colour += base.rgb * uSkyFill * 0.12 * (n.y * 0.5 + 0.5);
        colour += uSpecular.rgb * pow(max(dot(reflect(-uSunDirection, n), toEye), 0.0), 24.0) * direct * 0.6;
        float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 4.0);
        colour += uRimColor * rim * uRimStrength * (0.4 + 0.6 * direct);
        if (uShading == 2) colour += uSunColor * pow(max(dot(reflect(-uSunDirection, n), toEye), 0.0), 120.0) * 0.2;
        colour = mix(colour, mix(vec3(0.86, 0.95, 0.97), vec3(1.0), direct) * (0.75 + 0.25 * uSunColor), foam * 0.9);
    }
    colour += emission;
    float distance = length(uEye - vWorld);
    float fog = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    colour = mix(colour, uFogColor, fog * (2.0 - fog));
    fragColor = vec4(colour, base.a);
}
)";

// Needs location 0 alone, where the surface stage also has its positions. It has no `uInflate`, so
// it gives the depth of the surface before any swelling. It multiplies the matrices first while
// the surface stage goes through a world position, so depths from the two may differ by rounding.
const std::string_view DepthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The colour is constant; the depth comes from the rasteriser, as nothing here writes
// `gl_FragDepth`.
const std::string_view DepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer, just a draw of three vertices. Ids 0, 1 and 2 give corners (0,0), (2,0)
// and (0,2), which land at (-1,-1), (3,-1) and (-1,3) in clip space: one triangle that covers the
// view, with `vUv` running 0 to 1 over the visible part. It winds anticlockwise, which matters if
// culling is on.
const std::string_view FullScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Packs the eye depth, as a fraction of the far distance, into 24 bits over red, green and blue,
// high byte first, so that an 8-bit target can carry it. A fraction of 0.5 becomes 8388608, stored
// as 128, 0, 0; a reader rebuilds the number, divides by 16777215 and multiplies by far. The `min`
// is needed because at 1.0 the added half can round up to 16777216, which no longer fits. `highp
// int` is declared since mediump need not hold 24 bits.
const std::string_view DepthReaderFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec2 vUv;
out vec4 fragColor;
)" ENGINE_LINEAR_EYE_DEPTH R"(
void main() {
    float fraction = clamp(LinearEyeDepth(texture(uCameraDepthTexture, vUv).r) / uDepthParameters.y, 0.0, 1.0);
    uint e = min(uint(fraction * 16777215.0 + 0.5), 16777215u);
    fragColor = vec4(float(e >> 16u), float((e >> 8u) & 255u), float(e & 255u), 255.0) / 255.0;
}
)";

// Unprojects the pixel on the near and far planes and takes the difference as the view ray, which
// works for perspective and orthographic views without an eye position. The power 0.55 brings in
// the top colour early: at a height of 0.25 it is already about 47 percent. Below the horizon the
// colour settles at 0.92 of the horizon's once `direction.y` reaches -1/3. `uSunDirection` points
// towards the sun and should have unit length.
const std::string_view SkyFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 colour = mix(uHorizon, uTop, pow(up, 0.55));
    colour = mix(colour, uHorizon * 0.92, clamp(-direction.y * 3.0, 0.0, 1.0));
    colour += uSunColor * pow(max(dot(direction, uSunDirection), 0.0), 24.0) * 0.25;
    fragColor = vec4(colour, 1.0);
}
)";

// Edge-aware smoothing of the finished picture, after the usual luma-based fast approach.
const std::string_view SmoothingFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uImage;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec4 centre = texture(uImage, vUv);
    vec3 m = centre.rgb;
    float lm = Luma(m);
    float lnw = Luma(texture(uImage, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float lne = Luma(texture(uImage, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float lsw = Luma(texture(uImage, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float lse = Luma(texture(uImage, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float lowest = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float highest = max(lm, max(max(lnw, lne), max(lsw, lse)));
    if (highest - lowest < max(0.04, highest * 0.125)) { fragColor = centre; return; }
    vec2 direction = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uImage, vUv + direction * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uImage, vUv + direction * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uImage, vUv - direction * 0.5).rgb + texture(uImage, vUv + direction * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4((lb < lowest || lb > highest) ? a : b, centre.a);
}
)";

// The uv sits at location 1, where the surface stage expects a normal, so the two cannot share a
// vertex layout. There is no model matrix: corners must already be in the space that `uProjection`
// takes.
const std::string_view BlitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The tint multiplies alpha too, so a tint alpha of 0.5 halves the opacity and white changes
// nothing. The smoothing and depth sources sample without this vertical flip, so their textures
// and these are not interchangeable.
const std::string_view BlitFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uImage;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    // Images are uploaded from their top row.
    fragColor = texture(uImage, vec2(vUv.x, 1.0 - vUv.y)) * uTint;
}
)";

// Positions share the units of `uScreen` and start at the bottom left: on 800 by 600, (400, 150)
// lands at (0, -0.5). Depth is constant, so what lies on top is decided by draw order.
const std::string_view CanvasVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vTint;
void main() {
    vUv = aUv;
    vTint = aTint;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With `uShade` 1 the image's alpha is a distance field whose edge lies at 0.5, and `uHasImage` is
// not consulted. A softness of 0.1 gives half coverage at 0.5 and full at 0.6; it must stay above
// 0, as `smoothstep` is undefined for equal edges. The outline width is in the same distance
// units, not pixels: 0.2 moves the outer edge to 0.3. The tint's alpha fades fill and outline
// together. A saturation of 0 gives grey and 1 leaves the colour unchanged.
const std::string_view CanvasFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vTint;
uniform sampler2D uImage;
uniform float uHasImage;
uniform int uShade;
uniform float uSoftness;
uniform float uOutlineWidth;
uniform vec4 uOutlineColor;
uniform float uSaturation;
out vec4 fragColor;
void main() {
    vec4 colour;
    if (uShade == 1) {
        float distance = texture(uImage, vUv).a;
        float fill = smoothstep(0.5 - uSoftness, 0.5 + uSoftness, distance);
        float edge = 0.5 - uOutlineWidth;
        float outline = uOutlineWidth > 0.0 ? smoothstep(edge - uSoftness, edge + uSoftness, distance) : 0.0;
        vec3 rgb = mix(uOutlineColor.rgb, vTint.rgb, fill);
        float alpha = max(fill * vTint.a, outline * uOutlineColor.a * vTint.a);
        colour = vec4(rgb, alpha);
    } else {
        colour = vTint;
        if (uHasImage > 0.5) colour *= texture(uImage, vUv);
    }
    float grey = dot(colour.rgb, vec3(0.2126729, 0.7151522, 0.072175));
    colour.rgb = mix(vec3(grey), colour.rgb, uSaturation);
    fragColor = colour;
}
)";

#undef ENGINE_LINEAR_EYE_DEPTH

}  // namespace Engine::Shaders
