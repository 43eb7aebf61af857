/*
 * Starts the desktop's opener on a web address as a separate process, after checking the scheme,
 * and leaves a detached thread to collect its exit.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::array OPENABLE_SCHEMES = {std::string_view("https://"), std::string_view("http://"),
                                         std::string_view("file://")};
constexpr const char* OPENER = "xdg-open";

bool IsOpenable(std::string_view url) {
    for (const std::string_view scheme : OPENABLE_SCHEMES) {
        if (url.starts_with(scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

}  // namespace

bool OpenInBrowser(std::string_view url) {
    // A zero byte would end the argument early, and the opener would get another address than the
    // one checked.
    if (!IsOpenable(url) || url.find('\0') != std::string_view::npos) {
        LogWarning("Not a web page: {}", url);
        return false;
    }
    std::string program = OPENER;
    // The argument list needs writable, zero-terminated text, which a string_view does not
    // promise.
    std::string address(url);
    std::array<char*, 3> arguments = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    const int failed = ::posix_spawnp(&opener, OPENER, nullptr, nullptr, arguments.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (failed != 0) {
        LogWarning("Cannot open {}: {}", url, std::strerror(failed));
        return false;
    }
    // The opener may stay until the browser closes; it is waited for apart, so that it never lingers as a zombie.
    std::thread([opener] { ::waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
