#pragma once

// The developers' play-testing program: each command is a function in a file of its own, listed in main.cpp's
// table. Commands run on a virtual clock with a seed and a temporary profile, and draw offscreen.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/host.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"

namespace playtest {

/// The host, the registered components and the game's tables that every command needs.
class Session {
public:
    explicit Session(uint64_t seed);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    std::filesystem::path m_profile;
    std::unique_ptr<engine::Host> m_host;
};

/// Draws the scene's current frame (run by the caller) through `list` into a picture `size` pixels large, with the
/// camera showing `half_height` world units above and below `centre`.
std::optional<engine::Image> Render(engine::DrawList& list, glm::ivec2 size, glm::vec2 centre, float half_height,
                                    std::string* error);

/// Copies the columns [x0, x1) of `from` into `into`, which have the same size.
void CopyColumns(const engine::Image& from, engine::Image& into, int x0, int x1);

/// A label in the world: white on the sheet's dark ground, `size` world units high.
engine::Object& Label(engine::Scene& scene, std::string_view text, glm::vec3 at, float size);

// The commands. Each adds its subcommand to the program and says what it does when run.
void AddSheets(CLI::App& app);
void AddTransitions(CLI::App& app);
void AddBoards(CLI::App& app);
void AddBattles(CLI::App& app);
void AddDuel(CLI::App& app);
void AddTutorial(CLI::App& app);
void AddMix(CLI::App& app);
void AddTour(CLI::App& app);
void AddMonkey(CLI::App& app);

}  // namespace playtest
