#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace sevenfold {

/// The one hint bubble: shown beside a world point with its arrow towards it, inside the view, it fades in over
/// 0.3 s, holds 3 s and fades out. Showing the text it already shows changes nothing; another text restarts it.
class UITooltip final : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.3f;
    static constexpr float HOLD_TIME = 3.0f;

    /// Set in the scene.
    engine::RectTransform* m_rectPointer = nullptr;
    engine::RectTransform* m_rectContent = nullptr;
    engine::RectTransform* m_rectArrow = nullptr;

    void Initialize();
    void Show(glm::vec2 posWorld, std::string_view info);
    /// At the pointer.
    void Show(std::string_view info);
    void Hide();
    bool shown() const { return object().active_self(); }
    float opacity() const { return m_canvasGroup ? m_canvasGroup->alpha : 1.0f; }
    const std::string& text() const;

    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    engine::Routine ShowSequence(glm::vec2 pos);
    void SetWorldPosition(glm::vec2 pos);
    void KeepInside(engine::RectTransform& rect);
    void opacity(float value);

    engine::Canvas* m_canvas = nullptr;
    engine::Text* m_text = nullptr;
    engine::CanvasGroup* m_canvasGroup = nullptr;
    engine::RoutineHandle m_sequence;
};

}  // namespace sevenfold
