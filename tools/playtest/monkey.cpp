// playtest monkey N [--seed S]: N random actions on a new player's game once the tutorial is played by its hints: taps
// on what can be pressed, taps at any pixel, drags, swipes, pauses and jumps of the clock by hours or days. Then the
// hub must still be reachable by pointer (back and close buttons, tapping through result screens, playing out a
// battle), and a restart on the same profile must show the same progress. The closing line is `monkey N hub COINS GEMS
// CUPS`; a hang (a mode that should leave by itself and does not) or an error line makes the status 1.

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "ids/mode_id.h"
#include "meta/values.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"
#include "ui/ui_manager.h"

namespace playtest {

namespace {

using sevenfold::ModeId;

constexpr float START_WAIT = 60;
constexpr int FRAMES_AFTER_ACTION = 10;
constexpr int LONGEST_PAUSE = 300;
constexpr int LONGEST_JUMP_HOURS = 72;
constexpr int HUB_ROUNDS = 60;
constexpr float BATTLE_WAIT = 900;
// Game seconds that a mode which leaves by itself may stand before it counts as a hang.
constexpr double SPLASH_LONGEST = 120;
constexpr double SEARCH_LONGEST = 120;
constexpr double BATTLE_LONGEST = 1800;

// Buttons that lead back towards the hub, in the order they are tried.
constexpr const char* WAY_BACK[] = {
    "Screen_TapContinue", "tapArea", "btn_Close", "btn_Back", "btn_No", "btnCancel", "Screen_Message",
};

// What a restart must show again.
struct Progress {
    int coins = 0;
    int gems = 0;
    int cups = 0;
    int userLevel = 0;
    std::vector<int> heroLevels;
    std::vector<int> heroPoints;
    std::string name;
    bool operator==(const Progress&) const = default;
};

Progress Shown() {
    using namespace sevenfold::DataSetup;
    Progress progress{.coins = TotalCoins->valueOf(),
                      .gems = TotalGems->valueOf(),
                      .cups = TotalPoints->valueOf(),
                      .userLevel = TotalUserLevel->valueOf(),
                      .name = UserNickName->GetValueAsString()};
    for (int i = 0; i < HeroLevels->Count(); ++i) progress.heroLevels.push_back(HeroLevels->GetValueAsInteger(i));
    for (int i = 0; i < HeroPoints->Count(); ++i) progress.heroPoints.push_back(HeroPoints->GetValueAsInteger(i));
    return progress;
}

std::string Describe(const Progress& p) {
    std::string levels;
    for (int level : p.heroLevels) levels += fmt::format("{} ", level);
    return fmt::format("coins {} gems {} cups {} user level {} name '{}' hero levels {}", p.coins, p.gems, p.cups,
                       p.userLevel, p.name, levels);
}

bool IsBattle(int mode) { return mode == int(ModeId::GamePlaying) || mode == int(ModeId::TutorialPlaying); }

// How long a mode may stand before it is a hang; none for the modes a player may stay in.
std::optional<double> Longest(int mode) {
    if (mode == int(ModeId::SplashScreen) && sevenfold::DataSetup::UpdateRequired->valueOf() == 0)
        return SPLASH_LONGEST;
    if (mode == int(ModeId::FindOpponent)) return SEARCH_LONGEST;
    if (IsBattle(mode)) return BATTLE_LONGEST;
    return std::nullopt;
}

class Monkey {
public:
    Monkey(uint64_t seed, std::filesystem::path profile) : m_seed(seed), m_profile(std::move(profile)), m_random(seed) {
        Open();
    }

    GameDriver& game() { return *m_game; }

    // Starts the game (again) on the profile, as the real one does after a relaunch.
    void Open() {
        m_game.reset();
        m_game = std::make_unique<GameDriver>(GameDriver::Settings{.seed = m_seed + m_starts++, .profile = m_profile});
        m_modeSince = 0;
        m_lastMode = -1;
    }

    // One random action; false when the game hung or failed.
    bool Act() {
        const int kind = Pick(0, 99);
        const glm::vec2 size(540, 1080);
        const auto pixel = [&] { return glm::vec2(float(Pick(0, int(size.x) - 1)), float(Pick(0, int(size.y) - 1))); };
        if (kind < 50) {
            const auto targets = m_game->Targets();
            if (!targets.empty()) m_game->TapAt(targets[size_t(Pick(0, int(targets.size()) - 1))].centre);
        } else if (kind < 65) {
            m_game->TapAt(pixel());
        } else if (kind < 80) {
            const glm::vec2 from = pixel();
            const glm::vec2 step(float(Pick(-80, 80)), float(Pick(-80, 80)));
            m_game->DragAt(from, from + step, Pick(2, 10));
        } else if (kind < 88) {
            const glm::vec2 from = pixel();
            m_game->DragAt(from, pixel(), Pick(3, 6));
        } else if (kind < 95) {
            m_game->Frames(Pick(1, LONGEST_PAUSE));
        } else {
            m_game->Pause(true);
            m_game->Jump(std::chrono::hours(Pick(1, LONGEST_JUMP_HOURS)) + std::chrono::minutes(Pick(0, 59)));
            m_game->Pause(false);
        }
        m_game->Frames(FRAMES_AFTER_ACTION);
        if (m_game->relaunched()) Open();
        return Watch();
    }

