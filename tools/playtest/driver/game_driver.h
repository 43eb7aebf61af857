#pragma once

// The real game, as a player meets it, without a window: its own embedded server and a temporary profile (or a
// given one), on a virtual clock, driven by pointer events at what the screen shows. The play-testing program and
// the journey tests play through it.

#include <date/date.h>
#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"

namespace sevenfold {
class GameConnection;
class GameMain;
class UIManager;
class UIInteractive;
}  // namespace sevenfold

namespace playtest {

/// A control that a player could press now: active, inside the screen and not under a popup that takes the input.
struct Target {
    sevenfold::UIInteractive* control = nullptr;
    /// Its path from the interface's canvas ("Screen_Main/root/...").
    std::string path;
    /// Its centre on the screen, in pixels from the bottom left.
    glm::vec2 centre{0};
};

class GameDriver {
public:
    struct Settings {
        uint64_t seed = 1;
        glm::ivec2 size{540, 1080};
        /// Kept when given (a restart plays on it); otherwise a temporary folder, removed at the end.
        std::filesystem::path profile;
        /// Empty for the game's own embedded server.
        std::string server;
        std::filesystem::path ca;
        /// The device's calendar at the start, in UTC; the clock then runs only as frames pass.
        std::chrono::system_clock::time_point start = date::sys_days{date::year{2026} / 3 / 10} + std::chrono::hours{9};
        std::string zone = "Europe/Berlin";
        /// Until the game has found an opponent, its clock keeps to real time: the server and the other player's
        /// game count real seconds, and a slow build would otherwise give up the search before they arrive.
        bool searchInRealTime = false;
    };

    explicit GameDriver(Settings settings);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// Empty when the game started; otherwise what stopped it.
    const std::string& failure() const { return m_failure; }
    engine::Scene& scene() { return m_scene; }
    sevenfold::GameMain& game() { return *m_game; }
    sevenfold::UIManager& ui();
    engine::Host& host() { return *m_host; }
    const std::filesystem::path& profile() const { return m_profile; }
    int mode() const;
    /// A relaunch or a quit was asked for.
    bool relaunched() const { return m_relaunched; }
    const std::vector<std::string>& opened() const { return m_opened; }

    void Frame();
    void Frames(int count);
    /// Frames until the condition holds, for at most `seconds` of game time; true when it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    bool WaitMode(int mode, float seconds = 30);

    /// A press and, `hold` frames later, a release at the pixel.
    void TapAt(glm::vec2 pixel, int hold = 2);
    void DragAt(glm::vec2 from, glm::vec2 to, int frames = 8);
    /// Taps the control at the path under the canvas; false, touching nothing, when it cannot be pressed now.
    bool Tap(std::string_view path);
    /// The controls that a tap would reach now, in the order of the interface.
    std::vector<Target> Targets();
    std::optional<Target> FindTarget(std::string_view pathPart);
    /// Where a point of the world shows on the screen.
    glm::vec2 ToScreen(glm::vec3 world) const;

    /// The frame as the screen shows it.
    std::optional<engine::Image> Shot();
    /// From now on, every `every` frames the frame is drawn and written into `folder` as NNNNNN.png.
    void KeepShots(std::filesystem::path folder, int every);
    /// Moves the device's calendar on, as a long absence does.
    void Jump(std::chrono::seconds span);
    void Pause(bool paused);

    /// What a measurement hooks around each frame: `before` just ahead of its run, `after` with the frame drawn
    /// into a list, both past the pause that the embedded server is given.
    struct FrameProbe {
        std::function<void()> before;
        std::function<void(const engine::DrawList&)> after;
    };
    /// From now on every frame is drawn and probed; an empty probe stops it.
    void Probe(FrameProbe probe) { m_probe = std::move(probe); }

    /// Warnings and errors logged since the start, and each of them as it comes.
    const std::vector<std::string>& errors() const { return m_errors; }
    const std::vector<std::string>& warnings() const { return m_warnings; }
    std::function<void(std::string_view)> onError;
    /// Every line that the game logs, information included.
    std::function<void(engine::LogLevel, std::string_view)> onLine;

private:
    Settings m_settings;
    std::filesystem::path m_profile;
    bool m_ownProfile = false;
    std::unique_ptr<engine::Host> m_host;
    std::unique_ptr<sevenfold::GameConnection> m_connection;
    engine::Scene m_scene;
    engine::FrameRunner m_runner{m_scene};
    sevenfold::GameMain* m_game = nullptr;
    std::string m_failure;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_opened;
    bool m_relaunched = false;
    engine::DrawList m_list;
    std::filesystem::path m_shots;
    int m_shotEvery = 0;
    FrameProbe m_probe;
    int64_t m_frames = 0;
    std::chrono::steady_clock::time_point m_lastFrame;
};

}  // namespace playtest
