// playtest duel N [--seed S]: N battles between two players, each a game process of its own, through a real server
// on loopback with a temporary database. Each player plays its first start, earns the points that take it past the
// bots, and then both press the same battle card at the same moment and play by pointer to the result. Both sides'
// results must agree: one wins, the other loses, with the same scores. The closing line is `duel W:L`, the wins of
// the first player and of the second.
//
// The two players are this program again (the hidden command `duel-side`), talking to this one by lines on their
// standard input and output: a player says `ready SECONDS NAME` on the battle modes screen, with the seconds of the
// game's UTC clock, and waits for `go SECONDS`, the later of the two (or, close before midnight, just after it), which
// it then moves its calendar to: each plays on a virtual clock of its own, and the two must stay on one day to be
// offered the same battle modes. It says `result MODE WON OWN RIVAL RIVALNAME` when a battle is over.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/server/server_data.h"
#include "engine/core/log.h"
#include "meta/values.h"
#include "tools/playtest/battle_run.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

namespace DS = sevenfold::DataSetup;

constexpr int SIDES = 2;
// Players with at most this many points meet bots only.
constexpr int BOT_POINTS = 1;
constexpr int WARM_UP_BATTLES = 6;
constexpr int START_APART = 61;
constexpr int START_SLOTS = 50;
// Real time that a player may take for its first start or a battle before the duel counts as hung.
constexpr auto LINE_WAIT = std::chrono::minutes(5);
constexpr auto SERVER_WAIT = std::chrono::seconds(20);
constexpr auto QUIT_WAIT = std::chrono::seconds(10);
// Frames that a player runs after moving its calendar, before it takes a battle card: the game's timers look at the
// calendar once a second.
constexpr int CALENDAR_FRAMES = 150;
constexpr int64_t DAY_SECONDS = 24 * 60 * 60;
// Seconds before midnight in which the two are sent past it.
constexpr int64_t MIDNIGHT_MARGIN = 180;

// A child process of this one, with a line-wise pipe from its standard output and one to its standard input.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        Close();
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    /// With a log file, its standard output and errors go there, and nothing is read from it.
    bool Start(const std::vector<std::string>& args, const std::filesystem::path& log = {}) {
        int out[2];
        int in[2];
        if (pipe(out) != 0 || pipe(in) != 0) return false;
        m_pid = fork();
        if (m_pid < 0) return false;
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if (!log.empty()) {
                const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                dup2(file, STDOUT_FILENO);
                dup2(file, STDERR_FILENO);
            }
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            std::vector<char*> argv;
            for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
        return true;
    }

    /// The next line it writes; none when it ends or stays silent for `wait`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds wait) {
        const auto until = std::chrono::steady_clock::now() + wait;
        while (true) {
            const size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (m_out < 0 || left.count() <= 0) return std::nullopt;
            pollfd fd{.fd = m_out, .events = POLLIN, .revents = 0};
            if (poll(&fd, 1, int(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t got = read(m_out, chunk, sizeof chunk);
            if (got <= 0) {
                close(m_out);
                m_out = -1;
                continue;
            }
            m_buffer.append(chunk, size_t(got));
        }
    }

    void WriteLine(const std::string& line) {
        const std::string text = line + "\n";
        if (m_in >= 0 && write(m_in, text.data(), text.size()) != ssize_t(text.size())) Close();
    }

    /// Its exit status once it has ended by itself within `wait`; none otherwise.
    std::optional<int> Wait(std::chrono::milliseconds wait) {
        Close();
        const auto until = std::chrono::steady_clock::now() + wait;
        while (m_pid > 0) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > until) return std::nullopt;
            usleep(10000);
        }
        return std::nullopt;
    }

private:
    void Close() {
        if (m_in >= 0) close(m_in);
        m_in = -1;
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};

struct Result {
    int mode = 0;
    bool won = false;
    int own = 0;
    int rival = 0;
    std::string rivalName;
};

std::optional<Result> ParseResult(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    Result result;
    int won = 0;
    if (!(in >> word >> result.mode >> won >> result.own >> result.rival) || word != "result") return std::nullopt;
    result.won = won != 0;
    std::getline(in >> std::ws, result.rivalName);
    return result;
}

std::filesystem::path Self() { return std::filesystem::read_symlink("/proc/self/exe"); }

