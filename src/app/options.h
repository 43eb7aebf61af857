#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sevenfold {

/// The game's command line.
struct Options {
    std::optional<glm::ivec2> size;  // the window's size; otherwise fitted to the display
    std::filesystem::path profile;   // where everything the game stores goes; otherwise the XDG data folder
    std::string server;              // HOST or HOST:PORT; empty for the private one
    std::filesystem::path ca;        // certificates to verify the server with, in place of the system's
};

/// What the command line asks for: to play with options, or to print something and end with a status.
struct ParsedOptions {
    std::optional<Options> options;
    std::string output;  // for --help and --version, or the one line that says what is wrong
    int status = 0;      // 2 for a bad command line
};

ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

/// The folder that the game stores in when no --profile is given: $XDG_DATA_HOME/sevenfold, or
/// ~/.local/share/sevenfold.
std::filesystem::path DefaultProfile();

}  // namespace sevenfold
