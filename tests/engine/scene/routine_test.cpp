/*
 * Runs coroutines owned by a component and checks when they go on and when they are cut off.
 * Owner's routines write to the fixture's journal, the tests advance the virtual clock by frames,
 * and TakeJournal empties the journal, so a check sees what happened since the last one. A routine
 * runs up to its first wait inside StartRoutine, before any frame.
 */
#include <gmock/gmock.h>

#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class Owner : public Component {
public:
    explicit Owner(std::vector<std::string>& journal) : m_journal(&journal) {}

    Routine Waits(float seconds) {
        Note("begin");
        co_await Seconds(seconds);
        Note("after seconds");
    }
    Routine Polls(const bool& ready) {
        // The lambda and the routine hold a reference, so the caller's flag must outlive the wait;
        // a change to it is seen at the next poll.
        co_await Until([&] { return ready; });
        Note("ready");
    }
    Routine Nested() {
        Note("outer");
        co_await Inner();
        Note("outer again");
    }
    Routine Inner() {
        Note("inner");
        co_await NextFrame();
        Note("inner again");
    }
    // Watches its own end: the guard's destructor runs when the routine's frame goes.
    struct Guard {
        std::vector<std::string>* journal;
        ~Guard() { journal->push_back("guard gone"); }
    };
    Routine Forever() {
        Guard guard{m_journal};
        // The loop has no way out from within: the guard goes when the suspended frame is
        // destroyed from outside.
        while (true) {
            Note("tick");
            co_await NextFrame();
        }
    }
    Routine HidesItself() {
        co_await NextFrame();
        Note("hiding");
        // Deactivation must not destroy a frame that is executing, so the step runs on to its next
        // co_await and the routine is dropped there.
        object().SetActive(false);
        Note("still running this step");
        co_await NextFrame();
        Note("never");
    }

private:
    void Note(const char* what) { m_journal->push_back(what); }
    std::vector<std::string>* m_journal;
};

class RoutineTest : public SceneTest {
protected:
    Object& object = scene.CreateObject("Owner");
    Owner& owner = object.AddComponent<Owner>(journal);
};

TEST_F(RoutineTest, WaitsCountFrameTime) {
    owner.StartRoutine(owner.Waits(0.5f));
    EXPECT_THAT(TakeJournal(), ElementsAre("begin"));
    // At 60 frames a second 29 frames make about 0.483 s, short of 0.5; the thirtieth reaches it.
    runner.Run(29);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    runner.Run(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("after seconds"));

    bool ready = false;
    owner.StartRoutine(owner.Polls(ready));
    runner.Run(3);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    ready = true;
    runner.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("ready"));
    // A condition that already holds goes on at once.
    owner.StartRoutine(owner.Polls(ready));
    EXPECT_THAT(TakeJournal(), ElementsAre("ready"));
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInPlace) {
    owner.StartRoutine(owner.Nested());
    EXPECT_THAT(TakeJournal(), ElementsAre("outer", "inner"));
    runner.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("inner again", "outer again"));
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwner) {
    owner.StartRoutine(owner.Forever());
    runner.Run(2);
    // One tick comes from StartRoutine itself and one from each of the two frames.
    EXPECT_THAT(TakeJournal(), ElementsAre("tick", "tick", "tick"));
    object.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("guard gone"));
    // Activating the owner again does not revive a routine that has ended.
    object.SetActive(true);
    runner.Run(2);
    EXPECT_THAT(TakeJournal(), ElementsAre());

    auto handle = owner.StartRoutine(owner.Forever());
    owner.StopRoutine(handle);
    EXPECT_THAT(TakeJournal(), ElementsAre("tick", "guard gone"));

    owner.StartRoutine(owner.Forever());
    object.Destroy();
    runner.Frame();
    // The second tick shows that Destroy leaves the routine alive until the frame has run its
    // steps.
    EXPECT_THAT(TakeJournal(), ElementsAre("tick", "tick", "guard gone"));
    EXPECT_EQ(scene.routines().size(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnerFinishesItsStepAndEnds) {
    owner.StartRoutine(owner.HidesItself());
    runner.Run(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("hiding", "still running this step"));
    EXPECT_EQ(scene.routines().size(), 0u);
    // And none starts on an inactive owner.
    EXPECT_FALSE(owner.StartRoutine(owner.Forever()));
    EXPECT_THAT(TakeJournal(), ElementsAre());
}

}  // namespace
}  // namespace engine::testing