// The next line of a player that belongs to the duel's talk; anything else it says goes on to the error stream.
std::optional<std::string> TalkOf(Child& side, int index) {
    while (auto line = side.ReadLine(LINE_WAIT)) {
        if (line->rfind("ready ", 0) == 0 || line->rfind("result ", 0) == 0) return line;
        std::fprintf(stderr, "player %d: %s\n", index + 1, line->c_str());
    }
    return std::nullopt;
}

int Duel(int count, uint64_t seed) {
    const auto fail = [](const std::string& what) {
        std::fprintf(stderr, "playtest duel: %s\n", what.c_str());
        return 1;
    };
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("sevenfold-duel-{}", getpid());
    std::filesystem::create_directories(folder);
    struct Cleanup {
        std::filesystem::path folder;
        ~Cleanup() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } cleanup{folder};

    Child server;
    const std::string serverProgram = (Self().parent_path() / "sevenfold-server").string();
    if (!server.Start(
            {serverProgram, "--address", "127.0.0.1", "--port", "0", "--database", (folder / "duel.db").string()},
            folder / "server.log"))
        return fail("the server did not start");
    const std::regex listening(R"(listening on ([0-9.]+):(\d+); .* --ca (\S+))");
    std::string address;
    std::string ca;
    for (const auto until = std::chrono::steady_clock::now() + SERVER_WAIT;
         address.empty() && std::chrono::steady_clock::now() < until; usleep(20000)) {
        std::ifstream log(folder / "server.log");
        std::stringstream text;
        text << log.rdbuf();
        const std::string said = text.str();
        std::smatch match;
        if (std::regex_search(said, match, listening)) {
            address = match[1].str() + ":" + match[2].str();
            ca = match[3].str();
        }
    }
    if (address.empty()) return fail("the server did not say where it listens");

    std::array<Child, SIDES> sides;
    for (int i = 0; i < SIDES; ++i) {
        if (!sides[i].Start({Self().string(), "duel-side", "--server", address, "--ca", ca, "--seed",
                             std::to_string(seed + uint64_t(i)), "--count", std::to_string(count)}))
            return fail("a player did not start");
    }
    std::array<int, SIDES> wins{};
    std::array<std::string, SIDES> names;
    for (int battle = 1; battle <= count; ++battle) {
        int64_t calendar = 0;
        for (int i = 0; i < SIDES; ++i) {
            const auto line = TalkOf(sides[i], i);
            std::istringstream ready(line.value_or(""));
            std::string word;
            int64_t seconds = 0;
            if (!(ready >> word >> seconds) || word != "ready")
                return fail(fmt::format("player {} did not come to battle {}", i + 1, battle));
            std::getline(ready >> std::ws, names[i]);
            calendar = std::max(calendar, seconds);
        }
        // Both are to press their cards on one day, which would not hold if midnight came between the two presses.
        if (const int64_t toMidnight = DAY_SECONDS - calendar % DAY_SECONDS; toMidnight < MIDNIGHT_MARGIN) {
            calendar += toMidnight + 1;
        }
        for (Child& side : sides) side.WriteLine(fmt::format("go {}", calendar));
        std::array<Result, SIDES> results;
        for (int i = 0; i < SIDES; ++i) {
            const auto line = TalkOf(sides[i], i);
            const auto result = line ? ParseResult(*line) : std::nullopt;
            if (!result) return fail(fmt::format("player {} did not finish battle {}", i + 1, battle));
            results[i] = *result;
        }
        const Result& a = results[0];
        const Result& b = results[1];
        fmt::print("battle {}: mode {}, {} {} : {} {}\n", battle, a.mode, names[0], a.own, b.own, names[1]);
        std::fflush(stdout);
        if (a.rivalName != names[1] || b.rivalName != names[0])
            return fail(fmt::format("battle {} was not between the two: {} met {}, {} met {}", battle, names[0],
                                    a.rivalName, names[1], b.rivalName));
        if (a.mode != b.mode || a.won == b.won || a.own != b.rival || a.rival != b.own)
            return fail(fmt::format("the two saw battle {} apart: {} {}:{} {}, {} {}:{} {}", battle, names[0], a.own,
                                    a.rival, a.won ? "won" : "lost", names[1], b.own, b.rival, b.won ? "won" : "lost"));
        ++wins[a.won ? 0 : 1];
    }
    int status = 0;
    for (int i = 0; i < SIDES; ++i) {
        while (auto line = sides[i].ReadLine(QUIT_WAIT)) std::fprintf(stderr, "player %d: %s\n", i + 1, line->c_str());
        const auto exit = sides[i].Wait(QUIT_WAIT);
        if (exit != 0) {
            std::fprintf(stderr, "playtest duel: player %d ended with status %d\n", i + 1, exit.value_or(-1));
            status = 1;
        }
    }
    fmt::print("duel {}:{}\n", wins[0], wins[1]);
    return status;
}

