#pragma once

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace sevenfold {

class UITextFlyer;

/// The pool of score flyers: short texts that rise and fade in the battle scene for 3 s. Flyers are made from the
/// template only while the pool is empty and are reused ever after.
class UITextFlyer final : public engine::Component {
public:
    static constexpr engine::Color COLOR_BLUE = engine::Color::FromArgb(0xFF00B9FF);
    static constexpr engine::Color COLOR_RED = engine::Color::FromArgb(0xFFFF9EA5);

    /// One flyer of the pool.
    class UIFlyer final : public engine::Component {
    public:
        static constexpr float TIME_ALIVE = 3.0f;
        static constexpr float DIST_RISE = 0.5f;
        static constexpr float DEPTH_MOVE = 0.1f;
        /// How far towards white the top of a flyer's number is lit.
        static constexpr float TOP_LIGHT = 0.55f;

        void Setup(UITextFlyer& emitter);
        void Launch(std::string_view text, const glm::vec3& pos, const engine::Color& color);
        void Update() override;
        float opacity() const;

    private:
        void opacity(float value);

        UITextFlyer* m_emitter = nullptr;
        engine::Text* m_text = nullptr;
        engine::Transform* m_holder = nullptr;
        float m_time = 0;
        glm::vec3 m_pos{0};
    };

    void Create(std::string_view path);
    void Emit(std::string_view text, const glm::vec3& pos, const engine::Color& color);
    void Clear();
    size_t idle_count() const { return m_cache.size(); }
    size_t flyer_count() const { return m_flyers.size(); }

private:
    friend class UIFlyer;
    engine::Object* m_template = nullptr;
    std::vector<UIFlyer*> m_cache;
    std::vector<UIFlyer*> m_flyers;
};

}  // namespace sevenfold
