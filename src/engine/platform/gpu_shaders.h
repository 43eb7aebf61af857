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
layout(location = 4) in vec2 a_params;
uniform mat4 u_view_projection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline_color;
out vec2 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline_color = a_outline_color;
    v_params = a_params;
    gl_Position = u_view_projection * vec4(a_position, 1.0);
}
)";

// Sprites and glyphs in one program, so that they batch together. A sprite's texel is tinted by its colour; an
// additive sprite writes no alpha and so adds its light. A glyph's texture holds the distance to its edge, 0.5 on
// the edge: the edge is smoothed over one screen pixel whatever the size, and the outline is the same shape grown by
// the vertex's outline width. Both textures are read everywhere, since derivatives need uniform control flow.
inline constexpr const char* FLAT_FRAGMENT = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_glyphs;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline_color;
in vec2 v_params;
out vec4 o_color;
void main() {
    float distance = texture(u_glyphs, v_uv).r;
    float smoothing = max(fwidth(distance) * 0.7, 0.001);
    float fill = smoothstep(0.5 - smoothing, 0.5 + smoothing, distance);
    float edge = 0.5 - v_params.x;
    float outer = smoothstep(edge - smoothing, edge + smoothing, distance);
    vec4 glyph = mix(v_outline_color * outer, v_color, fill);

    vec4 sprite = texture(u_texture, v_uv) * v_color;
    sprite.a *= 1.0 - step(0.5, v_params.y);

    o_color = mix(sprite, glyph, step(1.5, v_params.y));
}
)";

inline constexpr const char* MESH_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
uniform mat4 u_model;
uniform float u_hull;
out vec3 v_normal;
out vec4 v_color;
void main() {
    vec3 normal = normalize(mat3(u_model) * a_normal);
    vec4 world = u_model * vec4(a_position + a_normal * u_hull, 1.0);
    v_normal = normal;
    v_color = a_color;
    gl_Position = u_view_projection * world;
}
)";

// Two steps of light from the top left, violet in the shade, and a thin cool rim on the shaded side.
inline constexpr const char* TOON_FRAGMENT = R"(#version 300 es
precision highp float;
uniform vec4 u_tint;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
const vec3 LIGHT = normalize(vec3(-0.55, 0.65, -0.52));
const vec3 SHADE = vec3(0.62, 0.52, 0.86);
const vec3 RIM = vec3(0.55, 0.75, 1.0);
void main() {
    vec3 normal = normalize(v_normal);
    float light = dot(normal, LIGHT);
    float lit = smoothstep(0.02, 0.08, light);
    vec3 color = v_color.rgb * mix(SHADE, vec3(1.0), lit);
    float rim = smoothstep(0.72, 0.8, 1.0 - abs(normal.z)) * (1.0 - lit);
    color = mix(color, RIM, rim * 0.35);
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
    vec4 tinted = mix(v_color, vec4(1.0), u_tint_only) * u_tint;
    o_color = vec4(tinted.rgb * tinted.a, tinted.a);
}
)";

}  // namespace engine::shaders
