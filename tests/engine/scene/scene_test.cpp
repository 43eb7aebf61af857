/*
 * Pins down the order and balance of component callbacks, the life of objects, path lookup,
 * copying and transforms. Most tests attach Recorder components that write their callbacks to the
 * fixture's journal, then act on the scene or run a frame and compare the lines. TakeJournal
 * empties the journal, so a call whose result is ignored discards the lines of the set-up. Whether
 * a component gets callbacks depends on its own enabled flag, its object's flag and those of the
 * object's ancestors.
 */
#include <gmock/gmock.h>

#include "engine/scene/copy_map.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Writes every callback it gets into the journal, under its name.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : m_journal(&journal), m_name(std::move(name)) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        // Runs after the note, so what the hook causes shows up behind this update in the journal;
        // an empty hook is skipped.
        if (on_update) on_update();
    }
    void LateUpdate() override { Note("late"); }
    void Layout() override { Note("layout"); }
    void LayoutComplete() override { Note("complete"); }
    void Draw(DrawList&) override { Note("draw"); }
    void OnDestroy() override { Note("destroy"); }

    std::function<void()> on_update;

private:
    void Note(const char* what) { m_journal->push_back(m_name + " " + what); }
    std::vector<std::string>* m_journal;
    std::string m_name;
};

// Has no per-frame work at all.
class Idle : public Component {};

class Routined : public Component {
public:
    explicit Routined(std::vector<std::string>& journal) : m_journal(&journal) {}
    Routine Steps() {
        m_journal->push_back("step 1");
        co_await NextFrame();
        m_journal->push_back("step 2");
        co_await EndOfFrame();
        m_journal->push_back("step 3");
    }
    void Update() override { m_journal->push_back("update"); }
    void Draw(DrawList&) override { m_journal->push_back("draw"); }

private:
    std::vector<std::string>* m_journal;
};

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    Object& object = scene.CreateObject("Thing");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(TakeJournal(), ElementsAre("a awake", "a enable"));

    auto& routined = object.AddComponent<Routined>(journal);
    routined.StartRoutine(routined.Steps());
    EXPECT_THAT(TakeJournal(), ElementsAre("step 1"));

    DrawList* list = reinterpret_cast<DrawList*>(&object);  // never read: only the call is recorded
    runner.Frame(list);
    // Start precedes the first update. NextFrame resumes between the updates and the late updates,
    // and EndOfFrame after drawing.
    EXPECT_THAT(TakeJournal(), ElementsAre("a start", "a update", "update", "step 2", "a late", "a layout",
                                           "a complete", "a draw", "draw", "step 3"));
    // Without a draw list the draw step is left out, and Start is not called a second time.
    runner.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre("a update", "update", "a late", "a layout", "a complete"));
}

TEST_F(SceneTest, OnlyLiveComponentsWithWorkAreVisited) {
    Object& object = scene.CreateObject("Thing");
    // Idle overrides none of the callbacks, so its hundred instances add nothing to the counts.
    for (int i = 0; i < 100; ++i) object.AddComponent<Idle>();
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(scene.live_count(WorkList::Update), 1u);
    EXPECT_EQ(scene.live_count(WorkList::Draw), 1u);
    recorder.enabled(false);
    EXPECT_EQ(scene.live_count(WorkList::Update), 0u);
    object.SetActive(false);
    // Enabling a component on an inactive object does not make it live; the object's activation
    // does.
    recorder.enabled(true);
    EXPECT_EQ(scene.live_count(WorkList::Update), 0u);
    object.SetActive(true);
    EXPECT_EQ(scene.live_count(WorkList::Update), 1u);

    // Objects that come and go leave no trace in the lists, drawn or not.
    for (int i = 0; i < 100; ++i) {
        scene.CreateObject("Passing").AddComponent<Recorder>(journal, "passing").on_update = [] {};
        scene.root(scene.root_count() - 1).Destroy();
        runner.Frame();
    }
    EXPECT_EQ(scene.live_count(WorkList::Draw), 1u);
    // The live count alone could hide dead entries, so the stored length is compared as well: 1
    // and not 101.
    EXPECT_EQ(scene.list_size(WorkList::Draw), 1u);
}

TEST_F(SceneTest, ActivityFollowsTheHierarchy) {
    Object& parent = scene.CreateObject("Parent");
    Object& child = parent.CreateChild("Child");
    child.AddComponent<Recorder>(journal, "child");
    parent.SetActive(false);
    // The child is already inactive through its parent, so this changes its own flag and causes no
    // callback; that flag keeps it off when the parent returns.
    child.SetActive(false);
    EXPECT_FALSE(child.active_in_hierarchy());
    TakeJournal();
    parent.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre());
    child.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("child enable"));
    parent.SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("child disable"));
    EXPECT_TRUE(child.active_self());
    EXPECT_FALSE(child.active_in_hierarchy());

    // A component added to an inactive object wakes only when the object becomes active.
    Object& sleeper = scene.CreateObject("Sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(journal, "late");
    EXPECT_THAT(TakeJournal(), ElementsAre());
    sleeper.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("late awake", "late enable"));
}

