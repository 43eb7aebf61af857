/*
 * Carries an ability from use to completion: Apply takes the routine a subclass builds in
 * ApplyInternal, runs its first step and keeps it in m_eAction, and each Advance then runs one
 * more step until it ends. The input handlers are defaults for subclasses to override. Until Bind
 * sets the grid and view, IsPlainColored answers false and ShowRefused does nothing.
 */
#include "battle/ability/play_ability.h"

#include <array>
#include <limits>

#include "battle/play_setup.h"

namespace sevenfold {

namespace {

constexpr std::array<AbilityType, 10> _ABILITIES_RESTRICT_COLOR = {
    AbilityType::Falling,     AbilityType::Repaint,       AbilityType::ConvertRandom, AbilityType::Replicate,
    AbilityType::RemovePairs, AbilityType::AutoMoves,     AbilityType::RemoveColor,   AbilityType::ColorLines,
    AbilityType::LinkColor,   AbilityType::ReplicateKick,
};

}  // namespace

bool PlayAbility::IsRestrictColor(int type) {
    for (AbilityType restricted : _ABILITIES_RESTRICT_COLOR) {
        if (static_cast<int>(restricted) == type) return true;
    }
    return false;
}

bool PlayAbility::OnInputClick(int posX, int posY) {
    if (HandleInputClick(posX, posY)) return true;
    ShowRefused(posX, posY);
    return false;
}

bool PlayAbility::OnInputSwap(int /*srcX*/, int /*srcY*/, int /*dstX*/, int /*dstY*/) { return false; }

bool PlayAbility::HandleInputClick(int /*posX*/, int /*posY*/) { return true; }

bool PlayAbility::IsPlainColored(int x, int y) const {
    return m_grid != nullptr && m_grid->GetItemColorAt(x, y) < PlaySetup::BASECOLORS;
}

void PlayAbility::ShowRefused(int x, int y) const {
    if (m_view != nullptr) m_view->ShowEffect(EffectId::MoveDisabled, x, y, -1);
}

bool PlayAbility::Apply(Point posSrc, Point posDst, ItemList& collected) {
    // Board routines that collect pieces hold this list by reference across steps, so it must
    // outlive the routine, not just this call.
    StepRoutine routine = ApplyInternal(posSrc, posDst, collected);
    if (!routine.Next()) return false;
    m_eAction = std::move(routine);
    m_state = State::InProgress;
    return true;
}

void PlayAbility::Advance() {
    if (!m_eAction.Next()) {
        m_eAction = {};
        m_state = State::Completed;
    }
}

}  // namespace sevenfold
