// Whole battles between two processes of this test program through a real server, as two devices play them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cstdio>
#include <future>
#include <random>
#include <sstream>

#include "battle/field/play_field.h"
#include "battle/net/net_emulator.h"
#include "battle/net/room_connect.h"
#include "battle/net/room_connect_factory.h"
#include "battle/play_setup.h"
#include "battle/session/battle_values.h"
#include "battle/session/null_outlets.h"
#include "data/values/data_time.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "meta/gadget_lists.h"
#include "meta/initialize.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/values.h"
#include "tests/server/link_proxy.h"
#include "tests/server/live_server.h"

namespace sevenfold {
namespace {

constexpr const char* CHILD_SPEC = "SEVENFOLD_NET_BATTLE";
constexpr int MODES = static_cast<int>(BattleMode::MaxValue);
constexpr float FRAME = 1.0f / 60.0f;
constexpr auto CHILD_LIMIT = std::chrono::seconds{90};
/// Real time a frame: as fast as the network allows, or slow enough that trouble meets a battle in every phase.
constexpr int FAST_FRAME_US = 300;
constexpr int TROUBLED_FRAME_US = 2500;
constexpr int TROUBLE_WITHIN_MS = 1200;
/// Long enough for the closing handshake's time limit.
constexpr int CLOSING_FRAMES = 700;

std::string BoardText(const GridItems& grid) {
    std::string text;
    for (int x = 0; x < PlaySetup::GridSX; ++x) {
        for (int y = 0; y < PlaySetup::GridSY; ++y) {
            const Item* item = grid.GetItemAt(x, y);
            // A plain piece's kind says whose colour it is, which each device sees from its own side.
            if (item == nullptr) {
                text += ".";
            } else if (ItemTraits::IsItemTypeRegular(item->typeId())) {
                text += std::to_string(item->color);
            } else {
                text += fmt::format("{}:{}", item->color, static_cast<int>(item->typeId()));
            }
            text += ' ';
        }
    }
    return text;
}

/// What one device saw of its battle, on one line: whether it ended, against a bot or not, the errors, the
/// scores (own first), the commands each way and the last board.
struct Outcome {
    bool over = false;
    /// The battle was decided by a wait for a lost player running out, not by play.
    bool deadline = false;
    /// The room service was reached: its transport came up.
    bool reached = false;
    bool bot = false;
    int errors = 0;
    int own = -1;
    int other = -1;
    std::string board;

