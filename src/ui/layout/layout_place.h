#pragma once

#include <glm/vec2.hpp>

#include <functional>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// A placeholder rectangle that tells its one handler (the board view) when it moved or changed size: once, a
/// frame after the layout settled, however many changes the frame made.
class LayoutPlace final : public engine::Component, public engine::RectListener {
public:
    std::function<void(LayoutPlace&)> handlerChange;

    glm::vec2 GetWorldCenterPos() const;
    void NotifyChande();

    void OnEnable() override { NotifyChande(); }
    void OnRectSizeChanged() override { NotifyChande(); }
    static void Register();

private:
    engine::Routine Notify();
    engine::RoutineHandle m_pending;
};

}  // namespace sevenfold
