/*
 * Runs a UICharacter slot against a fake character pool and checks which character it holds, when
 * it gives it back and how a drag turns it. The fixture installs the pool, declares one mode with
 * the slot and one without, and starts in the first. Tests then change the shared name value or
 * the mode, and the slot answers by borrowing from FakePool or recycling into it. The pool's count
 * of characters made tells reuse apart from creation.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/values/data_int.h"
#include "data/values/data_str.h"
#include "engine/scene/scene.h"
#include "presentation/characters/actor_interface.h"
#include "tests/ui/ui_fixture.h"
#include "ui/characters/ui_character.h"

namespace sevenfold::testing {
namespace {

// A character that remembers the scenarios it was asked for.
struct FakeActor final : engine::Component, IActor {
    // Keeps the requests in order, repeats included, so a test can look for one scenario without
    // fixing how often it was asked for.
    std::vector<int> scenarios;
    void Initialize() override {}
    void SetScenario(int scenario) override { scenarios.push_back(scenario); }
};

// A pool that makes a character once per name and hands it out again.
struct FakePool final : ICharacterPool {
    std::map<std::string, std::vector<CharacterAsset>, std::less<>> idle;
    int made = 0;
    CharacterAsset GetAsset(std::string_view name, engine::Object& parent) override {
        // Looking a name up also creates its empty stack, so a first request simply finds nothing
        // idle and goes on to make a character.
        auto& stack = idle[std::string(name)];
        if (!stack.empty()) {
            CharacterAsset asset = stack.back();
            stack.pop_back();
            // The character may have been lent to another parent before, so it moves under the one
            // asking now. It is still inactive from Recycle.
            asset.object->SetParent(&parent);
            return asset;
        }
        // Counts new characters only; one taken from the idle stack returns earlier and leaves the
        // count alone.
        ++made;
        engine::Object& object = parent.CreateChild(std::string(name));
        // New and reused characters are both handed out inactive, so a visible one proves that the
        // slot switched it on.
        object.SetActive(false);
        return {.name = std::string(name), .object = &object, .actor = &object.AddComponent<FakeActor>()};
    }
    void Recycle(const CharacterAsset& character) override {
        character.object->SetActive(false);
        idle[character.name].push_back(character);
    }
};

constexpr const char* SCREEN = R"(
    <object name="Screen_Hero"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Hero"><Rect size="300 400"/><object name="Root"><object name="Placeholder"/></object></object>
      <object name="Area"><Rect anchors="0.5 0.5 0.5 0.5" size="400 500"/></object>
    </object>
    <object name="Screen_Other"><Canvas/><Rect stretch="0 0 0 0"/></object>)";

class CharacterViewerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The pool has to be in place before the mode is set below, since showing the screen makes
        // the slot ask for its character.
        ICharacterPool::current(&pool);
        Load(SCREEN);
        Declare([this](UIManager& ui) {
            UIScreen& hero = ui.CreateScreen("Screen_Hero");
            UIScreen& other = ui.CreateScreen("Screen_Other");
            UIControl::BeginSetupScreen(hero);
            viewer = &UIControl::Create<UICharacter>("Hero", name);
            viewer->SetDataScenario(scenario).SetRotatable("Area");
            UIControl::EndSetupScreen();
            ui.AddMode(0).AddScreen(hero, -1);
            // A second mode without the slot, so that switching to it hides the slot's screen.
            ui.AddMode(1).AddScreen(other, -1);
        });
        manager->SetMode(0);
        runner.Frame();
    }
    void TearDown() override {
        // The pool is a member of this fixture, so the shared pointer to it must not outlive the
        // test.
        ICharacterPool::current(nullptr);
        UITest::TearDown();
    }

    FakePool pool;
    UICharacter* viewer = nullptr;
    std::shared_ptr<DataStr> name = std::make_shared<DataStr>("Characters/Fox");
    std::shared_ptr<DataInt> scenario = std::make_shared<DataInt>(3);
};

TEST_F(CharacterViewerTest, TheSlotTakesItsCharacterFromThePoolAndGivesItBack) {
    ASSERT_TRUE(viewer->character());
    EXPECT_EQ(scene.Find("Root Canvas/Screen_Hero/Hero/Root/Placeholder"), nullptr);
    engine::Object* fox = viewer->character()->object;
    EXPECT_TRUE(fox->active_self());
    // The cast holds because FakePool gives every character a FakeActor.
    EXPECT_THAT(static_cast<FakeActor*>(viewer->actorControl())->scenarios, ::testing::Contains(3));

    // Setting the same name again must not swap the character.
    name->SetValue("Characters/Fox");
    EXPECT_EQ(viewer->character()->object, fox);
    name->SetValue("Characters/Bear");
    EXPECT_EQ(viewer->character()->name, "Characters/Bear");
    EXPECT_FALSE(fox->active_self());

    // Hiding the screen gives the character back; showing it takes the same one again.
    engine::Object* bear = viewer->character()->object;
    manager->SetMode(1);
    EXPECT_FALSE(viewer->character());
    manager->SetMode(0);
    EXPECT_EQ(viewer->character()->object, bear);
    // One fox and one bear: neither the repeated name nor the return to the first mode made
    // another.
    EXPECT_EQ(pool.made, 2);
    // An empty name means no character, even while the screen is shown.
    name->SetValue("");
    EXPECT_FALSE(viewer->character());
}

TEST_F(CharacterViewerTest, DraggingOverTheAreaTurnsTheCharacter) {
    // The area is 400 wide around this centre, so a drag from 180 right of it to 180 left of it
    // starts and ends inside.
    const glm::vec2 centre = ScreenRect("Root Canvas/Screen_Hero/Area").center();
    // Half the screen's width to the left: a quarter turn.
    Drag(centre + glm::vec2(180, 0), centre - glm::vec2(180, 0), 6);
    EXPECT_NEAR(scene.Find("Root Canvas/Screen_Hero/Hero")->transform().local_euler_angles().y, 90, 0.5f);
    // A drag that starts outside the area turns nothing.
    Drag({20, 20}, {300, 20}, 6);
    EXPECT_NEAR(scene.Find("Root Canvas/Screen_Hero/Hero")->transform().local_euler_angles().y, 90, 0.5f);
}

}  // namespace
}  // namespace sevenfold::testing
