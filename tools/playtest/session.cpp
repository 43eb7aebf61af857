/*
 * Sets up and tears down the game surroundings that a command runs in, and turns scenes into
 * pictures. A command keeps a Session alive while it works, runs a frame to fill a draw list,
 * hands that list to Render and may merge several pictures with CopyColumns.
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/components.h"
#include "engine/canvas/text.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "meta/initialize.h"
#include "tools/playtest/playtest.h"

namespace playtest {

// The process id in the folder's name keeps commands that run at the same time from sharing a
// profile.
Session::Session(uint64_t seed)
    : m_profile(std::filesystem::temp_directory_path() / ("playtest-" + std::to_string(getpid()))) {
    m_host = std::make_unique<engine::Host>(engine::Host::Settings{
        .clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
        .seed = seed,
        .profile = m_profile});
    if (!engine::Resources::OpenDefault()) {
        std::fprintf(stderr, "playtest: the baked assets are missing; build the game first\n");
        std::exit(1);
    }
    sevenfold::RegisterComponents();
    sevenfold::DataSetup::Initialize();
}

Session::~Session() {
    // The host goes first, so that it is gone before the folder it was given as its profile is
    // deleted.
    m_host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_profile, ignored);
}

std::optional<engine::Image> Render(engine::DrawList& list, glm::ivec2 size, glm::vec2 centre, float half_height,
                                    std::string* error) {
    list.camera.center = centre;
    list.camera.half_height = half_height;
    return engine::RenderToImage(list, size, error);
}

// The columns are not clamped, so the caller keeps 0 <= x0 <= x1 <= width. Offsets count channels:
// with 4 of them, column 10 starts at element 40.
void CopyColumns(const engine::Image& from, engine::Image& into, int x0, int x1) {
    const int channels = from.channels;
    for (int y = 0; y < from.height && y < into.height; ++y) {
        std::copy(from.row(y) + x0 * channels, from.row(y) + x1 * channels, into.row(y) + x0 * channels);
    }
}

engine::Object& Label(engine::Scene& scene, std::string_view text, glm::vec3 at, float size) {
    // Text is laid out at this size and shrunk by the transform: a `size` of 0.32 gives a scale of
    // 0.008.
    constexpr float LAYOUT_SIZE = 40;
    engine::Object& object = scene.CreateObject(std::string(text));
    object.transform().position(at);
    object.transform().local_scale({size / LAYOUT_SIZE, size / LAYOUT_SIZE, 1});
    auto& label = object.AddComponent<engine::Text>();
    label.edit_style().size = LAYOUT_SIZE;
    label.text(text);
    label.outline = 0.08f;
    label.outline_color = engine::Color::FromArgb(0xFF1B1040);
    return object;
}

}  // namespace playtest
