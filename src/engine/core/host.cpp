/*
 * Keeps the current host in one static pointer. Each host remembers the one it replaces and puts
 * it back when destroyed, so nested hosts must go away in reverse order of their making.
 */
#include "engine/core/host.h"

#include <cassert>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

Host*& Current() {
    static Host* current = nullptr;
    return current;
}

}  // namespace

Host::Host(Settings settings)
    : m_clock(settings.clock),
      m_random(settings.seed),
      m_storage(std::move(settings.profile)),
      m_app_version(std::move(settings.app_version)),
      m_previous(std::exchange(Current(), this)) {}

Host::~Host() { Current() = m_previous; }

Host& Host::current() {
    // The check vanishes under NDEBUG, so code that may run without a host asks exists() first.
    assert(Current() != nullptr);
    return *Current();
}

bool Host::exists() { return Current() != nullptr; }

void Host::OpenUrl(std::string_view url) {
    if (open_url) return open_url(url);
    LogInfo("Open web page: {}", url);
}

void Host::Relaunch() {
    if (relaunch) return relaunch();
    LogInfo("Relaunch requested");
}

void Host::Quit() {
    if (quit) return quit();
    LogInfo("Quit requested");
}

}  // namespace engine
