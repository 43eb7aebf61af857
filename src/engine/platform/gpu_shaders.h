#pragma once

// The game's few materials, in GLSL ES 3.0. Colours arrive premultiplied, and every program writes
// premultiplied colour: an alpha of 0 then adds light instead of covering. Fragments work in high precision, since
// a medium-precision texture coordinate is off by several texels on a large atlas page.

namespace engine::shaders {

inline constexpr const char* FLAT_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline_color;
layout(location = 4) in vec3 a_params;
layout(location = 5) in vec2 a_uv2;
uniform mat4 u_view_projection;
uniform float u_time;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline_color;
out float v_outline;
out float v_along;
flat out vec2 v_kind;
const float SHEEN_PERIOD = 4.0;
const float SHEEN_SWEEP = 0.8;
const float SHEEN_SLANT = 0.5;
const float SHEEN_WIDTH = 0.26;
const float SHEEN_TRAIL = 0.48;  // also in the fragment program, with SHEEN_WIDTH
const float SHEEN_OFF = 1000.0;
const float GLOW_PERIOD = 2.0;
const float GLOW_LOW = 0.55;
const float TURN = 6.2831853;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline_color = a_outline_color;
    v_outline = a_params.x;
    int mode = int(a_params.y + 0.5);
    int shading = int(a_params.z + 0.5);
    // Additive and glyph, each 0 or 1: the fragments mix rather than branch.
    v_kind = vec2(mode == 1 ? 1.0 : 0.0, mode == 2 ? 1.0 : 0.0);

    // Where the fragment lies from the sheen's streak, in the graphic's heights across it, so that the streak
    // leans and spreads alike on a square and on a long bar; a sheen quad's outline slot holds the graphic's width
    // over its height. It is linear over the graphic, so the vertices work it out and the fragments only
    // interpolate it; far off for everything else, and while the sheen rests between sweeps.
    float wide = a_params.x;
    float sweep = fract(u_time / SHEEN_PERIOD) * SHEEN_PERIOD / SHEEN_SWEEP;
    float head = mix(-SHEEN_SLANT - SHEEN_WIDTH, wide + SHEEN_TRAIL + SHEEN_WIDTH, sweep);
    v_along = shading == 1 && sweep < 1.0 ? a_uv2.x * wide - a_uv2.y * SHEEN_SLANT - head : SHEEN_OFF;

