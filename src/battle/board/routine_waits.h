#pragma once

// The waits of the board's ability routines, written in place in a routine of GridItems. A wait of t seconds is
// set in one step and counted down by the frame time of each later step; it ends on the first step at which no
// time is left, and that step goes on with the routine. Signal waits check the characters' signals once a step;
// a headless battle has none and does not wait, and no signal wait lasts longer than its limit.
#define WAIT_SECONDS(seconds)                                                                 \
    for (float wait_left_ = (seconds); (co_yield Step{}), (wait_left_ -= m_frameTime) > 0;) { \
    }
#define WAIT_NOTIFY(notify)                                                                              \
    for (float wait_left_ = SIGNAL_WAIT_LIMIT; WaitingNotify(notify) && SignalWaitGoesOn(wait_left_);) { \
        co_yield Step{};                                                                                 \
        wait_left_ -= m_frameTime;                                                                       \
    }
#define WAIT_HIT()                                                                              \
    for (float wait_left_ = SIGNAL_WAIT_LIMIT; WaitingHit() && SignalWaitGoesOn(wait_left_);) { \
        co_yield Step{};                                                                        \
        wait_left_ -= m_frameTime;                                                              \
    }
