// The first tutorial move in a real window: the game runs under a virtual X display, and the mouse, moved there by
// xdotool, drags the hinted piece. What the game shows is read from its log on stderr: the tutorial's entry, the
// hinted swap and the move taken. Where a tap must land is found the way the offscreen driver finds it, at the same
// window size (the layout depends on the size alone).

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_main.h"
#include "ids/mode_id.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/field_view.h"
#include "tools/playtest/driver/game_driver.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int WIDTH = 540;
constexpr int HEIGHT = 1080;
constexpr int BOARD_SIDE = 7;
constexpr auto LINE_WAIT = 60s;
constexpr int DRAG_STEPS = 8;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// A child process of the test's own, ended by its id when the test is done.
class Child {
public:
    Child(std::vector<std::string> arguments, const std::vector<std::string>& environment, const fs::path& output) {
        m_pid = fork();
        if (m_pid != 0) return;
        for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
        const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~Child() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 50 && waitpid(m_pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
        if (waitpid(m_pid, &status, WNOHANG) == 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid = -1;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for a line of the log that matches; its groups.
std::optional<std::smatch> WaitLine(const fs::path& log, const std::regex& pattern, std::string& text,
                                    const std::function<void()>& meanwhile = {}) {
    const auto giveUp = std::chrono::steady_clock::now() + LINE_WAIT;
    while (std::chrono::steady_clock::now() < giveUp) {
        text = ReadAll(log);
        std::smatch match;
        if (std::regex_search(text, match, pattern)) return match;
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(200ms);
    }
    return std::nullopt;
}

// Where the driver, at the window's size, shows the tutorial's entry and the board's cells (from the top left).
struct Layout {
    glm::ivec2 entry{0};
    glm::ivec2 cells[BOARD_SIDE][BOARD_SIDE];
};

glm::ivec2 FromTop(glm::vec2 pixel) { return {int(pixel.x), HEIGHT - int(pixel.y)}; }

std::optional<Layout> MeasureLayout() {
    playtest::GameDriver game({.seed = 1, .size = {WIDTH, HEIGHT}});
    if (!game.failure().empty() || !game.WaitMode(int(ModeId::TutorialEntry), 60)) return std::nullopt;
    game.Frames(60);
    const auto entry = game.FindTarget("Screen_TutorialEntry/");
    if (!entry) return std::nullopt;
    Layout layout;
    layout.entry = FromTop(entry->centre);
    game.TapAt(entry->centre);
    if (!game.WaitMode(int(ModeId::TutorialPlaying), 20)) return std::nullopt;
    game.Frames(120);
    FieldView* board = game.game().presentation()->board();
    if (!board) return std::nullopt;
    for (int x = 0; x < BOARD_SIDE; ++x) {
        for (int y = 0; y < BOARD_SIDE; ++y) layout.cells[x][y] = FromTop(game.ToScreen(board->GridToWorld(x, y)));
    }
    return layout;
}

std::string Xdotool(const std::string& display, const std::string& arguments) {
    return "DISPLAY=" + display + " xdotool " + arguments + " > /dev/null 2>&1";
}

void PlayInWindow(const fs::path& game, const fs::path& folder, const Layout& layout_) {
    const Layout* layout = &layout_;
    // The server picks a free display itself and writes its number on its output: tests may run side by side.
    Child server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1280x24", "-nolisten", "tcp"}, {},
                 folder / "xvfb.log");
    std::string said;
    const auto number = WaitLine(folder / "xvfb.log", std::regex(R"((^|\n)(\d+)\n)"), said);
    ASSERT_TRUE(number && server.running()) << said;
    const std::string display = ":" + (*number)[2].str();

    const fs::path log = folder / "game.log";
    Child sevenfold({game.string(), "--profile", (folder / "profile").string(), "--size",
                     std::to_string(WIDTH) + "x" + std::to_string(HEIGHT)},
                    {"DISPLAY=" + display}, log);
    std::string text;
    ASSERT_TRUE(WaitLine(log, std::regex("The tutorial's entry opens"), text)) << text;
    const std::string window = "$(DISPLAY=" + display + " xdotool search --name Sevenfold | head -1)";
    const auto click = [&](glm::ivec2 at) {
        std::system(Xdotool(display, "mousemove --window " + window + " " + std::to_string(at.x) + " " +
                                         std::to_string(at.y) + " click 1")
                        .c_str());
    };
    // The entry takes taps once it has come in; tap until the battle's first hint shows.
    const std::regex hint(R"(Tutorial hint: swap (\d),(\d) with (\d),(\d))");
    auto hinted = WaitLine(log, hint, text, [&] { click(layout->entry); });
    ASSERT_TRUE(hinted) << text;
    const glm::ivec2 from = layout->cells[std::stoi((*hinted)[1])][std::stoi((*hinted)[2])];
    const glm::ivec2 to = layout->cells[std::stoi((*hinted)[3])][std::stoi((*hinted)[4])];

    std::string drag =
        "mousemove --window " + window + " " + std::to_string(from.x) + " " + std::to_string(from.y) + " mousedown 1";
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        const glm::ivec2 at = from + (to - from) * step / DRAG_STEPS;
        drag += " sleep 0.05 mousemove --window " + window + " " + std::to_string(at.x) + " " + std::to_string(at.y);
    }
    drag += " sleep 0.05 mouseup 1";
    ASSERT_EQ(std::system(Xdotool(display, drag).c_str()), 0);
    const auto taken = WaitLine(
        log,
        std::regex("Tutorial move taken: " + (*hinted)[1].str() + "," + (*hinted)[2].str() + " with " +
                   (*hinted)[3].str() + "," + (*hinted)[4].str() + "|Tutorial move taken: " + (*hinted)[3].str() + "," +
                   (*hinted)[4].str() + " with " + (*hinted)[1].str() + "," + (*hinted)[2].str()),
        text);
    EXPECT_TRUE(taken) << text;
    // The game's own error lines (the sound library may complain about a machine without a sound card).
    EXPECT_FALSE(std::regex_search(text, std::regex("(^|\n)error: "))) << text;
}

TEST(WindowTutorial, FirstMoveByMouse) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    const fs::path game = fs::current_path() / "build/bin/sevenfold";
    if (!fs::exists(game)) GTEST_SKIP() << "the game is not built at " << game;
    const auto layout = MeasureLayout();
    ASSERT_TRUE(layout) << "the offscreen game did not reach the tutorial";

    const fs::path folder = fs::temp_directory_path() / ("sevenfold-window-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    PlayInWindow(game, folder, *layout);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace sevenfold