    // A glow breathes as one, so its vertex colours carry the breath.
    if (shading == 2) {
        v_color *= mix(GLOW_LOW, 1.0, 0.5 + 0.5 * sin(TURN * (u_time / GLOW_PERIOD + a_uv2.x)));
    }
    gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// Sprites and glyphs in one program, so that they batch together. A sprite's texel is tinted by its colour; an
// additive sprite writes no alpha and so adds its light. A glyph's texture holds the distance to its edge, 0.5 on
// the edge: the edge is smoothed over one screen pixel whatever the size, and the outline is the same shape grown by
// the vertex's outline width. Both textures are read everywhere, since derivatives need uniform control flow.
//
// A sheen is a leaning streak of light, with a thin one trailing it, that sweeps over the graphic from left to
// right once a period and then rests. Ink outlines and cast shadows are not glossy, so it fades out on dark texels
// (premultiplied, a soft edge counts as darker). Every fragment pays for it, as a software rasteriser runs both
// sides of a branch: it is kept to a few operations.
inline constexpr const char* FLAT_FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_glyphs;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline_color;
in float v_outline;
in float v_along;
flat in vec2 v_kind;
out vec4 o_color;
// The streak's half width and the trail's lag, as in the vertex program.
const float SHEEN_WIDTH = 0.26;
const float SHEEN_TRAIL = 0.48;
const float SHEEN_LIGHT = 0.55;
const float SHEEN_DARK = 0.12;
const float SHEEN_FADE = 3.6;
const vec3 LUMA = vec3(0.3, 0.59, 0.11);
float Band(float distance, float half_width) {
    float t = 1.0 - min(abs(distance) / half_width, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
void main() {
    float distance = texture(u_glyphs, v_uv).r;
    float smoothing = max(fwidth(distance) * 0.7, 0.001);
    float fill = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
    float edge = 0.5 - v_outline;
    float outer = smoothstep(edge - smoothing, edge + smoothing, distance);
    vec4 glyph = mix(v_outline_color * outer, v_color, fill);

    vec4 sprite = texture(u_texture, v_uv) * v_color;
    float streak = Band(v_along, SHEEN_WIDTH) + 0.6 * Band(v_along + SHEEN_TRAIL, SHEEN_WIDTH * 0.3);
    float light = clamp((dot(sprite.rgb, LUMA) - SHEEN_DARK * sprite.a) * SHEEN_FADE, 0.0, 1.0);
    sprite.rgb += vec3(streak * SHEEN_LIGHT * light * sprite.a);

    sprite.a *= 1.0 - v_kind.x;
    o_color = mix(sprite, glyph, v_kind.y);
}
)";

// Meshes, plain or skinned: a skinned vertex names its joint, a plain mesh has one identity joint. The world's z
// grows away from the viewer; the fragments light in view space, where it grows towards them. A decal is drawn a
// hair nearer than the surface it lies on; a hull grows along its outline direction and sinks back by its depth.
inline constexpr const char* MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_outline;
layout(location = 4) in float a_joint;
layout(location = 5) in vec4 a_finish;
uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform mat4 u_joints[24];
uniform float u_hull;
uniform float u_depth;
uniform vec3 u_hull_shade;
uniform vec4 u_shadow;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_finish;
out vec3 v_shadow;
void main() {
    mat4 placement = u_model * u_joints[int(a_joint + 0.5)];
    vec3 grow = dot(a_outline, a_outline) > 0.0 ? a_outline : a_normal;
    vec4 world = placement * vec4(a_position, 1.0);
    if (u_hull > 0.0) {
        world.xyz += normalize(mat3(placement) * grow) * u_hull * a_finish.z;
    }
    world.z += u_depth;
    vec3 normal = normalize(mat3(placement) * a_normal);
    v_normal = vec3(normal.xy, -normal.z);
    v_color = u_hull > 0.0 ? vec4(a_color.rgb * a_color.rgb * u_hull_shade, 0.0) : a_color;
    v_finish = a_finish.xy;
    vec3 view = vec3(world.xy, -world.z);
    v_shadow = a_finish.w > 0.5 && u_shadow.w > 0.0 ? (u_shadow.xyz - view) / u_shadow.w : vec3(9.0, 0.0, 0.0);
    gl_Position = u_view_projection * world;
}
)";

// Two steps of light from the top left with saturated violet in the shade, the head's shadow on the body, a soft
// gradient across the lit side, hard glints on glossy shapes and a thin cool rim on the shaded side. Glowing
// shapes keep their own colour.
inline constexpr const char* TOON_FRAGMENT = R"(#version 300 es
precision highp float;
uniform vec4 u_tint;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_finish;
in vec3 v_shadow;
out vec4 o_color;
const vec3 LIGHT = vec3(0.40, 0.66, 0.636);
const vec3 SHADOW_RAY = vec3(0.2, 0.80, 0.566);
const vec3 GLINT = vec3(0.27, 0.50, 0.823);
const vec3 RIM = vec3(-0.86, 0.30, -0.42);
void main() {
    vec3 n = normalize(v_normal);
    vec3 c = v_color.rgb;
    float d = dot(n, LIGHT);
    float lit = smoothstep(0.16, 0.24, d);
    float along = max(dot(v_shadow, SHADOW_RAY), 0.0);
    lit *= smoothstep(0.93, 1.0, length(v_shadow - SHADOW_RAY * along));
    vec3 shade = c * mix(c, vec3(1.0), 0.45) * vec3(0.79, 0.68, 0.84) + vec3(0.02, 0.01, 0.07);
    vec3 color = mix(shade * (1.0 + 0.16 * max(-n.y, 0.0)), c * (0.95 + 0.09 * d), lit);
    color += lit * smoothstep(0.84, 0.88, d) * vec3(0.05, 0.05, 0.03);
    float s = dot(n, GLINT);
    color = mix(color, vec3(1.0, 1.0, 0.96),
                v_finish.x * lit * (0.85 * smoothstep(0.972, 0.98, s) + 0.2 * smoothstep(0.88, 0.9, s)));
    float rim = smoothstep(0.80, 0.84, dot(n, RIM) + 0.24);
    color = mix(color, min(c * 0.85 + vec3(0.22, 0.34, 0.5), 1.0), rim * 0.9);
    color = mix(color, c, v_finish.y);
    vec4 tinted = vec4(color, v_color.a) * u_tint;
    o_color = vec4(tinted.rgb * tinted.a, tinted.a);
}
)";

inline constexpr const char* UNLIT_FRAGMENT = R"(#version 300 es
precision highp float;
uniform vec4 u_tint;
uniform float u_tint_only;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
void main() {
    // A hull's colour is its tint, lifted by the colour of the surface it outlines.
    vec4 tinted = mix(v_color, vec4(1.0), u_tint_only) * u_tint + vec4(v_color.rgb, 0.0) * u_tint_only;
    o_color = vec4(tinted.rgb * tinted.a, tinted.a);
}
)";

}  // namespace engine::shaders
