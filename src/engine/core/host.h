#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/storage.h"

namespace engine {

/// What the game has of the machine it runs on: clocks, the general random source, the profile folder and the
/// requests that only the platform can carry out. One host is current at a time; the program makes one at start,
/// and a test makes its own with a virtual clock, a seed and a temporary profile, which stands until it goes away.
class Host {
public:
    struct Settings {
        Clock clock;
        uint64_t seed = 1;
        std::filesystem::path profile;
        std::string app_version;
    };

    explicit Host(Settings settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// The current host. There always is one while the game runs; using it without one is a programming error.
    static Host& current();
    static bool exists();

    Clock& clock() { return m_clock; }
    Random& random() { return m_random; }
    const Storage& storage() const { return m_storage; }
    const std::string& app_version() const { return m_app_version; }

    /// Platform requests. The desktop shell sets them; where none is set the request is logged and dropped.
    std::function<void(std::string_view url)> open_url;
    std::function<void()> relaunch;
    std::function<void()> quit;

    void OpenUrl(std::string_view url);
    void Relaunch();
    void Quit();

private:
    Clock m_clock;
    Random m_random;
    Storage m_storage;
    std::string m_app_version;
    Host* m_previous = nullptr;
};

}  // namespace engine
