// The effect driver's pools and the motions' clocks: effects end by themselves, and what moves per frame moves
// alike at any display rate.

#include "engine/particles/particle_system.h"
#include "presentation/effects/effect_driver.h"
#include "presentation/effects/effect_motions.h"
#include "presentation/effects/effect_parts.h"
#include "tests/presentation/board/board_fixture.h"

namespace sevenfold {
namespace {

class EffectsTest : public testing::BoardFixture {
protected:
    EffectDriver& driver() { return stage->effects(); }
    /// Seconds of play until the effect stops, at most `limit`.
    float SecondsToStop(const VisualEffect& effect, float limit = 10) {
        float time = 0;
        while (effect.isPlaying() && time < limit) {
            runner.Frame();
            time += runner.step();
        }
        return time;
    }
};

bool IsTutorialHand(EffectId effect) {
    return effect == EffectId::TutorialSwap || effect == EffectId::TutorialSkill || effect == EffectId::TutorialPress;
}

// Every effect but the tutorial's hands ends on its own, within a few seconds.
TEST_F(EffectsTest, EveryEffectEndsByItself) {
    for (int id = 1; id <= static_cast<int>(EffectId::DebrisSplash); ++id) {
        const auto effect = static_cast<EffectId>(id);
        if (IsTutorialHand(effect) || effect == EffectId::DropBomb) continue;
        VisualEffect* started = driver().StartEffect(effect, {0, 0, -5}, {2, 1, -5});
        ASSERT_NE(started, nullptr) << EffectName(effect);
        const float seconds = SecondsToStop(*started);
        EXPECT_LT(seconds, 4.0f) << EffectName(effect);
        EXPECT_GT(seconds, 0.1f) << EffectName(effect);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The tutorial's hands show what to do for as long as the player takes, and go when the hint is followed.
TEST_F(EffectsTest, TutorialHandsLastUntilStopped) {
    for (const EffectId effect : {EffectId::TutorialSwap, EffectId::TutorialSkill, EffectId::TutorialPress}) {
        VisualEffect* hand = driver().StartEffect(effect, {0, 0, -5}, {1, 0, -5});
        ASSERT_NE(hand, nullptr) << EffectName(effect);
        SecondsToStop(*hand, 20);
        EXPECT_TRUE(hand->isPlaying()) << EffectName(effect);
        hand->Stop();
        EXPECT_LT(SecondsToStop(*hand), 4.0f) << EffectName(effect);
    }
}

TEST_F(EffectsTest, StartsReuseAnInstanceOnceItHasEnded) {
    VisualEffect* first = driver().StartEffect(EffectId::SparkPoint, {0, 0, -5});
    VisualEffect* second = driver().StartEffect(EffectId::SparkPoint, {1, 0, -5});
    EXPECT_NE(first, second);
    SecondsToStop(*first);
    SecondsToStop(*second);
    EXPECT_EQ(driver().StartEffect(EffectId::SparkPoint, {2, 0, -5}), first);
    EXPECT_EQ(driver().GetProducer(EffectId::SparkPoint)->instances().size(), 2u);
    EXPECT_EQ(driver().StartEffect(EffectId::None, {0, 0, 0}), nullptr);
    EXPECT_EQ(driver().StartEffect(EffectId::EmbededCollectCoins, {0, 0, 0}), nullptr);
}

TEST_F(EffectsTest, MotionClocks) {
    // A projectile with nowhere to go is there at once and stops in the next frame.
    VisualEffect* still = driver().StartEffect(EffectId::FireballLarge, {1, 1, -5}, {1, 1, -5});
    runner.Frame();
    EXPECT_TRUE(still->isPlaying());
    EXPECT_EQ(still->transform().position(), glm::vec3(1, 1, -5));
    runner.Frame();
    EXPECT_FALSE(still->isPlaying());
    // A charge rests on its meter from 0.5 s and stops after 1.2 s.
    VisualEffect* charge = driver().StartEffect(EffectId::ChargeSkill_1, {0, 0, -5}, {2, 4, -5});
    runner.RunFor(0.55f);
    EXPECT_EQ(glm::vec2(charge->transform().position()), glm::vec2(2, 4));
    EXPECT_NEAR(SecondsToStop(*charge) + 0.55f, 1.2f + 0.05f, 0.05f);
    // A drop from a point instead of an anchor shows nothing.
    EXPECT_FALSE(driver().StartEffect(EffectId::DropBomb, {0, 0, 0}, {1, 1, 0})->isPlaying());
}

// A trail that advances by frames reaches its target at the same time at 30 and at 144 frames a second.
TEST_F(EffectsTest, FrameCountedMotionsKeepTheirPaceAtAnyRate) {
    const auto at = [&](float rate, float seconds) {
        runner.step(1.0f / rate);
        VisualEffect* trail = driver().StartEffect(EffectId::GlowTrail, {0, 0, -5}, {4, 0, -5});
        runner.RunFor(seconds);
        const float x = trail->transform().position().x;
        trail->Stop();
        return x;
    };
    EXPECT_NEAR(at(30, 0.1f), at(144, 0.1f), 0.35f);
    EXPECT_LT(at(144, 0.1f), 3.9f);  // still on its way, as at 60
}

TEST_F(EffectsTest, VariantsAndOverlaysChooseTheLook) {
    VisualEffect* dice = driver().StartEffect(EffectId::CollectDice, {0, 0, -5}, 5, 0xFF00A000u);
    engine::ParticleSystem* face = dice->particles();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->frame, 4);  // the face with five pips
    EXPECT_GT(face->color.g, face->color.r);
    auto* variate = dice->object().GetComponentInChildren<EffectVariate>(true);
    variate->SetVariant(99);  // past the end: the last face
    EXPECT_EQ(face->frame, 5);
    auto* colorize = dice->object().GetComponentInChildren<EffectColorize>(true);
    face->color = engine::Color::White();
    colorize->SetColor(engine::Color::FromArgb(0x1000A000u));  // differs in alpha only: nothing happens
    EXPECT_EQ(face->color.r, 1);
}

}  // namespace
}  // namespace sevenfold
