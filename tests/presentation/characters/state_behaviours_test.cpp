/*
 * Drives a two-state animator frame by frame and checks when the behaviours attached to its states
 * report, fire or draw. The fixture builds the machine; each test moves one behaviour into a state
 * before any frame runs, then advances time and, where it needs the other state, sets the Go
 * trigger. Run gives the host's clock and the machine the same step, so both agree on the time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/core/host.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "presentation/characters/state_behaviours.h"

namespace sevenfold {
namespace {

using engine::Animator;

class OneSecond : public engine::MotionPlayer {
public:
    // With a length of 1 for every motion, seconds and loops are the same number.
    float MotionLength(int) const override { return 1; }
    void ShowMotions(int, float, int, float, float) override {}
};

class StateBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine = &scene.CreateObject("Character").AddComponent<Animator>();
        machine->motions(&motions);
        machine->AddParameter("Go", Animator::ParameterKind::Trigger);
        machine->AddParameter("Variation", Animator::ParameterKind::Int);
        idle = machine->AddState({.name = "Idle", .motion = 0});
        attack = machine->AddState({.name = "Attack", .motion = 0, .loop = false});
        // Both directions wait for the same trigger, so each SetTrigger leads to the other state.
        // Entering Attack takes a 0.25 s blend, leaving it takes none.
        machine->state(idle).transitions.push_back({.target = attack, .duration = 0.25F, .conditions = {{go}}});
        machine->state(attack).transitions.push_back({.target = idle, .duration = 0, .conditions = {{go}}});
    }
    void TearDown() override { std::filesystem::remove_all(profile); }
    /// Runs frames of `step` seconds for `seconds`, as the game's clock would give them.
    void Run(float seconds, float step = 0.01F) {
        // The margin absorbs rounding in the summed steps: Run(0.01F) gives one frame, since 0.01
        // is no longer below 0.0099.
        for (float t = 0; t < seconds - 1e-4F; t += step) {
            host.clock().Tick(step);
            machine->Advance(step);
        }
    }

    // Declared ahead of host, whose initializer reads it.
    std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("sevenfold-behaviours-" + std::to_string(::getpid()));
    engine::Host host{
        {.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")), .seed = 3, .profile = profile}};
    engine::Scene scene;
    OneSecond motions;
    Animator* machine = nullptr;
    int idle = 0;
    int attack = 0;
    const int go = Animator::StringToHash("Go");
};

TEST_F(StateBehavioursTest, ANotifyCountsItsDelayOutsideTheBlendAndReportsZeroOnEntryAndExit) {
    auto notify = std::make_unique<BehaviorNotify>();
    notify->m_notifyId = 1;
    notify->m_delay = 0.5F;
    std::vector<std::pair<float, int>> reports;
    float now = 0;
    notify->Initialize([&](int id) { reports.emplace_back(now, id); });
    machine->state(attack).behaviours.push_back(std::move(notify));
    Run(0.1F);
    machine->SetTrigger(go);
    // The time goes up after the frame, so a report carries the moment its frame began. 0.25 s of
    // blend plus 0.5 s of delay puts the second report near 0.75.
    for (; now < 1.2F; now += 0.01F) Run(0.01F);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].second, 0);
    EXPECT_EQ(reports[1].second, 1);
    EXPECT_NEAR(reports[1].first, 0.75F, 0.03F);
    // Leaving before a second delay has passed reports only 0.
    machine->SetTrigger(go);
    Run(0.02F);
    EXPECT_EQ(reports.back().second, 0);
}

TEST_F(StateBehavioursTest, AnActionFiresOnceAtItsTimeAndShowsItsObjectUntilThen) {
    auto action = std::make_unique<BehaviorAction>();
    action->timeFire = 0.4F;
    int fired = 0;
    engine::Object& weapon = scene.CreateObject("Weapon");
    action->Initialize([&] { ++fired; }, &weapon);
    machine->state(attack).behaviours.push_back(std::move(action));
    machine->SetTrigger(go);
    Run(0.3F);
    EXPECT_TRUE(weapon.active_self());
    EXPECT_EQ(fired, 0);
    Run(0.5F);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(weapon.active_self());
    // This ends 1.8 s after the trigger, well past the one-second motion, and the count must still
    // be 1.
    Run(1.0F);
    EXPECT_EQ(fired, 1);
}

TEST_F(StateBehavioursTest, ASingleVariationPlaysAtTheFirstDrawAndNeverTwiceInARow) {
    auto variation = std::make_unique<BehaviorVariation>();
    variation->variations = 1;
    variation->intensive = true;
    machine->state(idle).behaviours.push_back(std::move(variation));
    const int id = BehaviorVariation::Id_Variation;
    std::vector<int> drawn;
    // Moves the samples to 0.05 s past each loop's end (1.05, 2.05 and so on), so that rounding
    // can't put a read ahead of the draw.
    Run(0.05F);
    for (int loop = 0; loop < 4; ++loop) {
        Run(1.0F);
        drawn.push_back(machine->GetInteger(id));
    }
    EXPECT_EQ(drawn, (std::vector<int>{1, 0, 0, 0}));
}

}  // namespace
}  // namespace sevenfold
