/*
 * Keeps two child objects in step with one boolean, either by switching them at once or by fading
 * between their images. SetState chooses the way: the fade needs the option set, the component
 * active and both images found, and otherwise Validate applies the state directly. Validate also
 * stops a running fade, so the two never work on the images together.
 */
#include "ui/controls/ui_toggle.h"

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

engine::Object* UIToggle::Child(size_t i) const { return i < object().child_count() ? &object().child(i) : nullptr; }

void UIToggle::FindImages() {
    for (size_t i = 0; i < m_Images.size(); ++i) {
        engine::Object* child = Child(i);
        m_Images[i] = child ? child->GetComponent<engine::SpriteImage>() : nullptr;
    }
}

void UIToggle::Awake() { FindImages(); }

void UIToggle::Validate() {
    StopRoutine(m_fade);
    for (size_t i = 0; i < 2; ++i) {
        // For i = 0 the left side is false, so child 0 is active when the state is off; child 1 is
        // the reverse.
        if (engine::Object* child = Child(i)) child->SetActive((i == 1) == m_state);
        // A fade stopped halfway leaves partial alpha behind, so both images are made opaque
        // again.
        if (m_Images[i]) m_Images[i]->color(m_Images[i]->color().WithAlpha(1));
    }
}

void UIToggle::SetState(bool state) {
    if (state == m_state) return;
    m_state = state;
    // The state may be set before Awake has looked up the images.
    if (!m_Images[0] || !m_Images[1]) FindImages();
    if (m_crossfade && is_active_and_enabled() && m_Images[0] && m_Images[1]) {
        StopRoutine(m_fade);
        m_fade = StartRoutine(CrossFade());
    } else {
        Validate();
    }
}

engine::Routine UIToggle::CrossFade() {
    engine::SpriteImage& in = *m_Images[m_state ? 1 : 0];
    engine::SpriteImage& out = *m_Images[m_state ? 0 : 1];
    in.color(in.color().WithAlpha(0));
    out.color(out.color().WithAlpha(1));
    in.object().SetActive(true);
    out.object().SetActive(true);
    float t = 0;
    while (t < FADE_TIME) {
        co_await engine::NextFrame();
        t += scene().delta_time();
        // The clamp keeps a long last frame from pushing alpha past 1. At t = 0.1 s k is 0.4, so
        // the new look has alpha 0.4 and the old one 0.6.
        const float k = engine::Clamp01(t / FADE_TIME);
        in.color(in.color().WithAlpha(k));
        out.color(out.color().WithAlpha(1 - k));
    }
    out.object().SetActive(false);
    in.color(in.color().WithAlpha(1));
    // The hidden image gets its alpha back so that it is visible when next activated.
    out.color(out.color().WithAlpha(1));
}

void UIToggle::Register() {
    engine::ComponentTypes::Register<UIToggle>("UIToggle")
        .Property("crossfade", &UIToggle::m_crossfade)
        .Property("on", [](UIToggle& toggle, std::string_view text) {
            toggle.m_state = text == "true";
            return text == "true" || text == "false";
        });
}

}  // namespace sevenfold