    // Back to the hub by pointer alone.
    bool ToHub() {
        for (int round = 0; round < HUB_ROUNDS; ++round) {
            if (m_game->relaunched()) Open();
            const int mode = m_game->mode();
            if (mode == int(ModeId::Main)) {
                // A popup over the hub closes with its own buttons; the hub itself must take taps.
                if (m_game->FindTarget("Screen_Main/")) return true;
            }
            if (mode == int(ModeId::SplashScreen) || mode == sevenfold::UIManager::NO_MODE) {
                m_game->WaitMode(int(ModeId::Main), START_WAIT);
                continue;
            }
            if (IsBattle(mode) || mode == int(ModeId::FindOpponent)) {
                PlayBattle(*m_game, BATTLE_WAIT);
                m_game->Frames(FRAMES_AFTER_ACTION);
                continue;
            }
            if (mode == int(ModeId::TutorialEntry)) {
                // The tutorial is still due: play it, as a new player would.
                TapWhenShown(*m_game, "Screen_TutorialEntry/", 5);
                m_game->WaitMode(int(ModeId::TutorialPlaying), 10);
                continue;
            }
            bool tapped = false;
            for (const char* way : WAY_BACK) {
                if ((tapped = TapWhenShown(*m_game, way, 1))) break;
            }
            if (!tapped) m_game->Frames(FRAMES_AFTER_ACTION);
            m_game->Frames(FRAMES_AFTER_ACTION * 3);
            if (!Watch()) return false;
        }
        return m_game->mode() == int(ModeId::Main);
    }

    const std::string& fault() const { return m_fault; }

private:
    int Pick(int least, int most) { return std::uniform_int_distribution<int>(least, most)(m_random); }

    bool Watch() {
        if (!m_game->failure().empty()) {
            m_fault = m_game->failure();
            return false;
        }
        const int mode = m_game->mode();
        const double now = engine::Host::current().clock().time();
        if (mode != m_lastMode) {
            m_lastMode = mode;
            m_modeSince = now;
        }
        if (const auto longest = Longest(mode); longest && now - m_modeSince > *longest) {
            m_fault = fmt::format("mode {} stood for {:.0f} s", mode, now - m_modeSince);
            return false;
        }
        return m_game->errors().empty();
    }

    uint64_t m_seed;
    std::filesystem::path m_profile;
    std::mt19937_64 m_random;
    std::unique_ptr<GameDriver> m_game;
    uint64_t m_starts = 0;
    int m_lastMode = -1;
    double m_modeSince = 0;
    std::string m_fault;
};

void RunMonkey(int count, uint64_t seed) {
    const auto profile =
        std::filesystem::temp_directory_path() / fmt::format("sevenfold-monkey-{}-{}", ::getpid(), seed);
    std::filesystem::remove_all(profile);
    {
        Monkey monkey(seed, profile);
        if (!monkey.game().failure().empty()) return Fail(monkey.game(), monkey.game().failure());
        // The new player's first start by the tutorial's hints, so that the random actions meet the whole game.
        if (!PlayFirstStart(monkey.game()) || !monkey.ToHub()) return Fail(monkey.game(), "the first start failed");
        for (int action = 0; action < count; ++action) {
            if (!monkey.Act()) {
                return Fail(monkey.game(), fmt::format("after action {}: {}", action + 1, monkey.fault()));
            }
        }
        if (!monkey.ToHub()) return Fail(monkey.game(), "the hub could not be reached by pointer " + monkey.fault());
        const Progress before = Shown();
        const std::vector<std::string> errors = monkey.game().errors();
        monkey.Open();
        GameDriver& again = monkey.game();
        if (!again.WaitMode(int(ModeId::Main), START_WAIT)) return Fail(again, "the restart did not reach the hub");
        const Progress after = Shown();
        if (!(after == before)) {
            return Fail(again, fmt::format("the restart shows other progress: {} before, {} after", Describe(before),
                                           Describe(after)));
        }
        for (const std::string& error : errors) std::fprintf(stderr, "error line: %s\n", error.c_str());
        if (!errors.empty()) ExitStatus() = 1;
        FinishCommand(again, fmt::format("monkey {} hub {} {} {}", count, after.coins, after.gems, after.cups));
    }
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
}

}  // namespace

void AddMonkey(CLI::App& app) {
    auto* command = app.add_subcommand("monkey", "random taps, drags, swipes, pauses and clock jumps, then a restart");
    auto count = std::make_shared<int>(200);
    auto seed = std::make_shared<uint64_t>(1);
    command->add_option("N", *count, "how many random actions")->check(CLI::PositiveNumber);
    command->add_option("--seed", *seed, "the seed of the actions and of the game's random source");
    command->callback([count, seed] { RunMonkey(*count, *seed); });
}

}  // namespace playtest
