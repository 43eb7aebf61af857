#include "app/desktop.h"

#include <unistd.h>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

#include "app/components.h"
#include "app/game_connection.h"
#include "app/game_main.h"
#include "app/splash_screen.h"
#include "engine/audio/audio_device.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/profile_lock.h"
#include "engine/core/resources.h"
#include "engine/platform/browser.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/scene/scene.h"
#include "generated/build_settings.h"

namespace sevenfold {

namespace {

// A frame after a long stall (a dragged window, a debugger) counts as this long, so that nothing jumps.
constexpr double LONGEST_FRAME = 0.1;

std::atomic<bool> s_terminated = false;

int Fail(const std::string& line) {
    std::fprintf(stderr, "sevenfold: %s\n", line.c_str());
    // Started from a menu, nobody reads the terminal.
    if (isatty(STDERR_FILENO) == 0) engine::ShowErrorBox("Sevenfold", line);
    return 1;
}

}  // namespace

int RunDesktop(const Options& options, bool& relaunch) {
    std::string error;
    // Two games on one profile would overwrite each other's saves.
    const auto lock = engine::ProfileLock::Acquire(options.profile, &error);
    if (!lock) {
        return Fail(error);
    }
    engine::Host host({.clock = engine::Clock(),
                       .seed = std::random_device{}(),
                       .profile = options.profile,
                       .app_version = std::string(build_settings::VERSION)});
    if (!engine::Resources::OpenDefault()) {
        return Fail("the baked assets are missing; build the game with ./run");
    }
    auto window = engine::Window::Open({.title = "Sevenfold", .size = options.size}, error);
    if (!window) {
        return Fail(error);
    }
    if (auto icon = engine::Sprites::Pixels("UI/Icon/icon")) {
        window->icon(*icon);
    }
    auto renderer = engine::Renderer::Create(*window, error);
    if (!renderer) {
        return Fail(error);
    }

    // Without a sound device the game runs on, silent.
    engine::AudioDevice::Open();

    engine::Scene scene;
    bool running = true;
    relaunch = false;
    host.quit = [&running] { running = false; };
    host.relaunch = [&running, &relaunch] {
        relaunch = true;
        running = false;
    };
    host.open_url = [](std::string_view url) { engine::OpenInBrowser(url); };
    // A terminated game ends as a closed one: its saves are written on the way out.
    std::signal(SIGTERM, [](int) { s_terminated = true; });
    std::signal(SIGINT, [](int) { s_terminated = true; });
    RegisterComponents();

    // The splash shows at once, while the game behind it loads.
    const auto fit = [&scene, &window] {
        const glm::ivec4 viewport = window->viewport();
        scene.screen().width = viewport.z;
        scene.screen().height = viewport.w;
        scene.screen().dpi = window->dpi();
    };
    engine::DrawList list;
    fit();
    ShowSplash(scene);
    scene.RunFrame(&list);
    renderer->Render(list);
    window->Present();
    // What the start-up time is measured to.
    engine::LogInfo("first frame shown");

    auto connection = GameConnection::Open(
        {.server = options.server, .ca = options.ca, .profile = host.storage().directory()}, error);
    if (!connection) {
        return Fail(error);
    }
    for (size_t i = scene.root_count(); i-- > 0;) scene.root(i).Destroy();
    scene.DestroyPending();
    if (!GameMain::Create(scene, *connection)) {
        return Fail("the game's scene is missing from the baked assets; build the game with ./run");
    }

    const engine::Window::Listener listener{
        .pointer =
            [&scene](engine::Window::PointerAction action, glm::vec2 position) {
                using Kind = engine::PointerEvent::Kind;
                const Kind kind = action == engine::Window::PointerAction::Press     ? Kind::Press
                                  : action == engine::Window::PointerAction::Release ? Kind::Release
                                                                                     : Kind::Move;
                scene.pointer().Push({.kind = kind, .position = position});
            },
        .key = [&scene](engine::Key key, bool down) { scene.keyboard().Push(key, down); },
        .pause = [&scene](bool paused) { scene.ApplicationPause(paused); },
        .focus =
            [&scene](bool focused) {
                // A button held when the focus went may be released elsewhere, unseen.
                if (!focused) {
                    scene.pointer().Reset();
                }
                scene.ApplicationFocus(focused);
            },
        .quit = [&running] { running = false; },
    };

    auto last = std::chrono::steady_clock::now();
    while (running && !s_terminated) {
        window->HandleEvents(listener);
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::min(LONGEST_FRAME, std::chrono::duration<double>(now - last).count());
        last = now;
        // A minimised game is paused: its time stands and nothing is drawn.
        if (window->minimised()) {
            continue;
        }
        fit();
        host.clock().Tick(elapsed);
        list.Clear();
        scene.RunFrame(&list);
        renderer->Render(list);
        window->Present();
    }
    scene.ApplicationQuit();
    engine::AudioDevice::Close();
    return 0;
}

}  // namespace sevenfold
