/*
 * Gathers the Register calls of the interface's components into one function that is called once
 * for the whole set. Each class supplies its own name and properties in its static Register, so
 * this list holds nothing but the calls. A new component needs its header included above and its
 * call added below; until it is registered, scene files can't refer to it by name.
 */
#include "ui/components.h"

#include "ui/characters/ui_character.h"
#include "ui/characters/ui_character_model.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_colorizer.h"
#include "ui/controls/ui_constant.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_dynamic_panel.h"
#include "ui/controls/ui_holder.h"
#include "ui/controls/ui_image.h"
#include "ui/controls/ui_sliding_pointer.h"
#include "ui/controls/ui_sprite_library.h"
#include "ui/controls/ui_suite.h"
#include "ui/controls/ui_switcher.h"
#include "ui/controls/ui_tab_selector.h"
#include "ui/controls/ui_tap_screen.h"
#include "ui/controls/ui_text.h"
#include "ui/controls/ui_toggle.h"
#include "ui/controls/ui_toggle_ctrl.h"
#include "ui/controls/ui_type_writer.h"
#include "ui/decoration/ui_delay_content.h"
#include "ui/decoration/ui_frame_glow.h"
#include "ui/decoration/ui_trajectory.h"
#include "ui/keyboard/ui_keyboard.h"
#include "ui/layout/aspect_ratio_scaler.h"
#include "ui/layout/canvas_ratio_adapter.h"
#include "ui/layout/content_size_scaler.h"
#include "ui/layout/layout_element_adapter.h"
#include "ui/layout/layout_place.h"
#include "ui/layout/screen_fitter.h"
#include "ui/layout/ui_driven_size.h"
#include "ui/layout/ui_flat_map.h"
#include "ui/layout/ui_plane_z.h"
#include "ui/overlays/ui_black_fader.h"
#include "ui/overlays/ui_tooltip.h"
#include "ui/scroll/ui_scroll_grid.h"
#include "ui/scroll/ui_scroll_mark.h"
#include "ui/scroll/ui_scroll_panel.h"
#include "ui/scroll/ui_scroll_strip.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ui_counter.h"
#include "ui/widgets/ui_progress.h"
#include "ui/widgets/ui_progress_controls.h"
#include "ui/widgets/ui_stepper.h"
#include "ui/widgets/ui_value_consumers.h"

namespace sevenfold {

void RegisterUIComponents() {
    UIManager::Register();
    UIBlackFader::Register();
    UITooltip::Register();

    UIText::Register();
    UIHolder::Register();
    UISwitcher::Register();
    UISuite::Register();
    UIImage::Register();
    UISpriteLibrary::Register();
    UIColorizer::Register();
    UIConstant::Register();
    UIAnimation::Register();
    // Declared beside UIAnimation in ui_animation.h, so it has no include of its own.
    UIRefresher::Register();
    UITypeWriter::Register();
    UIContainer::Register();
    UIReplicator::Register();
    // Shares ui_character.h with UICharacter. It looks for a character already below its object,
    // whereas UICharacter takes one from the pool.
    UIActorPlaced::Register();
    UICharacter::Register();
    // Registers its `model` property along with its name; the scene sets the resource path through
    // it, and with an empty path the component builds nothing.
    UICharacterModel::Register();

    UIButton::Register();
    UIClippedButton::Register();
    UITopButton::Register();
    UIToggle::Register();
    UIToggleCtrl::Register();
    UITapScreen::Register();
    UITabSelector::Register();
    UISlidingPointer::Register();
    UISetPointer::Register();
    UIDynamicPanel::Register();
    UIKeyboard::Register();

    UIProgress::Register();
    UIRangeProgress::Register();
    UIRelativeProgress::Register();
    UIStepper::Register();
    UIStepProgress::Register();
    UICounter::Register();
    UIValueProvider::Register();
    UIChain::Register();
    UICharger::Register();
    UIAnimatePulse::Register();
    UILadder::Register();
    UIRoundStepper::Register();

    UIScrollPanel::Register();
    UIScrollStrip::Register();
    UIScrollGrid::Register();
    UIScrollMark::Register();

    UIFrameGlow::Register();
    UITrajectory::Register();
    UIDelayContent::Register();

    // Layout helpers are registered in the same way as controls, since scenes place them on
    // objects as components too.
    LayoutPlace::Register();
    CanvasRatioAdapter::Register();
    ContentSizeScaler::Register();
    LayoutElementAdapter::Register();
    UIDrivenSize::Register();
    AspectRatioScaler::Register();
    ScreenFitter::Register();
    UIPlaneZ::Register();
    UIFlatMap::Register();
}

}  // namespace sevenfold
