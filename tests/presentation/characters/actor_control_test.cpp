/*
 * Drives a character from the cache through its animator and reads back what scenarios and attacks
 * leave behind. A scenario goes from the actor into the animator's parameters and shows as a state
 * once frames have run. An attack reports through static functions of ActorControl, as a flag, a
 * position and a count of cues, and plays its burst on an emitter below the character. The cache
 * is reached through static functions too, so the fixture empties it while the scene still exists.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/animation/state_machine.h"
#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/core/resources.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/titans_setup.h"
#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_cache.h"
#include "presentation/characters/hit_burst.h"

namespace sevenfold {
namespace {

using Scenario = ActorControl::ScenarioType;

class ActorControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterComponents();
        auto made = CharacterCache::GetAsset("Characters/Hitton", stage);
        ASSERT_TRUE(made);
        hero = *made;
        machine = hero.actor->animator();
        ASSERT_NE(machine, nullptr);
        runner.RunFor(0.3F);
    }
    // Members are destroyed only after TearDown, so the scene is still there when the cache is
    // cleared. Without this the cache could carry characters into the next test whose scene is
    // gone.
    void TearDown() override {
        CharacterCache::Clear();
        std::filesystem::remove_all(profile);
    }

    std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("sevenfold-actor-" + std::to_string(::getpid()));
    engine::Host host{
        {.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")), .seed = 11, .profile = profile}};
    engine::Scene scene;
    engine::FrameRunner runner{scene};
    engine::Object& stage = scene.CreateObject("Stage");
    CachedCharacter hero;
    engine::Animator* machine = nullptr;
};

TEST_F(ActorControlTest, AScenarioAskedForWhileHiddenIsShownWhenTheCharacterIs) {
    engine::Object& body = hero.actor->object();
    body.SetActive(false);
    hero.actor->SetScenario(Scenario::BattleVictory);
    // While the object is inactive the request does not reach the animator; activation alone
    // writes it there, with no frame in between.
    EXPECT_EQ(machine->GetInteger(ActorControl::Id_Scenario), 0);
    body.SetActive(true);
    EXPECT_EQ(machine->GetInteger(ActorControl::Id_Scenario), int(Scenario::BattleVictory));
    runner.RunFor(0.5F);
    EXPECT_TRUE(machine->IsInState("Victory"));
    // Asking again for what is shown changes nothing but the counters.
    machine->SetInteger(ActorControl::Id_CounterSkill, 3);
    // The counter was raised to 3 by hand, so that its reset to 0 can be told from a counter that
    // was never touched.
    hero.actor->SetScenario(Scenario::BattleVictory);
    EXPECT_FALSE(machine->GetBool(ActorControl::Id_ChangeScenario));
    EXPECT_EQ(machine->GetInteger(ActorControl::Id_CounterSkill), 0);
}

TEST_F(ActorControlTest, AnAttackRaisesTheHitAtItsAnchorAndBothCuesAndReusesItsEmitter) {
    hero.actor->StartAttack();
    // The flag is read through a static function and may be left over from an earlier attack, so a
    // new one has to start with it lowered.
    EXPECT_FALSE(ActorControl::IsActionEvent());
    ASSERT_NE(ActorControl::GetActionAnchor(), nullptr);
    runner.RunFor(1.0F);
    EXPECT_TRUE(ActorControl::IsActionEvent());
    EXPECT_EQ(ActorControl::GetActionNotify(), 1);
    // The blow has landed with its burst of particles.
    std::vector<HitBurst*> bursts;
    hero.actor->object().GetComponentsInChildren(bursts, true);
    ASSERT_EQ(bursts.size(), 1U);
    EXPECT_NE(ActorControl::GetActionPos(), glm::vec3(0));
    runner.RunFor(1.5F);
    EXPECT_EQ(ActorControl::GetActionNotify(), 2);
    // Counted with the first emitter in place; a second attack that made one of its own would
    // raise the number.
    const size_t children = hero.actor->object().child_count();
    hero.actor->StartAttack();
    runner.RunFor(3.0F);
    EXPECT_EQ(hero.actor->object().child_count(), children);  // the first hit had stopped: no second emitter
    runner.RunFor(3.0F);
    EXPECT_EQ(ActorControl::GetActionNotify(), 0);
    // The character may have gone from one resting state to the other by now, so either will do.
    EXPECT_TRUE(machine->IsInState("Idle") || machine->IsInState("Fidget"));
}

TEST_F(ActorControlTest, HitsThatOverlapEachPlayABurstOfTheirOwn) {
    hero.actor->ActionEvent();
    std::vector<HitBurst*> bursts;
    hero.actor->object().GetComponentsInChildren(bursts, true);
    ASSERT_EQ(bursts.size(), 1U);
    EXPECT_TRUE(bursts.front()->isPlaying());
    runner.Frame();
    // The first burst is one frame old and still playing, so its emitter cannot be reused and a
    // second one is needed.
    hero.actor->ActionEvent();
    bursts.clear();
    hero.actor->object().GetComponentsInChildren(bursts, true);
    ASSERT_EQ(bursts.size(), 2U);
    EXPECT_TRUE(bursts[0]->isPlaying() && bursts[1]->isPlaying());
    runner.RunFor(2.0F);
    EXPECT_FALSE(bursts[0]->isPlaying() || bursts[1]->isPlaying());
}

// Every fighter's burst is a template that is there.
TEST(HitBurstTest, EveryHeroAndTitanHasABurstThatFitsItsSkill) {
    for (const auto& hero : DataSetup::HeroesSetup) {
        EXPECT_TRUE(engine::Resources::Contains(HitBurst::TemplateFor(hero.assetchr))) << hero.assetchr;
    }
    for (const auto& titan : DataSetup::TitansSetup) {
        EXPECT_TRUE(engine::Resources::Contains(HitBurst::TemplateFor(titan.character))) << titan.character;
    }
    EXPECT_EQ(HitBurst::TemplateFor("Characters/Hitton"), "Effects/Hits/Plasma");
    EXPECT_EQ(HitBurst::TemplateFor("Characters/Sensei"), "Effects/Spark");
}

TEST_F(ActorControlTest, ARecycledCharacterIsHandedOutAgainAsItWas) {
    hero.actor->SetScenario(Scenario::BattleDefeat);
    runner.RunFor(0.5F);
    CharacterCache::Recycle(hero);
    // Recycling no character is allowed and must not disturb the one handed back just before.
    CharacterCache::Recycle(std::nullopt);
    EXPECT_FALSE(hero.actor->object().active_self());
    engine::Object& other = scene.CreateObject("Other stage");
    auto again = CharacterCache::GetAsset("Characters/Hitton", other);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->actor, hero.actor);
    EXPECT_EQ(again->actor->object().parent(), &other);
    again->actor->object().SetActive(true);
    // No frame runs after the reactivation, so the state must have survived both the stay in the
    // cache and the change of parent.
    EXPECT_TRUE(machine->IsInState("Defeat"));
}

}  // namespace
}  // namespace sevenfold