    static std::optional<Outcome> Parse(const std::string& output) {
        const auto at = output.find("OUTCOME ");
        if (at == std::string::npos) return std::nullopt;
        std::istringstream line(output.substr(at + 8));
        Outcome outcome;
        line >> outcome.over >> outcome.deadline >> outcome.reached >> outcome.bot >> outcome.errors >> outcome.own >>
            outcome.other;
        std::getline(line, outcome.board);
        return outcome;
    }
};

// The child's side: one device that plays random moves on its turns until the battle ends.
Outcome PlayAsDevice(const services::Endpoint& endpoint, int mode, uint64_t seed, int frame_us) {
    const auto profile = std::filesystem::temp_directory_path() / fmt::format("sevenfold-net-{}", ::getpid());
    engine::Host host({.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
                       .seed = seed,
                       .profile = profile});
    DataSetup::Initialize();
    DataSetup::TitanPlayActive->SetValue(0);
    DataSetup::TutorialPlayMode->SetValue(0);
    DataSetup::TotalPoints->SetValue(100);
    DataSetup::PlayBattleMode->SetValue(mode);
    DataSetup::PlayExtraColor->SetValue(-1);
    DataSetup::PlayHandScore->SetValue(0, 0);
    DataSetup::PlayHandScore->SetValue(0, 1);
    DataSetup::UserNickName->SetValue(fmt::format("Player{}", seed % 1000));

    // A hero and two gadgets of the device's own.
    std::mt19937_64 choose(seed);
    const int hero = static_cast<int>(choose() % DataSetup::HEROES_COUNT);
    const int level = 1 + static_cast<int>(choose() % 9);
    const auto points = DataSetup::GetHeroPoints(hero, level);
    DataSetup::ActiveHeroIdx->SetValue(hero);
    DataSetup::HeroLevels->SetValue(level, hero);
    DataSetup::HeroValueAffty->SetValue(points.pointsAffty, hero);
    DataSetup::HeroValueSkill->SetValue(points.pointsSkill, hero);
    const int gadget = static_cast<int>(choose() % (DataSetup::GADGETS_COUNT - 1));
    DataSetup::GadgetsSelected->SetValue(gadget, 0);
    DataSetup::GadgetsSelected->SetValue(gadget + 1, 1);

    Outcome outcome;
    NullBattleOutlets outlets;
    PlaySession session(outlets.outlets(), nullptr);
    session.SetRoomConnectFactory(RemoteRoomConnects(endpoint, services::Credentials::Generate().value()));
    PlayField* last = nullptr;
    outlets.onGameOver = [&] {
        outcome.deadline = outlets.lastPopup.has_value();
        if (last != nullptr) outcome.board = BoardText(last->grid());
        outcome.own = DataSetup::PlayHandScore->GetValueAsInteger(0);
        outcome.other = DataSetup::PlayHandScore->GetValueAsInteger(1);
    };
    session.StartMatching();
    bool started = false;
    int played = 0;
    const auto give_up = std::chrono::steady_clock::now() + CHILD_LIMIT;
    while (!outlets.gameOver && outlets.playErrors == 0 && std::chrono::steady_clock::now() < give_up) {
        host.clock().Tick(FRAME);
        DataTime::AdvanceTimes();
        session.OnUpdate();
        session.OnLateUpdate();
        if (dynamic_cast<NetEmulator*>(session.netConnect()) != nullptr) outcome.bot = true;
        if (const auto* room = dynamic_cast<NetConnect*>(session.netConnect()); room != nullptr && room->netEnabled()) {
            outcome.reached = true;
        }
        if (!started && session.handTurn() != nullptr) {
            session.StartPlay();
            started = true;
        }
        PlayField* field = session.playField();
        if (field != nullptr) last = field;
        if (field != nullptr && session.inputEnabled() && field->isPlaying() && !field->IsBusy() &&
            !field->IsAbilityBusy()) {
            std::vector<GridItems::MoveVariant> moves;
            for (auto variants = field->grid().EnumMoveVariants(); variants.Next();) moves.push_back(*variants.value());
            if (!moves.empty()) {
                const auto& move = moves[choose() % moves.size()];
                PlayOperate op(PlayOperate::Action::Swap, Point{move.aX, move.aY}, Point{move.bX, move.bY});
                op.remote = false;
                field->QueueLocalOperation(op);
                ++played;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds{frame_us});
    }
    // The closing handshake goes on after the battle, as it does while the game shows the results.
    for (int frame = 0; frame < CLOSING_FRAMES; ++frame) {
        host.clock().Tick(FRAME);
        session.OnUpdate();
        std::this_thread::sleep_for(std::chrono::microseconds{frame_us});
    }
    outcome.over = outlets.gameOver.has_value();
    engine::LogInfo("frames {} moves {} rounds {}", host.clock().frame_count(), played,
                    DataSetup::PlayRoundNumber->GetValueAsInteger());
    outcome.errors = outlets.playErrors;
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
    return outcome;
}

// Started by the parent with CHILD_SPEC set to "PORT CA MODE SEED FRAME_US", the last the real time of a frame.
TEST(NetBattleDevice, Play) {
    const char* spec = std::getenv(CHILD_SPEC);
    if (spec == nullptr) GTEST_SKIP() << "a device of the two-process battles";
    std::istringstream fields(spec);
    services::Endpoint endpoint;
    int mode = 0;
    uint64_t seed = 0;
    int frame_us = 0;
    endpoint.host = "127.0.0.1";
    fields >> endpoint.port >> endpoint.ca_file >> mode >> seed >> frame_us;
    const Outcome outcome = PlayAsDevice(endpoint, mode, seed, frame_us);
    fmt::print("OUTCOME {:d} {:d} {:d} {:d} {} {} {} {}\n", outcome.over, outcome.deadline, outcome.reached,
               outcome.bot, outcome.errors, outcome.own, outcome.other, outcome.board);
    std::fflush(stdout);
}

std::string SelfPath() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : std::string{};
}

// Runs one device in a process of its own and gives back what it printed.
std::string RunDevice(std::uint16_t port, const std::string& ca, int mode, uint64_t seed, int frame_us) {
    // SEVENFOLD_NET_BATTLE_LOGS names a folder for the devices' logs.
    const char* logs = std::getenv("SEVENFOLD_NET_BATTLE_LOGS");
    const std::string log = logs != nullptr ? fmt::format("{}/device-{}.log", logs, seed) : "/dev/null";
    const std::string command = fmt::format("{}='{} {} {} {} {}' '{}' --gtest_filter=NetBattleDevice.Play 2>'{}'",
                                            CHILD_SPEC, port, ca, mode, seed, frame_us, SelfPath(), log);
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> chunk{};
        while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr) output += chunk.data();
        pclose(pipe);
    }
    return output;
}

class NetBattleTest : public server::testing::LiveServer {
protected:
    // Both devices of one battle; `through` is the port that the second reaches the server on.
    using Outcomes = std::pair<std::optional<Outcome>, std::optional<Outcome>>;

    // Both devices of one battle, reaching the server on the ports given (the server's own when 0).
    Outcomes Battle(int mode, uint64_t seed, std::uint16_t first_port = 0, std::uint16_t second_port = 0,
                    int frame_us = FAST_FRAME_US) {
        const std::string ca = Endpoint().ca_file;
        const std::uint16_t direct = config.port;
        auto first = std::async(std::launch::async,
                                [=] { return RunDevice(first_port ? first_port : direct, ca, mode, seed, frame_us); });
        auto second = std::async(std::launch::async, [=] {
            return RunDevice(second_port ? second_port : direct, ca, mode, seed + 1, frame_us);
        });
        return {Outcome::Parse(first.get()), Outcome::Parse(second.get())};
    }

