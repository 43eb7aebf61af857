#include "engine/components.h"

#include "engine/animation/animation.h"

namespace engine {

void RegisterComponents() { Animation::Register(); }

}  // namespace engine
