/*
 * Calls the static Register of one engine component type after another, in a single place.
 */
#include "engine/components.h"

#include "engine/animation/animation.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/camera.h"

namespace engine {

// The list is kept by hand: nothing here finds types by itself, so a new engine component with its
// own Register needs its line added.
void RegisterComponents() {
    Animation::Register();
    OrthographicCamera::Register();
    Canvas::Register();
    CanvasScaler::Register();
    RectTransform::Register();
    SpriteImage::Register();
    Text::Register();
    CanvasGroup::Register();
    RectMask::Register();
    LayoutElement::Register();
    ContentSizeFitter::Register();
    LinearLayoutGroup::Register();
    GridLayoutGroup::Register();
    ParticleSystem::Register();
}

}  // namespace engine