// One of the two players: the first start, battles against bots until the player is past them, then the duel's
// battles, each started when the duel says go.
void DuelSide(const std::string& server, const std::string& ca, uint64_t seed, int count) {
    // A new player's name comes from the moment of the first start: the two start a little apart, on one day.
    const auto start = GameDriver::Settings{}.start + std::chrono::seconds(START_APART * int(seed % START_SLOTS));
    GameDriver game({.seed = seed, .server = server, .ca = ca, .start = start, .searchInRealTime = true});
    if (!game.failure().empty()) return Fail(game, game.failure());
    if (!PlayFirstStart(game)) return Fail(game, "the first start did not end");
    BattleRun warmUp(game, {.titanEvery = 0, .bets = {}});
    for (int i = 0; i < WARM_UP_BATTLES && DS::TotalPoints->valueOf() <= BOT_POINTS; ++i) {
        if (!warmUp.Play(1)) {
            warmUp.Dump();
            return Fail(game, warmUp.failure());
        }
    }
    if (DS::TotalPoints->valueOf() <= BOT_POINTS) return Fail(game, "the player stayed among the bots");
    // Both take the battle cards in turn, so that each battle is in the same mode on both.
    BattleRun::Settings settings{.titanEvery = 0, .bets = {}};
    settings.beforeCard = [&] {
        const auto now = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(sevenfold::ServerData::UtcNow().time_since_epoch());
        };
        fmt::print("ready {} {}\n", now().count(), DS::UserNickName->valueOf());
        std::fflush(stdout);
        std::string line;
        if (!std::getline(std::cin, line) || line.rfind("go ", 0) != 0) return false;
        const std::chrono::seconds behind = std::chrono::seconds(std::stoll(line.substr(3))) - now();
        if (behind.count() > 0) {
            game.Jump(behind);
            // The day's timers see the new calendar, and may bring the next day's battle modes.
            game.Frames(CALENDAR_FRAMES);
        }
        return true;
    };
    // What the room connection said during a battle, shown when the search gave up on the other player.
    std::vector<std::string> netLines;
    game.onLine = [&](engine::LogLevel, std::string_view line) {
        if (line.rfind(DS::UserNickName->valueOf() + ":", 0) == 0) netLines.emplace_back(line);
    };
    settings.onResult = [&](bool victory) {
        if (std::any_of(netLines.begin(), netLines.end(),
                        [](const std::string& line) { return line.find("Abandone") != std::string::npos; })) {
            for (const std::string& line : netLines) fmt::print("net: {}\n", line);
        }
        netLines.clear();
        fmt::print("result {} {} {} {} {}\n", DS::PlayBattleMode->valueOf(), victory ? 1 : 0,
                   DS::PlayHandScore->GetValueAsInteger(0), DS::PlayHandScore->GetValueAsInteger(1),
                   DS::RivalNickName->valueOf());
        std::fflush(stdout);
    };
    BattleRun duel(game, settings);
    if (!duel.Play(count)) {
        duel.Dump();
        return Fail(game, duel.failure());
    }
    FinishCommand(game, fmt::format("won {} lost {}", duel.won(), duel.lost()));
}

}  // namespace

void AddDuel(CLI::App& app) {
    auto* command = app.add_subcommand("duel", "battles between two game processes through a real server");
    auto count = std::make_shared<int>(1);
    auto seed = std::make_shared<uint64_t>(1);
    command->add_option("count", *count, "how many battles")->required()->check(CLI::PositiveNumber);
    command->add_option("--seed", *seed, "the seed of the first player; the second has the next");
    command->callback([count, seed] { ExitStatus() = std::max(ExitStatus(), Duel(*count, *seed)); });

    auto* side = app.add_subcommand("duel-side", "one player of a duel")->group("");
    auto server = std::make_shared<std::string>();
    auto ca = std::make_shared<std::string>();
    auto sideCount = std::make_shared<int>(1);
    auto sideSeed = std::make_shared<uint64_t>(1);
    side->add_option("--server", *server)->required();
    side->add_option("--ca", *ca)->required();
    side->add_option("--seed", *sideSeed);
    side->add_option("--count", *sideCount);
    side->callback([=] { DuelSide(*server, *ca, *sideSeed, *sideCount); });
}

}  // namespace playtest