// Hides its own object, or another one, from inside its enable callback.
class HideOnEnable : public Component {
public:
    // A null target means the component's own object.
    HideOnEnable(std::vector<std::string>& journal, Object* target) : m_journal(&journal), m_target(target) {}
    void OnEnable() override {
        m_journal->push_back("hider enable");
        (m_target ? *m_target : object()).SetActive(false);
        m_journal->push_back("hider enable done");
    }
    void OnDisable() override { m_journal->push_back("hider disable"); }

private:
    std::vector<std::string>* m_journal;
    Object* m_target;
};

TEST_F(SceneTest, AControlMayHideItsOwnObjectWhileBeingEnabled) {
    Object& parent = scene.CreateObject("Parent");
    parent.SetActive(false);
    parent.AddComponent<Recorder>(journal, "before");
    parent.AddComponent<HideOnEnable>(journal, nullptr);
    parent.AddComponent<Recorder>(journal, "after");
    parent.CreateChild("Child").AddComponent<Recorder>(journal, "child");
    TakeJournal();

    parent.SetActive(true);
    // SetActive(false) takes effect inside the running activation: the two components already
    // enabled are disabled before it returns, and "after" and the child are not even awakened.
    EXPECT_THAT(TakeJournal(), ElementsAre("before awake", "before enable", "hider enable", "before disable",
                                           "hider disable", "hider enable done"));
    EXPECT_FALSE(parent.active_self());
    EXPECT_FALSE(parent.child(0).active_in_hierarchy());
    EXPECT_EQ(scene.live_count(WorkList::Update), 0u);

    // A child that hides its parent while being enabled leaves the whole branch inactive and balanced.
    Object& top = scene.CreateObject("Top");
    top.SetActive(false);
    Object& middle = top.CreateChild("Middle");
    middle.AddComponent<HideOnEnable>(journal, &top);
    middle.CreateChild("Leaf").AddComponent<Recorder>(journal, "leaf");
    top.AddComponent<Recorder>(journal, "top");
    TakeJournal();
    top.SetActive(true);
    // An object's own components wake before its children's, so top is already enabled when the
    // hider in Middle runs; Leaf would come later in the walk and stays untouched.
    EXPECT_THAT(TakeJournal(), ElementsAre("top awake", "top enable", "hider enable", "top disable", "hider disable",
                                           "hider enable done"));
    EXPECT_EQ(scene.live_count(WorkList::Update), 0u);
}

TEST_F(SceneTest, DestructionFromInsideAnUpdateWaitsForTheEndOfTheFrame) {
    Object& field = scene.CreateObject("Field");
    field.CreateChild("Board").AddComponent<Recorder>(journal, "board");
    auto& driver = field.AddComponent<Recorder>(journal, "field");
    Weak<Object> watched(field);
    // The object asks for its own destruction while one of its components is being updated;
    // removing it at once would pull the running component away.
    driver.on_update = [&] { field.Destroy(); };
    TakeJournal();

    runner.Frame();
    EXPECT_FALSE(watched);
    EXPECT_EQ(scene.Find("Field"), nullptr);
    // The frame finishes its later steps for the doomed objects. In those steps board, added
    // first, leads, whereas teardown goes from parent to child, with both disabled before either
    // is destroyed.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("board start", "field start", "board update", "field update", "board late", "field late",
                            "board layout", "field layout", "board complete", "field complete", "field disable",
                            "board disable", "field destroy", "board destroy"));
    runner.Frame();
    EXPECT_THAT(TakeJournal(), ElementsAre());
}

TEST_F(SceneTest, LookupByPathFindsInactiveObjectsAndAcceptsATrailingSlash) {
    Object& canvas = scene.CreateObject("Root Canvas");
    Object& screen = canvas.CreateChild("Screen_Main");
    Object& button = screen.CreateChild("Button");
    screen.SetActive(false);
    EXPECT_EQ(scene.Find("Root Canvas/Screen_Main/Button"), &button);
    EXPECT_EQ(scene.Find("Root Canvas/Screen_Main/"), &screen);
    EXPECT_EQ(canvas.Find("Screen_Main/Button/"), &button);
    // An empty path means the object itself here, but finds nothing when asked of the scene.
    EXPECT_EQ(canvas.Find(""), &canvas);
    EXPECT_EQ(scene.Find("Root Canvas/Missing"), nullptr);
    EXPECT_EQ(scene.Find(""), nullptr);
    EXPECT_EQ(button.path(), "Root Canvas/Screen_Main/Button");
}

