// Checks scene files as the game would read them: builds each one in a scene of its own, with every component type
// registered, and fails with the file and line of each fault. XML files of other kinds pass untouched.
//
//     scene-check ASSETS_FOLDER FILE...
//
// FILE is a path under ASSETS_FOLDER; templates and styles that a file names are read from the same folder.

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/components.h"
#include "engine/animation/clip.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace {

constexpr int BAD_USAGE = 2;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::string_view(argv[1]) == "--help") {
        std::fprintf(argc < 3 ? stderr : stdout, "usage: scene-check ASSETS_FOLDER FILE...\n");
        return argc < 3 ? BAD_USAGE : 0;
    }
    const std::filesystem::path assets = argv[1];
    engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    sevenfold::RegisterComponents();
    engine::SceneFile::reader([&](std::string_view resource) -> std::optional<engine::SceneFile::Source> {
        const std::filesystem::path file = std::filesystem::path(resource).concat(".xml");
        auto text = engine::ReadWholeFile(assets / file);
        if (!text) return std::nullopt;
        return engine::SceneFile::Source{std::move(*text), (assets / file).string()};
    });

    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path relative = argv[i];
        const std::filesystem::path path = assets / relative;
        auto text = engine::ReadWholeFile(path);
        if (!text) {
            std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
            ++faults;
            continue;
        }
        pugi::xml_document document;
        const std::string_view kind = document.load_string(text->c_str()) ? document.document_element().name() : "";
        const int before = engine::SceneFile::fault_count();
        engine::Scene scene;
        std::filesystem::path resource = relative;
        resource.replace_extension();
        if (kind == "template") {
            engine::SceneFile::Template(scene, resource.string());
        } else if (kind == "styles") {
            engine::SceneFile::LoadText(scene, "<scene><include styles=\"" + resource.string() + "\"/></scene>",
                                        path.string());
        } else if (kind == "clip") {
            engine::Clip::Parse(*text, path.string());
        } else if (kind == "scene" || kind.empty()) {
            // An unreadable file of any kind is reported here, with its line.
            engine::SceneFile::LoadText(scene, *text, path.string());
        }
        faults += engine::SceneFile::fault_count() - before;
    }
    return faults == 0 ? 0 : 1;
}
