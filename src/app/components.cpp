/*
 * Runs the registration functions of the engine, the presentation and the interface, in that
 * order.
 */
#include "app/components.h"

#include "engine/components.h"
#include "presentation/components.h"
#include "ui/components.h"

namespace sevenfold {

void RegisterComponents() {
    engine::RegisterComponents();
    RegisterPresentationComponents();
    RegisterUIComponents();
}

}  // namespace sevenfold
