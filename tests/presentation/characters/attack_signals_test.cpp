#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/ability/play_ability.h"
#include "battle/play_random.h"
#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/titans_setup.h"
#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_signals.h"
#include "presentation/characters/character_template.h"
#include "tests/battle/board/board_fixture.h"

namespace sevenfold {
namespace {

struct Fighter {
    std::string path;
    AbilityType skill;
};

std::vector<Fighter> Fighters() {
    std::vector<Fighter> all;
    for (const auto& hero : DataSetup::HeroesSetup) all.push_back({std::string(hero.assetchr), hero.skill});
    for (const auto& titan : DataSetup::TitansSetup) all.push_back({std::string(titan.character), titan.skill});
    return all;
}

class AttackSignalsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The hits' bursts are scene templates of particle systems.
        engine::RegisterComponents();
        m_sink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::SetLogSink(m_sink);
        std::filesystem::remove_all(profile);
    }

    std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("sevenfold-signals-" + std::to_string(::getpid()));
    engine::Host host{
        {.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")), .seed = 7, .profile = profile}};
    std::vector<std::string> errors;
    engine::LogSink m_sink;
};

// Every hero's and titan's skill, played with its own character at a slow, a common and a fast frame rate: the board
// waits for the blow and the cues, and they come in time, also after the pause that follows an applied skill.
TEST_P(AttackSignalsTest, EverySkillGetsItsSignalsFromItsCharacter) {
    const float step = 1.0F / float(GetParam());
    constexpr float BOARD_PAUSE = 1.0F;
    constexpr float GIVE_UP = 8.0F;
    for (const Fighter& fighter : Fighters()) {
        SCOPED_TRACE(fighter.path);
        engine::Scene scene;
        engine::FrameRunner runner(scene, step);
        engine::Object* character = MakeCharacter(scene, fighter.path, nullptr);
        ASSERT_NE(character, nullptr);
        auto* actor = character->GetComponent<ActorControl>();
        ASSERT_NE(actor, nullptr);
        actor->SetScenario(ActorControl::ScenarioType::BattleProcess);
        runner.RunFor(0.5F);

        PlayRandom::SetSeed(5);
        testing::TestHost board;
        board.Set(testing::QuietBoard());
        // A pair beside the target, so that the skills that act on pairs and moves have something to do.
        const int target = board.grid.GetItemColorAt(3, 3);
        board.grid.SetItemAt(4, 3, board.CreateItemType(4, 3, target, ItemType::MaxValue));
        const CharacterSignals signals;
        board.grid.attackSignals(&signals);
        board.grid.frameTime(step);
        ItemList collected;
        auto ability = PlayAbility::Create(int(fighter.skill));
        ability->Bind(board.grid, board.view);
        ASSERT_TRUE(ability->Apply({3, 3}, Point::Undefined, collected));
        actor->StartAttack();
        runner.RunFor(BOARD_PAUSE);
        float waited = 0;
        while (ability->state() == PlayAbility::State::InProgress && waited < GIVE_UP) {
            runner.Frame();
            ability->Advance();
            waited += step;
        }
        EXPECT_NE(ability->state(), PlayAbility::State::InProgress);
        EXPECT_TRUE(ActorControl::IsActionEvent());
        EXPECT_TRUE(errors.empty()) << errors.front();
        errors.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, AttackSignalsTest, ::testing::Values(20, 60, 144));

}  // namespace
}  // namespace sevenfold
