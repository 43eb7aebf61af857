#include "app/components.h"

#include "engine/components.h"
#include "ui/components.h"

namespace sevenfold {

void RegisterComponents() {
    engine::RegisterComponents();
    RegisterUIComponents();
}

}  // namespace sevenfold
