#include "app/components.h"

#include "engine/components.h"

namespace sevenfold {

void RegisterComponents() { engine::RegisterComponents(); }

}  // namespace sevenfold
