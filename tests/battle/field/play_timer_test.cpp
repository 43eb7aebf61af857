/*
 * Feeds PlayTimer frames of a sixtieth of a second and reads the remaining turn and hold times
 * that it publishes in DataSetup. No real time passes.
 */
#include "battle/field/play_timer.h"

#include <gtest/gtest.h>

#include "meta/values.h"

namespace sevenfold {
namespace {

void Idle(PlayTimer& timer, float seconds) {
    constexpr float FRAME = 1.0f / 60.0f;
    for (float t = 0; t < seconds; t += FRAME) timer.Update(FRAME);
}

TEST(PlayTimerTest, CountsAfterItsStartDelayAndHolds) {
    PlayTimer timer(25);
    timer.Start(25);
    EXPECT_EQ(DataSetup::PlayTurnTime->GetValueAsInteger(), 25);
    Idle(timer, 0.3f);
    EXPECT_EQ(DataSetup::PlayTurnTime->GetValueAsInteger(), 25);
    // 24.9 s have now passed of 25.35, the start delay of 0.35 included; the next half second goes
    // beyond the end.
    Idle(timer, 24.6f);
    EXPECT_TRUE(timer.isCounting());
    Idle(timer, 0.5f);
    EXPECT_FALSE(timer.isCounting());
    EXPECT_EQ(DataSetup::PlayTurnTime->GetValueAsInteger(), 0);

    // A hold with 0.4 s left keeps one second for afterwards.
    timer.Start(25);
    Idle(timer, 0.35f + 24.6f);
    timer.Hold(10);
    EXPECT_EQ(DataSetup::PlayTurnWait->GetValueAsInteger(), 10);
    EXPECT_EQ(DataSetup::PlayTurnTime->GetValueAsInteger(), 1);
    Idle(timer, 9.9f);
    EXPECT_EQ(DataSetup::PlayTurnTime->GetValueAsInteger(), 1);
    // The hold and the second kept make 11 s, and 11.1 have passed.
    Idle(timer, 1.2f);
    EXPECT_FALSE(timer.isCounting());
}

TEST(PlayTimerTest, APauseIsMadeUpForHoldFirst) {
    PlayTimer timer(25);
    timer.Start(25);
    Idle(timer, 0.35f + 13.0f);
    timer.Hold(10);
    timer.OnPause(true, 100.0);
    // The 30 s away use up the 10 s hold and then the 12 s left of the turn.
    timer.OnPause(false, 130.0);
    EXPECT_FALSE(timer.isCounting());
    // A resume without a pause changes nothing.
    timer.Start(25);
    timer.OnPause(false, 500.0);
    EXPECT_TRUE(timer.isCounting());
}

}  // namespace
}  // namespace sevenfold
