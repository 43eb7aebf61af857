#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The game's baked assets, looked up by resource path ("UI/Digitals/Digitals", "ProfanityDictionary") in the index
/// that the build writes beside them. A resource path is only a key of that index: it is never joined to a folder,
/// since some paths come from other players.
class Resources {
public:
    /// Opens the baked assets in `folder`, which holds "index.txt". False, with an error line, when it cannot.
    static bool Open(const std::filesystem::path& folder);
    /// Opens the assets beside the running program: ../assets in the build tree, ../share/sevenfold/assets once
    /// installed. Called by everything that uses a resource before it is opened.
    static bool OpenDefault();

    static bool Contains(std::string_view path);
    /// The file of a resource, for the libraries that read files themselves.
    static std::optional<std::filesystem::path> File(std::string_view path);
    /// The whole content of a resource; none, with an error line, when it is missing.
    static std::optional<std::string> Load(std::string_view path);
};

}  // namespace engine
