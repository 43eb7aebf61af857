#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/state_machine.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

class Motions : public MotionPlayer {
public:
    // Motion 0 lasts 1 s and motion 1 half a second; the exit times below are fractions of these
    // lengths.
    float MotionLength(int motion) const override { return motion == 0 ? 1.0F : 0.5F; }
    void ShowMotions(int from, float, int to, float, float weight) override {
        shown_from = from;
        shown_to = to;
        shown_weight = weight;
    }
    int shown_from = -1;
    int shown_to = -1;
    float shown_weight = 0;
};

class Recorder : public StateBehaviour {
public:
    explicit Recorder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void OnStateEnter(Animator&, const StateInfo&, int) override { m_log.push_back(m_name + " enter"); }
    void OnStateExit(Animator&, const StateInfo&, int) override { m_log.push_back(m_name + " exit"); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class StateMachineTest : public SceneTest {
protected:
    void SetUp() override {
        machine = &scene.CreateObject("Character").AddComponent<Animator>();
        machine->motions(&motions);
        machine->AddParameter("Go", Animator::ParameterKind::Trigger);
        machine->AddParameter("Speed", Animator::ParameterKind::Float);
        // Idle is added first and is the state the machine starts in. The returned indexes serve
        // as transition targets.
        idle = machine->AddState({.name = "Idle", .motion = 0});
        jump = machine->AddState({.name = "Jump", .motion = 1, .loop = false});
        machine->state(idle).behaviours.push_back(std::make_unique<Recorder>(log, "idle"));
        machine->state(jump).behaviours.push_back(std::make_unique<Recorder>(log, "jump"));
    }
    Motions motions;
    Animator* machine = nullptr;
    int idle = 0;
    int jump = 0;
    std::vector<std::string> log;
    // The hash depends on the name alone, so it can be computed before SetUp adds the parameter.
    const int go = Animator::StringToHash("Go");
};

TEST_F(StateMachineTest, ATriggerStartsABlendThatEndsInTheNewStateAndIsUsedUp) {
    machine->state(idle).transitions.push_back({.target = jump, .duration = 0.2F, .conditions = {{go}}});
    machine->Advance(0.1F);
    machine->SetTrigger(go);
    // The blend starts in this step and uses up the trigger, so GetBool is false although the
    // blend is still running.
    machine->Advance(0.1F);
    EXPECT_TRUE(machine->IsInTransition(0));
    EXPECT_FALSE(machine->GetBool(go));
    EXPECT_EQ(motions.shown_to, 1);
    // 0.1 of a 0.2 blend gives weight 0.5; the further 0.15 passes its end.
    machine->Advance(0.1F);
    EXPECT_NEAR(motions.shown_weight, 0.5F, 1e-4F);
    machine->Advance(0.15F);
    EXPECT_FALSE(machine->IsInTransition(0));
    EXPECT_EQ(machine->current().state, jump);
    // Entering comes when the blend starts, leaving when it ends.
    EXPECT_EQ(log, (std::vector<std::string>{"idle enter", "jump enter", "idle exit"}));
}

TEST_F(StateMachineTest, AnExitTimeWaitsForThatPointOfTheMotionAndTestsTheParameters) {
    const int speed = Animator::StringToHash("Speed");
    // No condition here: Jump returns to Idle as soon as its motion has played once, after 0.5 s.
    machine->state(jump).transitions.push_back({.target = idle, .duration = 0, .exit_time = 1.0F});
    machine->state(idle).transitions.push_back(
        {.target = jump, .duration = 0, .exit_time = 0.5F, .conditions = {{speed, Animator::Test::Greater, 2}}});
    machine->Advance(0.6F);
    EXPECT_EQ(machine->current().state, idle);  // past the exit time, but too slow
    machine->SetFloat(speed, 3);
    // At 0.9 s the speed is high enough, but the exit point at 0.5 s has gone by. The next one is
    // at 1.5 s, which the step to 1.6 s crosses.
    machine->Advance(0.3F);
    EXPECT_EQ(machine->current().state, idle);  // a looping state waits for the next pass of its exit time
    machine->Advance(0.7F);
    EXPECT_EQ(machine->current().state, jump);
    // Too slow for Idle's condition, so the machine cannot leave Idle again once it is back.
    machine->SetFloat(speed, 0);
    // The 0.1 s by which the last step passed the exit point is not carried into Jump: 0.45 s is
    // still short of 0.5 s, and 0.55 s is past it.
    machine->Advance(0.45F);
    EXPECT_EQ(machine->current().state, jump);
    machine->Advance(0.1F);
    EXPECT_EQ(machine->current().state, idle);
}

TEST_F(StateMachineTest, ParametersOfAnotherNameOrKindAreLeftAlone) {
    // Setting an unknown parameter does not create it, and reading it gives 0.
    machine->SetFloat(Animator::StringToHash("Missing"), 4);
    EXPECT_FALSE(machine->HasParameter(Animator::StringToHash("Missing")));
    EXPECT_EQ(machine->GetFloat(Animator::StringToHash("Missing")), 0);
    // An integer written to a float parameter is stored as its value and reads back as 3.
    machine->SetInteger(Animator::StringToHash("Speed"), 3);
    EXPECT_EQ(machine->GetFloat(Animator::StringToHash("Speed")), 3);
    // Names are case-sensitive.
    EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("speed"));
}

}  // namespace
}  // namespace engine::testing
