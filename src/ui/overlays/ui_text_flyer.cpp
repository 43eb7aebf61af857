/*
 * Launches short texts that rise and fade, reusing their objects. m_flyers lists the flyers made
 * and m_cache the idle ones. Emit takes an idle flyer or makes one from the template, then
 * launches it; its own Update puts it back when its time is over, and Clear does so early.
 */
#include "ui/overlays/ui_text_flyer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/maths/maths.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace sevenfold {

void UITextFlyer::Create(std::string_view path) {
    m_template = engine::SceneFile::Template(scene(), path);
    if (!m_template) engine::LogError("Missing flyer template: {}", path);
    m_cache.clear();
    m_flyers.clear();
}

void UITextFlyer::Emit(std::string_view text, const glm::vec3& pos, const engine::Color& color) {
    UIFlyer* flyer = nullptr;
    if (!m_cache.empty()) {
        flyer = m_cache.back();
        m_cache.pop_back();
    } else {
        // Without a template, and with no idle flyer left, the text is silently dropped.
        if (!m_template) return;
        engine::Object& made = scene().Instantiate(*m_template, &object(), false);
        flyer = &made.AddComponent<UIFlyer>();
        flyer->Setup(*this);
        m_flyers.push_back(flyer);
    }
    flyer->Launch(text, pos, color);
}

void UITextFlyer::Clear() {
    for (UIFlyer* flyer : m_flyers) {
        // Inactive flyers are already in the cache; adding one twice would let two texts share it.
        if (!flyer->object().active_self()) continue;
        flyer->object().SetActive(false);
        m_cache.push_back(flyer);
    }
}

void UITextFlyer::UIFlyer::Setup(UITextFlyer& emitter) {
    m_emitter = &emitter;
    m_text = object().GetComponentInChildren<engine::Text>(true);
    // Launch uses the holder unchecked, so Setup must come first; a flyer without children moves
    // itself.
    m_holder = object().child_count() > 0 ? &object().child(0).transform() : &transform();
    object().SetActive(false);
}

float UITextFlyer::UIFlyer::opacity() const { return m_text ? m_text->color().a : 0.0f; }

void UITextFlyer::UIFlyer::opacity(float value) {
    if (!m_text) return;
    m_text->color(m_text->color().WithAlpha(value));
    // Both ends of the gradient fade together, or the lower part would stay visible.
    m_text->color_bottom(m_text->color_bottom().WithAlpha(value));
}

void UITextFlyer::UIFlyer::Launch(std::string_view text, const glm::vec3& pos, const engine::Color& color) {
    if (m_text) {
        // The caller's colour is the base of the number's ramp, lit towards white at the top, so that the
        // template's own gradient does not tint it.
        m_text->text(text);
        m_text->color(engine::Lerp(color, engine::Color::FromArgb(0xFFFFFFFF), TOP_LIGHT));
        m_text->color_bottom(color);
    }
    transform().position(pos);
    m_time = 0;
    m_pos = glm::vec3(0);
    m_holder->local_position(m_pos);
    // Comes after the colours are set, because they bring their own alpha.
    opacity(0);
    object().SetActive(true);
}

void UITextFlyer::UIFlyer::Update() {
    // Checked before time advances, so the final position at k = 1 still gets its frame.
    if (m_time > TIME_ALIVE) {
        object().SetActive(false);
        if (m_emitter) m_emitter->m_cache.push_back(this);
        return;
    }
    m_time += scene().delta_time();
    const float k = engine::Clamp01(m_time / TIME_ALIVE);
    m_pos = {m_pos.x, DIST_RISE * k, DEPTH_MOVE * k};
    m_holder->local_position(m_pos);
    // Doubling the sine and clamping holds full opacity from k = 1/6 to 5/6, with a quick fade at
    // both ends.
    opacity(engine::Clamp01(2 * std::sin(engine::PI * k)));
}

}  // namespace sevenfold
