/*
 * Turns the command line into a ParsedOptions that holds either options to play with or a text and
 * an exit status. CLI11 first collects plain strings, and size and server are then checked here
 * with messages of their own. An empty string counts as an option that wasn't given, which is when
 * the default profile folder steps in.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <regex>

#include "generated/build_settings.h"

namespace sevenfold {

namespace {

constexpr int BAD_USAGE = 2;
constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 16384;

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    static const std::regex pattern("([0-9]{1,5})x([0-9]{1,5})");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return std::nullopt;
    }
    // At most five digits get here, so std::stoi can't overflow; 99999 converts and then fails the
    // range check.
    const glm::ivec2 size(std::stoi(match[1]), std::stoi(match[2]));
    if (size.x < MIN_SIDE || size.y < MIN_SIDE || size.x > MAX_SIDE || size.y > MAX_SIDE) {
        return std::nullopt;
    }
    return size;
}

bool IsServer(const std::string& text) {
    // An IPv6 address must stand in brackets, because outside them a colon can only begin the
    // port.
    static const std::regex pattern(R"(([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:[0-9]{1,5})?)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return false;
    }
    constexpr int MAX_PORT = 65535;
    // The second group includes its colon, which substr drops: ":8080" is compared as 8080.
    return !match[2].matched || std::stoi(match[2].str().substr(1)) <= MAX_PORT;
}

}  // namespace

std::filesystem::path DefaultProfile() {
    // A relative XDG_DATA_HOME is ignored, as the XDG standard demands. Without HOME the path
    // starts at the current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / "sevenfold";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "sevenfold";
}

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    CLI::App app("Sevenfold: a two-player match-three battle game.", "sevenfold");
    std::string size;
    std::string profile;
    std::string server;
    std::string ca;
    app.add_option("--size", size, "The window's size in pixels, as WxH (540x1080)");
    app.add_option("--profile", profile, "The folder to keep the profile in")->type_name("DIR");
    app.add_option("--server", server, "Play on this server, HOST[:PORT], instead of a private one");
    app.add_option("--ca", ca, "Verify the server with the certificates in FILE")->type_name("FILE");
    app.set_version_flag("--version", std::string(build_settings::VERSION));

    // CLI11 takes a vector of arguments from its back, so they have to be handed over in reverse.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // The help and version requests derive from ParseError, so they must be caught before it or
    // they would end with status 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {.output = app.help(), .status = 0};
    } catch (const CLI::CallForVersion&) {
        return {.output = std::string(build_settings::VERSION) + "\n", .status = 0};
    } catch (const CLI::ParseError& error) {
        return {.output = std::string("sevenfold: ") + error.what() + "\n", .status = BAD_USAGE};
    }

    Options options;
    if (!size.empty()) {
        options.size = ParseSize(size);
        if (!options.size) {
            return {.output = "sevenfold: --size wants WIDTHxHEIGHT in pixels, such as 540x1080\n",
                    .status = BAD_USAGE};
        }
    }
    if (!server.empty() && !IsServer(server)) {
        return {.output = "sevenfold: --server wants HOST or HOST:PORT\n", .status = BAD_USAGE};
    }
    options.server = server;
    options.profile = profile.empty() ? DefaultProfile() : std::filesystem::path(profile);
    options.ca = ca;
    return {.options = options};
}

}  // namespace sevenfold
