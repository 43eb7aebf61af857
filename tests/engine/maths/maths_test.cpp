/*
 * These tests pin down the numeric behaviour of damping, curves, noise and colours, mostly at
 * edges such as clamping, wrapping, rounding and malformed input.
 */
#include <gtest/gtest.h>

#include "engine/maths/color.h"
#include "engine/maths/curve.h"
#include "engine/maths/maths.h"
#include "engine/maths/noise.h"

namespace engine {
namespace {

TEST(SmoothDamp, SettlesOnTheTargetWithoutOvershoot) {
    float position = 0;
    float velocity = 0;
    float highest = 0;
    // Sixty steps make one second, five times the smoothing time. The velocity is carried from
    // call to call, so the same variable must be passed each time.
    for (int frame = 0; frame < 60; ++frame) {
        position = SmoothDamp(position, 10, velocity, 0.2f, 1.0f / 60.0f);
        highest = std::max(highest, position);
    }
    EXPECT_NEAR(position, 10, 0.05);
    EXPECT_LE(highest, 10.0f);
    // A limited speed gets there later.
    float slow = 0;
    // Speed left over from the first run would give this one a head start. Half a second at a top
    // speed of 5 can cover at most 2.5.
    velocity = 0;
    for (int frame = 0; frame < 30; ++frame) slow = SmoothDamp(slow, 10, velocity, 0.2f, 1.0f / 60.0f, 5.0f);
    EXPECT_GT(slow, 1.5f);
    EXPECT_LE(slow, 2.5f);
}

TEST(Curve, HermiteSegmentsHitTheirKeysAndWrap) {
    Curve linear = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    // Outside its keys the curve holds the nearest end value until a wrap mode is set.
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    linear.post_wrap = WrapMode::Loop;
    // Looping over a length of 2 turns 3 into 1, where the value is 2. Ping-pong runs backwards
    // from 2 to 4, so 3.5 becomes 0.5 and gives 1.
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 2);
    linear.post_wrap = WrapMode::PingPong;
    EXPECT_FLOAT_EQ(linear.Evaluate(3.5f), 1);

    const Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

TEST(Noise, StaysInRangeAndFlows) {
    float previous = PerlinNoise(0.05f, 3.3f);
    for (int i = 1; i < 1000; ++i) {
        const float value = PerlinNoise(0.05f + float(i) * 0.01f, 3.3f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        ASSERT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
    EXPECT_EQ(PerlinNoise(12.5f, -7.25f), PerlinNoise(12.5f, -7.25f));
}

TEST(Color, ParsesAndBlends) {
    EXPECT_EQ(Color::Parse("#1B1040"), (Color{27 / 255.0f, 16 / 255.0f, 64 / 255.0f, 1}));
    // The leading # is optional, and a fourth pair of digits is alpha: 80 in hexadecimal is 128.
    EXPECT_EQ(Color::Parse("ff000080")->a, 128 / 255.0f);
    EXPECT_FALSE(Color::Parse("#12345"));
    EXPECT_FALSE(Color::Parse("#12345G"));
    // Here alpha is the highest byte, whereas parsed text has it last.
    EXPECT_EQ(Color::FromArgb(0xFF00FF00), (Color{0, 1, 0, 1}));
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(Lerp(Color32{0, 0, 0, 0}, Color32{255, 255, 255, 255}, 0.5f), (Color32{128, 128, 128, 128}));
    // A factor beyond 1 is clamped to the end colour.
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // A range of no width gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(InverseLerp(2, 2, 3), 0);
}

}  // namespace
}  // namespace engine
