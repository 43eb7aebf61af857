/*
 * Counts a turn down and publishes whole seconds, rounded up, when the shown number changes. Start
 * resets every counter and opens a short grace wait; each Update then spends its time on one of
 * wait, hold or turn time, in that order, so a hold freezes the turn.
 */
#include "battle/field/play_timer.h"

#include <algorithm>
#include <cmath>

#include "meta/values.h"

namespace sevenfold {

PlayTimer::PlayTimer(int span) : m_span(span) {}

void PlayTimer::Validate() {
    const int s = static_cast<int>(std::ceil(m_time));
    if (s == m_secs) return;
    m_secs = s;
    DataSetup::PlayTurnTime->SetValue(std::max(s, 0));
}

void PlayTimer::UpdateHold() {
    const int s = static_cast<int>(std::ceil(m_hold));
    if (s == m_susp) return;
    m_susp = s;
    DataSetup::PlayTurnWait->SetValue(std::max(s, 0));
}

void PlayTimer::Start(int span) {
    m_time = static_cast<float>(span);
    m_span = span;
    m_secs = -1;
    m_hang = NOT_SET;
    m_wait = TIME_WAIT;
    m_hold = -1;
    m_susp = -1;
    if (DataSetup::PlayTurnWait->GetValueAsInteger() != 0) DataSetup::PlayTurnWait->SetValue(0);
    Validate();
}

void PlayTimer::Update(float deltaTime) {
    if (m_wait > 0) {
        m_wait -= deltaTime;
    } else if (m_hold > 0) {
        m_hold -= deltaTime;
        UpdateHold();
    } else {
        m_time -= deltaTime;
        Validate();
    }
}

void PlayTimer::Hold(int span) {
    m_hold = static_cast<float>(span);
    m_susp = -1;
    // Leaves at least one second, so the turn does not run out as soon as the hold ends.
    m_time = std::max(m_time, 1.0f);
    UpdateHold();
}

void PlayTimer::OnPause(bool isPaused, double realTime) {
    if (isPaused) {
        m_hang = realTime;
        return;
    }
    if (m_hang >= NOT_SET) return;
    auto away = static_cast<float>(std::max(realTime - m_hang, 0.0));
    m_hang = NOT_SET;
    // Time away eats the hold first: with 3 s held and 5 s away, the turn loses 2 s.
    if (m_hold > 0) {
        const float h = std::min(m_hold, away);
        m_hold -= h;
        UpdateHold();
        away -= h;
    }
    m_time -= away;
    Validate();
}

}  // namespace sevenfold
