/*
 * Fades an image's alpha in and out, with its state held in flags: hidden is an inactive object,
 * fading an active object with this component enabled, shown an active object with it disabled.
 * The sign of m_delta gives the direction. SetVisible chooses it and Update moves the alpha until
 * it passes an end.
 */
#include "ui/overlays/ui_black_fader.h"

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void UIBlackFader::Initialize() {
    m_canvas = GetComponent<engine::Canvas>();
    m_image = nullptr;
    for (size_t i = 0; i < object().child_count() && !m_image; ++i)
        m_image = object().child(i).GetComponentInChildren<engine::SpriteImage>(true);
    m_delta = -FADE_SPEED;
    opacity(0);
    SetActive(false);
}

float UIBlackFader::opacity() const { return m_image ? m_image->color().a : 0.0f; }

void UIBlackFader::opacity(float value) {
    if (m_image) m_image->color(m_image->color().WithAlpha(value));
}

void UIBlackFader::SetActive(bool value) {
    object().SetActive(value);
    if (m_canvas) m_canvas->enabled(value);
    enabled(value);
}

void UIBlackFader::SetVisible(bool visible) {
    const bool fading = enabled() && object().active_self();
    const bool shown = object().active_self() && !enabled();
    if (visible == heading_shown()) return;
    if (fading) {
        // Only the direction flips, so a fade turned back at 0.6 continues from 0.6 without a
        // jump.
        m_delta = -m_delta;
        return;
    }
    if (visible) {
        // From hidden.
        opacity(0);
        m_delta = FADE_SPEED;
    } else if (shown) {
        opacity(1);
        m_delta = -FADE_SPEED;
    }
    SetActive(true);
}

void UIBlackFader::Update() {
    const float sum = opacity() + m_delta * scene().delta_time();
    opacity(engine::Clamp01(sum));
    // Tests the unclamped sum, since the clamped one never passes an end. At speed 5 a full fade
    // takes about 0.2 seconds.
    if (sum < 0 && m_delta < 0)
        SetActive(false);
    else if (sum > 1 && m_delta > 0)
        enabled(false);
}

void UIBlackFader::Remap(const engine::CopyMap& map) {
    map.Remap(m_canvas);
    map.Remap(m_image);
}

void UIBlackFader::Register() { engine::ComponentTypes::Register<UIBlackFader>("UIBlackFader"); }

}  // namespace sevenfold
