/*
 * Exercises the battle screen's logic without a game session: the gadget toggle is tested on a
 * plain list, the rest on a small scene whose battle component is driven by calling its handlers
 * directly. Those handlers change the scene over the following frames, so a test calls one, runs a
 * number of frames and then looks at objects, scales and the lock. Gadget states, scores and hero
 * scenarios live in DataSetup and not in the fixture, so each test first writes the lists it
 * depends on.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

#include "data/values/data_list.h"
#include "meta/values.h"
#include "tests/ui/ui_fixture.h"
#include "ui/characters/ui_character.h"
#include "ui/setup/ui_battle.h"

namespace sevenfold::testing {
namespace {

constexpr const char* PLAY = R"(
    <object name="Screen_Play"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="root"><Rect stretch="0 0 0 0"/>
        <object name="holderScene"><Rect anchors="0.5 1 0.5 1" pivot="0.5 1" size="720 600"/>
          <object name="SceneBackImage"><Rect size="720 600"/></object>
          <object name="Hero Place"><Rect size="720 600"/>
            <object name="place1"><Rect position="-200 0" size="200 300"/><object name="Root"/></object>
            <object name="place2"><Rect position="200 0" size="200 300" pivot="0.5 0"/>
              <object name="Root"><Rect stretch="0 0 0 0"/></object></object>
            <object name="attackPoint"><Rect position="0 -50" size="10 10"/></object>
          </object>
          <object name="holderBottom"><Rect size="720 100"/></object>
        </object>
        <object name="Skill"><Rect size="720 100"/></object>
        <object name="Footer"><Rect size="720 100"/></object>
      </object>
    </object>)";

// Called without an index, GetValueAsInteger serves as the list's length; with one, it gives that
// element.
std::vector<int> States(const DataList& list) {
    std::vector<int> states;
    for (int i = 0; i < list.GetValueAsInteger(); ++i) states.push_back(list.GetValueAsInteger(i));
    return states;
}

// Taken by value so that callers can pass a braced list; the span views this parameter, which is
// gone once the function returns.
void SetStates(DataList& list, std::vector<int> states) { list.Set(std::span<const int32_t>(states)); }

// Choosing a gadget drops the other chosen one; a used or missing slot cannot be chosen.
TEST(UIBattleGadgets, ToggleOneSlotAtATime) {
    // In the states, 0 is a used gadget, 1 a ready one and 2 the chosen one. From {2, 1}, toggling
    // slot 1 gives {1, 2}: the new choice also returns the old one to ready. Toggling the chosen
    // slot again, {1, 2} at slot 1, gives {1, 1}. A refused toggle must return false and leave the
    // list as it was.
    struct Case {
        std::vector<int> before;
        int slot;
        bool toggled;
        std::vector<int> after;
    };
    const Case cases[] = {
        {.before = {1, 1}, .slot = 0, .toggled = true, .after = {2, 1}},
        {.before = {2, 1}, .slot = 1, .toggled = true, .after = {1, 2}},
        {.before = {1, 2}, .slot = 1, .toggled = true, .after = {1, 1}},
        {.before = {0, 2}, .slot = 0, .toggled = false, .after = {0, 2}},
        {.before = {1, 2}, .slot = -1, .toggled = false, .after = {1, 2}},
        {.before = {1, 1}, .slot = 2, .toggled = false, .after = {1, 1}},
    };
    DataList states;
    for (const Case& c : cases) {
        SetStates(states, c.before);
        EXPECT_EQ(UIBattle::UpdateGadgetsStates(states, c.slot), c.toggled) << c.slot;
        EXPECT_EQ(States(states), c.after) << c.slot;
    }
}

class UIBattleTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(PLAY);
        Declare([this](UIManager& ui) {
            UIScreen& screen = ui.CreateScreen("Screen_Play");
            UIControl::BeginSetupScreen(screen);
            UICharacter& own = UIControl::Create<UICharacter>("root/holderScene/Hero Place/place1");
            UICharacter& foe = UIControl::Create<UICharacter>("root/holderScene/Hero Place/place2");
            // The battle is a component added to `root`, so the paths it is given below are
            // relative to that object and not to the screen. The characters are created first
            // because SetUICharacters needs both.
            battle = &screen.Find("root")->AddComponent<UIBattle>();
            battle->Initialize(screen);
            battle->SetHideOnAttack({"holderScene/holderBottom", "Footer"})
                .SetShowOnAttack({"Skill", "Nowhere"})
                .SetHideOnEnding({"Footer"});
            battle->SetUICharacters(own, foe);
            battle->SetCloseupComponents("holderScene", "SceneBackImage", "Hero Place/attackPoint");
            UIControl::EndSetupScreen();
        });
        // No mode is declared here, so the screen is shown by hand.
        manager->screens().front()->visible(true);
        runner.Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runner.Frame();
    }
    // The result is dereferenced unchecked, so the path must exist in PLAY.
    engine::Object& Find(std::string_view path) {
        return *scene.Find(std::string("Root Canvas/Screen_Play/root/") + std::string(path));
    }

    UIBattle* battle = nullptr;
};

// A path that is not in the scene is named and left out; the others are kept.
TEST_F(UIBattleTest, SetUpKeepsWhatItFinds) {
    EXPECT_EQ(battle->hideOnAttack().size(), 2u);
    EXPECT_EQ(battle->showOnAttack().size(), 1u);
    // The whole log is compared, so any further warning during set-up fails the test too.
    EXPECT_EQ(logged, std::vector<std::string>{"Invalid path: Nowhere"});
}

// The rival's close-up takes 0.25 s, locked throughout, and folds the surroundings away; its drop brings them back,
// and the heroes to where they stood.
TEST_F(UIBattleTest, RivalCloseupAndRestore) {
    // The rival's holder fills its place, whose pivot is at its feet: it rests half its height above the place.
    engine::Transform& foe = Find("holderScene/Hero Place/place2/Root").transform();
    Frames(1);
    const glm::vec3 rest = foe.local_position();
    // With a rest position of zero, the check at the end could not tell a restored holder from one
    // reset to the origin.
    ASSERT_NE(rest, glm::vec3(0));
    battle->OnStartPlay();
    EXPECT_FALSE(Find("Skill").active_self());

    battle->NetSkillActivate(true);
    EXPECT_TRUE(battle->locked());
    // Eight frames fall short of the 0.25 s and the ten after them pass it, so the lock is seen
    // both held and released.
    Frames(8);
    EXPECT_TRUE(battle->locked());
    EXPECT_GT(foe.local_scale().x, 1.0f);
    Frames(10);
    EXPECT_FALSE(battle->locked());
    EXPECT_FALSE(Find("Footer").active_self());
    EXPECT_FALSE(Find("Skill").active_self()) << "the skill panel is the local player's";
    EXPECT_FLOAT_EQ(foe.local_scale().x, 1 + UIBattle::HERO_ZOOM);
    EXPECT_NE(foe.local_position(), rest);

    // Applied: the close-up holds a moment before the scene returns.
    battle->OnAbilityFinalize(true, true, false);
    Frames(10);
    EXPECT_FLOAT_EQ(foe.local_scale().x, 1 + UIBattle::HERO_ZOOM);
    Frames(30);
    EXPECT_FALSE(battle->locked());
    EXPECT_TRUE(Find("Footer").active_self());
    // Compared exactly: the return has to end on the saved position, not merely near it.
    EXPECT_EQ(foe.local_position(), rest) << "back where its layout put it";
    EXPECT_FLOAT_EQ(foe.local_scale().x, 1.0f);
    // A footer that is active again but still folded flat would pass the check above, so its
    // height is checked as well.
    EXPECT_FLOAT_EQ(Find("Footer").transform().local_scale().y, 1.0f);
}

// Without a session, or while the scene moves, presses do nothing.
TEST_F(UIBattleTest, PressesNeedASession) {
    SetStates(*DataSetup::OwnGadgetStates, {1, 1});
    DataSetup::PlayTurnTime->SetValue(10);
    // Slot 0 is ready, so an accepted press would turn {1, 1} into {2, 1}, as in the toggle cases.
    battle->OnGadgetPressed(0);
    battle->OnSkillPressed(1);
    EXPECT_EQ(States(*DataSetup::OwnGadgetStates), (std::vector<int>{1, 1}));
    EXPECT_FALSE(battle->locked());
}

// The opponent dropping its gadget clears its chosen slot; the end gives a tie to the rival.
TEST_F(UIBattleTest, OpponentGadgetsAndTheEnd) {
    SetStates(*DataSetup::FoeGadgetStates, {1, 1});
    battle->NetGadgetActivate(1);
    EXPECT_EQ(States(*DataSetup::FoeGadgetStates), (std::vector<int>{1, 2}));
    // The toggle refuses slot -1, but coming from the opponent it means that no gadget is chosen
    // any more, so slot 1 goes from 2 back to 1.
    battle->NetGadgetActivate(-1);
    EXPECT_EQ(States(*DataSetup::FoeGadgetStates), (std::vector<int>{1, 1}));

    struct Case {
        std::vector<int> scores;
        int own;
        int foe;
    };
    // Scores are the own one first, then the rival's: {30, 20} is a win, while {20, 20} counts as
    // a defeat just like {10, 20}. All three run on the same battle, so the footer is hidden by
    // the first and has to stay hidden through the others.
    for (const Case& c : {Case{{30, 20}, UIBattle::SCENARIO_VICTORY, UIBattle::SCENARIO_DEFEAT},
                          Case{{20, 20}, UIBattle::SCENARIO_DEFEAT, UIBattle::SCENARIO_VICTORY},
                          Case{{10, 20}, UIBattle::SCENARIO_DEFEAT, UIBattle::SCENARIO_VICTORY}}) {
        SetStates(*DataSetup::PlayHandScore, c.scores);
        battle->OnGameOver();
        EXPECT_EQ(DataSetup::OwnHeroScenario->GetValueAsInteger(), c.own);
        EXPECT_EQ(DataSetup::FoeHeroScenario->GetValueAsInteger(), c.foe);
        EXPECT_FALSE(Find("Footer").active_self());
    }
}

}  // namespace
}  // namespace sevenfold::testing
