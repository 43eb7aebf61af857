// Renders a scene file into a PNG, offscreen, through the engine as the game draws it: what a developer looks at
// while writing a screen.
//
//     scene-shot SCENE OUT.png [--size WxH] [--show Screen_X[,Screen_Y...]] [--on PATH] [--off PATH]
//                [--time SECONDS]
//
// SCENE is a resource path ("UI/Root") read from the baked assets, or an .xml file under a source assets folder,
// in which case every scene file, template, style sheet and clip is read from that folder, so that an edited
// screen needs no build; sprites and glyphs always come from the baked assets. A scene without a camera gets the
// game's. `--show` turns on the named screens (a comma-separated list, as a mode shows several) and every object on the
// way to them, and turns off the other screens beside them. The scene runs `--time` seconds (1 unless given) before the
// picture is taken, so that clips settle.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/components.h"
#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/whole_file.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace {

constexpr int BAD_USAGE = 2;
constexpr int FAILED = 1;
constexpr glm::ivec2 DEFAULT_SIZE{540, 1080};
constexpr float DEFAULT_SECONDS = 1.0F;
constexpr std::string_view SCREEN_PREFIX = "Screen_";

struct Arguments {
    std::string scene;
    std::filesystem::path out;
    glm::ivec2 size = DEFAULT_SIZE;
    std::string show;
    std::vector<std::pair<std::string, bool>> toggles;
    float seconds = DEFAULT_SECONDS;
};

int Usage(FILE* to, int code) {
    std::fprintf(
        to,
        "usage: scene-shot SCENE OUT.png [--size WxH] [--show Screen_X[,Screen_Y...]] [--on PATH] [--off PATH]\n"
        "                  [--time SECONDS]\n");
    return code;
}

std::optional<Arguments> Parse(int argc, char** argv) {
    Arguments arguments;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        const bool has_value = i + 1 < argc;
        if (word == "--size" && has_value) {
            int width = 0;
            int height = 0;
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return std::nullopt;
            arguments.size = {width, height};
        } else if (word == "--show" && has_value) {
            arguments.show = argv[++i];
        } else if ((word == "--on" || word == "--off") && has_value) {
            arguments.toggles.emplace_back(argv[++i], word == "--on");
        } else if (word == "--time" && has_value) {
            char* end = nullptr;
            arguments.seconds = std::strtof(argv[++i], &end);
            if (*end != '\0' || arguments.seconds < 0) return std::nullopt;
        } else if (word.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.emplace_back(word);
        }
    }
    if (positional.size() != 2) return std::nullopt;
    arguments.scene = positional[0];
    arguments.out = positional[1];
    return arguments;
}

// The source assets folder that holds `file`, and the file's resource path under it.
std::optional<std::pair<std::filesystem::path, std::string>> SourceOf(const std::filesystem::path& file) {
    const std::filesystem::path absolute = std::filesystem::absolute(file).lexically_normal();
    for (std::filesystem::path folder = absolute.parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (folder.filename() == "assets") {
            std::filesystem::path resource = absolute.lexically_relative(folder);
            resource.replace_extension();
            return std::pair{folder, resource.generic_string()};
        }
    }
    return std::nullopt;
}

bool HasCamera(engine::Object& object) {
    if (object.GetComponent<engine::OrthographicCamera>() != nullptr) return true;
    for (size_t i = 0; i < object.child_count(); ++i) {
        if (HasCamera(object.child(i))) return true;
    }
    return false;
}

// Turns off the screens beside the named ones, then turns on each named one and the path to it.
bool Show(engine::Scene& scene, std::string_view names) {
    std::vector<engine::Object*> screens;
    std::vector<std::string_view> wanted;
    for (size_t start = 0; start <= names.size();) {
        const size_t comma = std::min(names.find(',', start), names.size());
        wanted.push_back(names.substr(start, comma - start));
        start = comma + 1;
    }
    const std::function<void(engine::Object&)> search = [&](engine::Object& object) {
        if (std::find(wanted.begin(), wanted.end(), object.name()) != wanted.end()) screens.push_back(&object);
        for (size_t i = 0; i < object.child_count(); ++i) search(object.child(i));
    };
    for (size_t i = 0; i < scene.root_count(); ++i) search(scene.root(i));
    if (screens.size() < wanted.size()) return false;
    for (engine::Object* screen : screens) {
        engine::Object* parent = screen->parent();
        for (size_t i = 0; parent != nullptr && i < parent->child_count(); ++i) {
            engine::Object& sibling = parent->child(i);
            if (sibling.name().starts_with(SCREEN_PREFIX)) sibling.SetActive(false);
        }
    }
    for (engine::Object* screen : screens) {
        for (engine::Object* object = screen; object != nullptr; object = object->parent()) object->SetActive(true);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") return Usage(stdout, 0);
    const auto arguments = Parse(argc, argv);
    if (!arguments) return Usage(stderr, BAD_USAGE);

    engine::Host host({.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")),
                       .profile = std::filesystem::temp_directory_path() / "scene-shot-profile"});
    engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    if (!engine::Resources::OpenDefault()) {
        std::fprintf(stderr, "scene-shot: the baked assets are missing; build the game first\n");
        return FAILED;
    }
    sevenfold::RegisterComponents();

    std::string resource = arguments->scene;
    if (resource.ends_with(".xml")) {
        auto source = SourceOf(resource);
        if (!source) {
            std::fprintf(stderr, "scene-shot: %s is not under an assets folder\n", resource.c_str());
            return FAILED;
        }
        const std::filesystem::path folder = source->first;
        resource = source->second;
        engine::SceneFile::reader([folder](std::string_view path) -> std::optional<engine::SceneFile::Source> {
            const std::filesystem::path file = (folder / path).concat(".xml");
            auto text = engine::ReadWholeFile(file);
            if (!text) return std::nullopt;
            return engine::SceneFile::Source{std::move(*text), file.string()};
        });
    }

    engine::Scene scene;
    scene.screen().width = arguments->size.x;
    scene.screen().height = arguments->size.y;
    if (engine::SceneFile::Load(scene, resource) == nullptr) {
        std::fprintf(stderr, "scene-shot: %s holds no object\n", resource.c_str());
        return FAILED;
    }
    bool camera = false;
    for (size_t i = 0; i < scene.root_count(); ++i) camera = camera || HasCamera(scene.root(i));
    if (!camera) scene.CreateObject("Main Camera").AddComponent<engine::OrthographicCamera>();
    if (!arguments->show.empty() && !Show(scene, arguments->show)) {
        std::fprintf(stderr, "scene-shot: no object of %s\n", arguments->show.c_str());
        return FAILED;
    }

    // What a screen's state or a bound value would show or hide, by path from the top of the scene.
    for (const auto& [path, active] : arguments->toggles) {
        engine::Object* object = scene.Find(path);
        if (object == nullptr) {
            std::fprintf(stderr, "scene-shot: no object %s\n", path.c_str());
            return FAILED;
        }
        object->SetActive(active);
    }

    engine::FrameRunner runner(scene);
    runner.RunFor(arguments->seconds);
    engine::DrawList list;
    runner.Frame(&list);
    std::string error;
    const auto image = engine::RenderToImage(list, arguments->size, &error);
    if (!image) {
        std::fprintf(stderr, "scene-shot: %s\n", error.c_str());
        return FAILED;
    }
    if (!image->WritePng(arguments->out)) {
        std::fprintf(stderr, "scene-shot: cannot write %s\n", arguments->out.c_str());
        return FAILED;
    }
    return engine::SceneFile::fault_count() == 0 ? 0 : FAILED;
}
