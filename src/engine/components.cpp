#include "engine/components.h"

namespace engine {

void RegisterComponents() {}

}  // namespace engine
