/*
 * Calls the static registration of six component types, one line each; a further type named by
 * scene files would need its own call here.
 */
#include "presentation/components.h"

#include "presentation/board/piece_look.h"
#include "presentation/board/test_item_view.h"
#include "presentation/effects/effect_parts.h"
#include "presentation/effects/message_label.h"

namespace sevenfold {

void RegisterPresentationComponents() {
    PieceLook::Register();
    TestItemView::Register();
    EffectVariate::Register();
    EffectColorize::Register();
    ParticlesToTarget::Register();
    MessageLabel::Register();
}

}  // namespace sevenfold
