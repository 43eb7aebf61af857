/*
 * Starts the game on a virtual clock and plays it through pointer events, one frame per call.
 * Everything that waits, taps or drags goes through Frame, which also paces the opponent search,
 * writes periodic pictures and serves the probe. Targets turns the interface into a list of
 * pressable controls with screen positions, and the tap helpers work from that list. The
 * constructor may stop early with a failure text, so callers check it before touching the game.
 * Teardown order matters, because the scene's objects use the connection and the log sink points
 * back at the driver.
 */
#include "tools/playtest/driver/game_driver.h"

#include <unistd.h>

#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "app/components.h"
#include "app/game_connection.h"
#include "app/game_main.h"
#include "data/server/server_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "generated/build_settings.h"
#include "ids/mode_id.h"
#include "meta/values.h"
#include "ui/input_provider.h"
#include "ui/ui_control.h"
#include "ui/ui_manager.h"
#include "ui/ui_screen.h"

namespace playtest {

namespace {

constexpr const char* CANVAS = "GameMain/UIRoot/Root Canvas";
// The game's own server answers on another thread in real time: a frame gives it this long.
constexpr auto NETWORK_SLICE = std::chrono::microseconds(200);

// The process id separates programs running side by side, and the counter separates drivers within
// one process that share a seed. This only makes the name; the constructor creates the folder.
std::filesystem::path TemporaryProfile(uint64_t seed) {
    static std::atomic<int> count = 0;
    return std::filesystem::temp_directory_path() /
           ("sevenfold-play-" + std::to_string(getpid()) + "-" + std::to_string(seed) + "-" + std::to_string(count++));
}

// Climbs from the object and puts each parent's name in front, leaving out the root's own name. If
// the root is not an ancestor, the climb ends at the top of the tree and gives the whole path.
std::string RelativePath(const engine::Object& object, const engine::Object& root) {
    std::string path;
    for (const engine::Object* at = &object; at && at != &root; at = at->parent()) {
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return path;
}

}  // namespace

// On each early return m_failure says why and m_game stays null, so game() and ui() may be used
// only when failure() is empty. The destructor copes with a half-started driver.
GameDriver::GameDriver(Settings settings) : m_settings(std::move(settings)) {
    m_ownProfile = m_settings.profile.empty();
    m_profile = m_ownProfile ? TemporaryProfile(m_settings.seed) : m_settings.profile;
    std::filesystem::create_directories(m_profile);
    m_host = std::make_unique<engine::Host>(
        engine::Host::Settings{.clock = engine::Clock(m_settings.start, date::locate_zone(m_settings.zone)),
                               .seed = m_settings.seed,
                               .profile = m_profile,
                               .app_version = std::string(build_settings::VERSION)});
    // Requests to open a link, relaunch or quit are only recorded, so the caller decides what
    // follows; relaunch and quit share one flag.
    m_host->open_url = [this](std::string_view url) { m_opened.emplace_back(url); };
    m_host->relaunch = [this] { m_relaunched = true; };
    m_host->quit = [this] { m_relaunched = true; };
    // Set before the assets are opened, so that errors logged while loading are collected as well.
    // It captures this, which is why the destructor has to clear it.
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
        if (onLine) onLine(level, line);
        if (level == engine::LogLevel::Error) {
            m_errors.emplace_back(line);
            if (onError) onError(line);
        } else if (level == engine::LogLevel::Warning) {
            m_warnings.emplace_back(line);
        }
    });
    if (!engine::Resources::OpenDefault()) {
        m_failure = "the baked assets are missing; build the game first";
        return;
    }
    // A function-local static runs the registration once per process, however many drivers are
    // made; the comma expression only supplies a value to store.
    static const bool registered = (sevenfold::RegisterComponents(), true);
    (void)registered;
    m_scene.screen().width = m_settings.size.x;
    m_scene.screen().height = m_settings.size.y;
    m_connection = sevenfold::GameConnection::Open(
        {.server = m_settings.server, .ca = m_settings.ca, .profile = m_profile}, m_failure);
    if (!m_connection) return;
    m_game = sevenfold::GameMain::Create(m_scene, *m_connection);
    if (!m_game) m_failure = "the game's scene is missing";
}

GameDriver::~GameDriver() {
    if (m_game) m_scene.ApplicationQuit();
    // The scene goes before the server and the clients that its objects talk to.
    for (size_t i = m_scene.root_count(); i-- > 0;) m_scene.root(i).Destroy();
    // Has to finish while the connection still exists, and m_game is cleared next because the
    // scene's objects are gone.
    m_scene.DestroyPending();
    m_game = nullptr;
    m_connection.reset();
    // Cleared after the scene, so lines logged during teardown are still collected, and before the
    // vectors it writes into are destroyed.
    engine::SetLogSink(nullptr);
    m_host.reset();
    if (m_ownProfile) {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_profile, ignored);
    }
}

sevenfold::UIManager& GameDriver::ui() { return *m_game->uiManager(); }

int GameDriver::mode() const {
    const sevenfold::UIManager* manager = m_game ? m_game->uiManager() : nullptr;
    return manager ? manager->modeActive() : sevenfold::UIManager::NO_MODE;
}