// Holds references inside and outside its own subtree.
class Linked : public Component {
public:
    Object* inside = nullptr;
    Linked* peer = nullptr;
    Object* outside = nullptr;
    Weak<Object> watched;
    int setting = 0;
    // Pointers to something within the copied subtree are exchanged for its counterpart; others
    // stay as they were. A plain value such as setting needs no line here.
    void Remap(const CopyMap& map) override {
        map.Remap(inside);
        map.Remap(peer);
        map.Remap(outside);
        map.Remap(watched);
    }
};

TEST_F(SceneTest, ACopiedSubtreePointsIntoTheCopy) {
    Object& shared = scene.CreateObject("Shared");
    Object& original = scene.CreateObject("Row");
    Object& label = original.CreateChild("Label");
    label.SetActive(false);
    label.transform().local_position({1, 2, 3});
    auto& top = original.AddComponent<Linked>();
    auto& below = label.AddComponent<Linked>();
    top.inside = &label;
    top.peer = &below;
    top.outside = &shared;
    top.watched = Weak<Object>(label);
    top.setting = 7;
    // The two components point at each other, so neither copy can be remapped until both exist.
    below.peer = &top;

    // Shared becomes the parent of the copy and is also what outside points to; being no part of
    // the copied subtree, it must stay the target.
    Object& copy = scene.Instantiate(original, &shared);
    EXPECT_EQ(copy.parent(), &shared);
    EXPECT_EQ(copy.name(), "Row");
    Object& copied_label = copy.child(0);
    auto* copied_top = copy.GetComponent<Linked>();
    auto* copied_below = copied_label.GetComponent<Linked>();
    ASSERT_NE(copied_top, nullptr);
    ASSERT_NE(copied_below, nullptr);
    EXPECT_NE(copied_top, &top);
    EXPECT_EQ(copied_top->inside, &copied_label);
    EXPECT_EQ(copied_top->peer, copied_below);
    EXPECT_EQ(copied_below->peer, copied_top);
    EXPECT_EQ(copied_top->outside, &shared);
    EXPECT_EQ(copied_top->watched.get(), &copied_label);
    EXPECT_EQ(copied_top->setting, 7);
    EXPECT_FALSE(copied_label.active_self());
    EXPECT_EQ(copied_label.transform().local_position(), glm::vec3(1, 2, 3));
    EXPECT_TRUE(copied_top->is_active_and_enabled());
    EXPECT_FALSE(copied_below->is_active_and_enabled());
}

TEST_F(SceneTest, TransformsComposeAndReparentingKeepsWorldPlacementWhenAsked) {
    Object& board = scene.CreateObject("Board");
    board.transform().local_position({-3, 1, 0});
    board.transform().local_scale({2, 2, 1});
    Object& piece = board.CreateChild("Piece");
    piece.transform().local_position({1, 1, 0});
    // Parent position plus scaled local position: -3 + 2 * 1 = -1 and 1 + 2 * 1 = 3.
    EXPECT_EQ(piece.transform().position(), glm::vec3(-1, 3, 0));
    board.transform().local_position({0, 0, 0});
    // Moving the parent shows at once in the child, with no frame run in between: 0 + 2 * 1 = 2.
    EXPECT_EQ(piece.transform().position(), glm::vec3(2, 2, 0));

    Object& other = scene.CreateObject("Other");
    other.transform().local_rotation(RotationZ(90));
    // With true the world placement survives the change to a parent that is turned by 90 degrees
    // and unscaled, so the local values must change; the rotation goes through floats, hence the
    // tolerances below.
    piece.SetParent(&other, true);
    const glm::vec3 world = piece.transform().position();
    EXPECT_NEAR(world.x, 2, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);
    EXPECT_NEAR(piece.transform().lossy_scale().x, 2, 1e-5);
    EXPECT_EQ(board.child_count(), 0u);

    Object& a = scene.CreateObject("A");
    a.CreateChild("1");
    a.CreateChild("2");
    a.CreateChild("3");
    // The order 1, 2, 3 becomes 2, 3, 1; moving the last to the front then restores it.
    a.child(0).SetAsLastSibling();
    EXPECT_EQ(a.child(0).name() + a.child(1).name() + a.child(2).name(), "231");
    a.child(2).SetAsFirstSibling();
    EXPECT_EQ(a.child(0).name() + a.child(1).name() + a.child(2).name(), "123");
}

}  // namespace
}  // namespace engine::testing
