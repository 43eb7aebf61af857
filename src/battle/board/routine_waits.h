#pragma once

// The waits of the board's ability routines, written in place in a routine of GridItems. A wait of t seconds is
// set in one step and counted down by the frame time of each later step; it ends on the first step at which no
// time is left, and that step goes on with the routine. Signal waits check the characters' signals once a step;
// a headless battle has none and does not wait.
#define WAIT_SECONDS(seconds)                                                                 \
    for (float wait_left_ = (seconds); (co_yield Step{}), (wait_left_ -= m_frameTime) > 0;) { \
    }
#define WAIT_NOTIFY(notify)         \
    while (WaitingNotify(notify)) { \
        co_yield Step{};            \
    }
#define WAIT_HIT()         \
    while (WaitingHit()) { \
        co_yield Step{};   \
    }
