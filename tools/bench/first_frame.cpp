// first_frame_ms: from starting the game's own binary to its first frame on screen, the splash, with the offscreen
// video driver and a new profile each time. The game says "first frame shown" on its standard error once that frame
// is presented; the median of a few starts is reported.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/bench/figure.h"

namespace bench {
namespace {

constexpr int STARTS = 5;
constexpr int GIVE_UP_MS = 30'000;
constexpr std::string_view SHOWN = "first frame shown";

// Milliseconds to the first frame, or a negative number when the game never showed one.
double StartOnce(const std::filesystem::path& game, const std::filesystem::path& profile) {
    std::filesystem::remove_all(profile);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe_ends[1], STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const std::string profile_option = "--profile=" + profile.string();
        execl(game.c_str(), game.c_str(), profile_option.c_str(), "--size=540x1080", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_ends[1]);
    if (child < 0) {
        close(pipe_ends[0]);
        return -1;
    }
    double shown = -1;
    FILE* errors = fdopen(pipe_ends[0], "r");
    // Unbuffered, so that no line waits in the buffer while poll sees an empty pipe.
    if (errors) setvbuf(errors, nullptr, _IONBF, 0);
    char line[512];
    // A game that hangs before its first frame is stopped.
    pollfd readable{.fd = pipe_ends[0], .events = POLLIN};
    while (errors && poll(&readable, 1, GIVE_UP_MS) > 0 && std::fgets(line, sizeof line, errors)) {
        if (std::string_view(line).find(SHOWN) != std::string_view::npos) {
            shown = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    // What the game writes on its way out must not block it.
    while (errors && std::fgets(line, sizeof line, errors)) {
    }
    if (errors) std::fclose(errors);
    int status = 0;
    waitpid(child, &status, 0);
    return shown;
}

void MeasureFirstFrame() {
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sevenfold";
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("sevenfold-bench-start-" + std::to_string(getpid()));
    std::vector<double> times;
    for (int i = 0; i < STARTS; ++i) {
        const double ms = StartOnce(game, profile);
        if (ms < 0) {
            std::fprintf(stderr, "bench: %s showed no first frame\n", game.c_str());
            std::filesystem::remove_all(profile);
            std::exit(EXIT_FAILURE);
        }
        times.push_back(ms);
    }
    std::filesystem::remove_all(profile);
    std::sort(times.begin(), times.end());
    Report("first_frame_ms", times[times.size() / 2]);
}

const Measurement FIRST_FRAME{"first_frame", MeasureFirstFrame};

}  // namespace
}  // namespace bench
