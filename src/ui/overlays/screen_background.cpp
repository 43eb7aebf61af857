/*
 * Builds a canvas with one stretched picture and switches the whole object on or off. Create adds
 * components and a child on each call, so it is meant to run once.
 */
#include "ui/overlays/screen_background.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace sevenfold {

void ScreenBackground::Create() {
    auto& canvas = object().AddComponent<engine::Canvas>();
    canvas.plane_z = PLANE_Z;
    engine::Object& quad = object().CreateChild("Quad");
    auto& rect = quad.AddComponent<engine::RectTransform>();
    rect.anchor_min({0, 0});
    rect.anchor_max({1, 1});
    // Anchors at opposite corners with no extra size make the picture follow the canvas.
    rect.size_delta({0, 0});
    quad.AddComponent<engine::SpriteImage>().sprite(SPRITE);
    m_visible = true;
}

void ScreenBackground::visible(bool value) {
    if (value == m_visible) return;
    m_visible = value;
    object().SetActive(value);
}

}  // namespace sevenfold
