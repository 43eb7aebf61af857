/*
 * Lays out an interface from its root canvas downwards. ScaleFactor turns screen pixels into
 * canvas units, Canvas::Layout centres and scales the root object on the main camera, and LayOut
 * then walks the children depth first. An element gets its rectangle before its children are
 * visited, because they are placed inside it. Opacity and clip travel down as values and end up in
 * the graphics, which use them when they draw.
 */
#include "engine/canvas/canvas.h"

#include <cmath>
#include <optional>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    // Both the divisions and the logarithms need positive sizes, so a minimised screen or an unset
    // reference gives a neutral factor.
    if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blending on a logarithmic scale treats halving and doubling alike.
    const float by_width = std::log2(screen.x / reference_resolution.x);
    const float by_height = std::log2(screen.y / reference_resolution.y);
    const float weight = std::clamp(match, 0.0f, 1.0f);
    // A 1080x1920 screen against 720x1440 has ratios 1.5 and 1.333: match 0 gives 1.5, match 1
    // gives 1.333, and 0.5 gives their geometric mean, about 1.414.
    return std::exp2(by_width + (by_height - by_width) * weight);
}

void CanvasScaler::Register() {
    ComponentTypes::Register<CanvasScaler>("CanvasScaler")
        .Property("reference", &CanvasScaler::reference_resolution)
        .Property("match", &CanvasScaler::match);
}

namespace {

// The result is aligned to the world axes, so a rotated rectangle yields the larger box that
// encloses it. Depth is dropped.
Rect WorldBounds(const RectTransform& rect) {
    glm::vec3 corners[4];
    rect.WorldCorners(corners);
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const glm::vec3& corner : corners) {
        lo = glm::min(lo, glm::vec2(corner));
        hi = glm::max(hi, glm::vec2(corner));
    }
    return {lo, hi - lo};
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const glm::vec2 lo = glm::max(a->min(), b.min());
    // Clamping to lo keeps the size from going negative: spans 0..10 and 20..30 give lo 20 and hi
    // 20, an empty clip rather than an inverted one.
    const glm::vec2 hi = glm::max(lo, glm::min(a->max(), b.max()));
    return Rect{lo, hi - lo};
}

// Lays out one element against its parent's rectangle, then what is below it.
void LayOut(Object& object, const Rect& parent, float alpha, std::optional<Rect> clip) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    // The walk ends at an object without a RectTransform, so what is below it is not laid out
    // either.
    if (!rect) return;
    const RectTransform::Parts& parts = rect->parts();
    rect->Place(parent);
    if (parts.fitter && parts.fitter->is_active_and_enabled()) {
        // The first Place has settled the width by now, which content may need to work out its
        // height. An enabled layout group takes precedence over the object's own content.
        glm::vec2 content = rect->rect().size;
        if (parts.group && parts.group->is_active_and_enabled())
            content = parts.group->PreferredSize();
        else if (parts.content)
            content = parts.content->PreferredContentSize(rect->rect().size.x);
        if (parts.fitter->fit_width) rect->SetSize(0, content.x);
        if (parts.fitter->fit_height) rect->SetSize(1, content.y);
        // The fitted size changes the rectangle, so it is placed again before anything below reads
        // it.
        rect->Place(parent);
    }
    // Fade and mask are applied before the graphics are told, so they also affect graphics on this
    // same object. Siblings are untouched, since both values are local copies.
    if (parts.fade && parts.fade->is_active_and_enabled()) alpha *= parts.fade->alpha;
    if (parts.mask && parts.mask->is_active_and_enabled()) clip = Intersect(clip, WorldBounds(*rect));
    for (size_t i = 0; i < parts.graphic_count; ++i) parts.graphics[i]->SetCanvasState(alpha, clip);
    // The group arranges its children before the loop below places them.
    if (parts.group && parts.group->is_active_and_enabled()) parts.group->Arrange(rect->rect().size);
    const Rect inner = rect->rect();
    for (size_t i = 0; i < object.child_count(); ++i) {
        Object& child = object.child(i);
        if (child.active_self()) LayOut(child, inner, alpha, clip);
    }
}

}  // namespace

glm::vec2 Canvas::size() const {
    const RectTransform* rect = object().GetComponent<RectTransform>();
    return rect ? rect->rect().size : glm::vec2(0);
}

void Canvas::Awake() {
    if (object().GetComponent<RectTransform>()) return;
    auto& rect = object().AddComponent<RectTransform>();
    rect.anchor_min({0, 0});
    rect.anchor_max({1, 1});
    rect.size_delta({0, 0});
}

void Canvas::Layout() {
    // A canvas inside another is one of its elements, laid out by the outer one.
    for (const Object* above = object().parent(); above; above = above->parent()) {
        // A disabled outer canvas does not count, so this one then lays itself out as a root.
        if (const Canvas* outer = above->GetComponent<Canvas>(); outer && outer->is_active_and_enabled()) return;
    }
    const Screen& screen = scene().screen();
    const glm::vec2 pixels{float(screen.width), float(screen.height)};
    const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
    const float factor = scaler ? scaler->ScaleFactor(pixels) : 1.0f;
    const glm::vec2 size = pixels / factor;
    const OrthographicCamera* camera = OrthographicCamera::main();
    const float half_height = camera ? camera->orthographic_size : OrthographicCamera::DEFAULT_SIZE;
    const glm::vec3 center = camera ? camera->transform().position() : glm::vec3(0);
    // Converts canvas units to world units: a half height of 7.2 over 1440 units gives 0.01.
    m_world_per_unit = size.y > 0 ? 2.0f * half_height / size.y : 1.0f;

    Transform& transform = object().transform();
    const glm::vec3 position{center.x, center.y, plane_z};
    // Position and scale are written only when they differ, so a canvas at rest leaves its
    // transform alone.
    if (transform.position() != position) transform.position(position);
    const Object* parent = object().parent();
    const glm::vec3 above = parent ? parent->transform().lossy_scale() : glm::vec3(1);
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, a wanted 0.01 becomes
    // a local 0.005.
    const glm::vec3 scale = glm::vec3(m_world_per_unit) / above;
    if (transform.local_scale() != scale) transform.local_scale(scale);

    RectTransform* rect = object().GetComponent<RectTransform>();
    if (!rect) return;
    // The root rectangle is centred on the object, which sits at the camera's centre.
    rect->SetRect({-size * 0.5f, size});
    const Rect inner = rect->rect();
    for (size_t i = 0; i < object().child_count(); ++i) {
        Object& child = object().child(i);
        if (child.active_self()) LayOut(child, inner, 1.0f, std::nullopt);
    }
    // Graphics on the canvas's own object.
    for (size_t i = 0; i < object().component_count(); ++i) {
        if (auto* graphic = dynamic_cast<Graphic*>(&object().component(i))) graphic->SetCanvasState(1, std::nullopt);
    }
}

void Canvas::Register() { ComponentTypes::Register<Canvas>("Canvas").Property("plane-z", &Canvas::plane_z); }

}  // namespace engine