// Each call runs the game by exactly one frame, by one of three ways: as a picture, through the
// probe, or without drawing. A frame that is kept as a picture bypasses the probe.
void GameDriver::Frame() {
    std::this_thread::sleep_for(NETWORK_SLICE);
    if (m_settings.searchInRealTime && mode() == int(sevenfold::ModeId::FindOpponent) &&
        !sevenfold::DataSetup::TimeDelayMatch->countdown() && sevenfold::DataSetup::RivalStatus->valueOf() == 0) {
        // Waits only for what is left of the step: with a step of 16 ms, a frame begun 5 ms ago
        // waits 11 more. When the step has already passed, it returns at once.
        std::this_thread::sleep_until(m_lastFrame + std::chrono::duration<float>(m_runner.step()));
    }
    m_lastFrame = std::chrono::steady_clock::now();
    // The counter moves only while pictures are kept. With 90 as the interval the files are
    // 000000.png, 000090.png, 000180.png. Shot runs the frame itself, hence the return, or the
    // game would advance twice.
    if (m_shotEvery > 0 && m_frames++ % m_shotEvery == 0) {
        if (auto image = Shot()) image->WritePng(m_shots / (fmt::format("{:06}.png", m_frames - 1)));
        return;
    }
    if (m_probe.after) {
        if (m_probe.before) m_probe.before();
        m_list.Clear();
        m_runner.Frame(&m_list);
        m_probe.after(m_list);
        return;
    }
    m_runner.Frame();
}

void GameDriver::KeepShots(std::filesystem::path folder, int every) {
    std::filesystem::create_directories(folder);
    m_shots = std::move(folder);
    m_shotEvery = every;
}

void GameDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame. A limit of 2 s with a step of 0.5 s allows 5 frames. Frames that the
// condition runs itself are not counted.
bool GameDriver::RunUntil(const std::function<bool()>& condition, float seconds) {
    const int frames = int(seconds / m_runner.step()) + 1;
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Frame();
    }
    return condition();
}

bool GameDriver::WaitMode(int wanted, float seconds) {
    return RunUntil([&] { return mode() == wanted; }, seconds);
}

glm::vec2 GameDriver::ToScreen(glm::vec3 world) const {
    const engine::OrthographicCamera* camera = engine::OrthographicCamera::main();
    return camera ? camera->WorldToScreen(world) : glm::vec2(0);
}

// At least one frame lies between press and release even with a hold of 0, and the last frame lets
// the game take the release before this returns.
void GameDriver::TapAt(glm::vec2 pixel, int hold) {
    using Kind = engine::PointerEvent::Kind;
    m_scene.pointer().Push({.kind = Kind::Move, .position = pixel});
    m_scene.pointer().Push({.kind = Kind::Press, .position = pixel});
    Frames(std::max(1, hold));
    m_scene.pointer().Push({.kind = Kind::Release, .position = pixel});
    Frame();
}

// The press gets a frame of its own before the pointer moves. From x = 0 to 80 in 8 frames the
// moves land on 10, 20 and so on to 80, so the release comes where the last move ended.
void GameDriver::DragAt(glm::vec2 from, glm::vec2 to, int frames) {
    using Kind = engine::PointerEvent::Kind;
    m_scene.pointer().Push({.kind = Kind::Move, .position = from});
    m_scene.pointer().Push({.kind = Kind::Press, .position = from});
    Frame();
    for (int i = 1; i <= frames; ++i) {
        m_scene.pointer().Push({.kind = Kind::Move, .position = from + (to - from) * (float(i) / float(frames))});
        Frame();
    }
    m_scene.pointer().Push({.kind = Kind::Release, .position = to});
    Frame();
}

std::vector<Target> GameDriver::Targets() {
    std::vector<Target> targets;
    engine::Object* canvas = m_scene.Find(CANVAS);
    if (!canvas || !m_game || !m_game->uiManager()) return targets;
    const sevenfold::InputListener* focused =
        m_game->uiManager()->input() ? m_game->uiManager()->input()->focused() : nullptr;
    // When a screen holds the input focus, only controls beneath it are listed. If the focus is
    // held by something that is not a screen, the list is empty.
    const engine::Object* focusRoot = nullptr;
    for (const auto& screen : m_game->uiManager()->screens()) {
        if (screen.get() == focused) focusRoot = &screen->gameObject();
    }
    if (focused && !focusRoot) return targets;
    std::vector<sevenfold::UIInteractive*> controls;
    (focusRoot ? *focusRoot : *canvas).GetComponentsInChildren(controls);
    const glm::vec2 size(m_scene.screen().width, m_scene.screen().height);
    for (sevenfold::UIInteractive* control : controls) {
        if (!control->IsInputActive()) continue;
        const auto* rect = control->object().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // The rectangle's own centre is used because the object's origin is its pivot, which may
        // lie at an edge.
        const glm::vec2 local = rect->rect().center();
        const glm::vec2 centre = ToScreen(control->object().transform().TransformPoint({local.x, local.y, 0}));
        if (centre.x < 1 || centre.y < 1 || centre.x > size.x - 1 || centre.y > size.y - 1) continue;
        targets.push_back({.control = control, .path = RelativePath(control->object(), *canvas), .centre = centre});
    }
    return targets;
}

// Matches any part of the path and takes the first hit in interface order, so "place_1" would also
// find "place_10"; pass enough of the path to be unambiguous.
std::optional<Target> GameDriver::FindTarget(std::string_view pathPart) {
    for (const Target& target : Targets()) {
        if (target.path.find(pathPart) != std::string::npos) return target;
    }
    return std::nullopt;
}

bool GameDriver::Tap(std::string_view path) {
    const auto target = FindTarget(path);
    if (!target) return false;
    TapAt(target->centre);
    return true;
}

// Taking a picture runs a frame, so the game moves on by one step.
std::optional<engine::Image> GameDriver::Shot() {
    m_list.Clear();
    m_runner.Frame(&m_list);
    std::string error;
    auto image = engine::RenderToImage(m_list, {m_scene.screen().width, m_scene.screen().height}, &error);
    if (!image) m_failure = error;
    return image;
}

void GameDriver::Jump(std::chrono::seconds span) { m_host->clock().Jump(span); }

void GameDriver::Pause(bool paused) { m_scene.ApplicationPause(paused); }

}  // namespace playtest
