/*
 * Recomputes the canvas scaler's match from the screen aspect on enabling and on each size change.
 */
#include "ui/layout/canvas_ratio_adapter.h"

#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace sevenfold {

// Aspect 0.475 gives 1 and 0.38 gives 0.75 cubed, about 0.42; from 0.2375 down it is 0.
float CanvasRatioAdapter::MatchFor(float aspect) {
    if (!(aspect > 0)) return 1;
    return engine::Clamp01(std::pow(2 - MIN_ASPECT / aspect, 3.0f));
}

void CanvasRatioAdapter::Apply() {
    if (!m_Scaler) m_Scaler = GetComponent<engine::CanvasScaler>();
    if (m_Scaler) m_Scaler->match = MatchFor(scene().screen().aspect());
}

void CanvasRatioAdapter::Register() { engine::ComponentTypes::Register<CanvasRatioAdapter>("CanvasRatioAdapter"); }

}  // namespace sevenfold