    // A battle whose links are cut, stalled or slowed at random moments, each device's through a proxy of its own.
    Outcomes TroubledBattle(int mode, uint64_t seed) {
        server::testing::LinkProxy links[2] = {server::testing::LinkProxy(config.port),
                                               server::testing::LinkProxy(config.port)};
        std::atomic<bool> done{false};
        std::thread trouble([&] {
            std::mt19937_64 random(seed);
            const auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
            const int troubles = 1 + below(3);
            for (int i = 0; i < troubles && !done; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds{below(TROUBLE_WITHIN_MS)});
                server::testing::LinkProxy& link = links[below(2)];
                switch (below(3)) {
                    case 0: link.Cut(); break;
                    case 1:
                        link.Stall(true);
                        std::this_thread::sleep_for(std::chrono::milliseconds{50 + below(6000)});
                        link.Stall(false);
                        break;
                    default:
                        link.Delay(std::chrono::milliseconds{5 + below(100)});
                        std::this_thread::sleep_for(std::chrono::milliseconds{below(500)});
                        link.Delay(std::chrono::milliseconds{0});
                        break;
                }
            }
        });
        Outcomes outcomes = Battle(mode, seed, links[0].port(), links[1].port(), TROUBLED_FRAME_US);
        done = true;
        trouble.join();
        return outcomes;
    }

    // Every troubled battle ends, and fails only for a device that never reached the service. Trouble in the
    // handshake may leave a device to a bot, and a player lost for too long loses at the deadline; a battle that
    // both devices played to its end ends alike.
    static void ExpectSoundTroubledBattle(const Outcomes& outcomes) {
        const auto& [a, b] = outcomes;
        ASSERT_TRUE(a && b);
        for (const Outcome* device : {&*a, &*b}) {
            if (device->reached) {
                EXPECT_TRUE(device->over);
                EXPECT_EQ(device->errors, 0);
            } else {
                EXPECT_TRUE(device->over || device->errors > 0);
            }
        }
        if (!a->over || !b->over) return;
        if (a->deadline || b->deadline || a->bot || b->bot) return;
        EXPECT_EQ(a->own, b->other);
        EXPECT_EQ(a->other, b->own);
        EXPECT_EQ(a->board, b->board);
    }

    static void ExpectSameBattle(const std::optional<Outcome>& a, const std::optional<Outcome>& b) {
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(a->over && b->over);
        EXPECT_FALSE(a->bot || b->bot);
        EXPECT_EQ(a->errors + b->errors, 0);
        EXPECT_EQ(a->own, b->other);
        EXPECT_EQ(a->other, b->own);
        EXPECT_EQ(a->board, b->board);
        EXPECT_FALSE(a->board.empty());
    }
};

TEST_F(NetBattleTest, TwoDevicesPlayTheSameBattleInEveryMode) {
    std::vector<std::future<std::pair<std::optional<Outcome>, std::optional<Outcome>>>> battles;
    for (int mode = 0; mode < MODES; ++mode) {
        battles.push_back(std::async(std::launch::async, [this, mode] { return Battle(mode, 100 + 10 * mode); }));
    }
    for (int mode = 0; mode < MODES; ++mode) {
        SCOPED_TRACE(fmt::format("mode {}", mode));
        const auto [a, b] = battles[static_cast<size_t>(mode)].get();
        ExpectSameBattle(a, b);
    }
}

TEST_F(NetBattleTest, BattlesEndAlikeThroughCutStalledAndSlowLinks) {
    // SEVENFOLD_TROUBLED_BATTLES sets how many; a few run by default.
    const char* wanted = std::getenv("SEVENFOLD_TROUBLED_BATTLES");
    const int battles = wanted != nullptr ? std::max(1, std::atoi(wanted)) : 8;
    constexpr int AT_ONCE = 8;
    int played = 0;
    int decided_by_deadline = 0;
    int with_a_bot = 0;
    for (int start = 0; start < battles; start += AT_ONCE) {
        std::vector<std::future<Outcomes>> running;
        for (int i = start; i < std::min(battles, start + AT_ONCE); ++i) {
            running.push_back(
                std::async(std::launch::async, [this, i] { return TroubledBattle(i % MODES, 1000 + 2 * i); }));
        }
        for (size_t i = 0; i < running.size(); ++i) {
            SCOPED_TRACE(fmt::format("battle {}", start + static_cast<int>(i)));
            const Outcomes outcomes = running[i].get();
            ExpectSoundTroubledBattle(outcomes);
            ++played;
            if (!outcomes.first || !outcomes.second) continue;
            if (outcomes.first->bot || outcomes.second->bot) {
                ++with_a_bot;
            } else if (outcomes.first->deadline || outcomes.second->deadline) {
                ++decided_by_deadline;
            }
        }
    }
    std::cerr << fmt::format("{} troubled battles: {} played out alike, {} decided by a deadline, {} left to a bot\n",
                             played, played - decided_by_deadline - with_a_bot, decided_by_deadline, with_a_bot);
}

}  // namespace
}  // namespace sevenfold
