#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/log.h"

namespace sevenfold::testing {

/// A host with a virtual clock in the given zone, starting at `start`, and an empty temporary profile; it also
/// keeps the log lines written while it stands.
class TestHost {
public:
    explicit TestHost(date::sys_seconds start = date::sys_days{date::year{2026} / 3 / 14} + std::chrono::hours{9},
                      const char* zone = "UTC")
        : m_profile(Profile()), m_host(Settings(start, zone, m_profile)) {
        m_previous = engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~TestHost() {
        engine::SetLogSink(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_profile, ignored);
    }

    engine::Clock& clock() { return m_host.clock(); }
    engine::Host& host() { return m_host; }
    const std::filesystem::path& profile() const { return m_profile; }

    bool Logged(std::string_view line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    static std::filesystem::path Profile() {
        // The process id too: other checkouts on this machine may run the same test at the same moment.
        auto path = std::filesystem::path(::testing::TempDir()) /
                    ("data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                     std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        return path;
    }
    static engine::Host::Settings Settings(date::sys_seconds start, const char* zone,
                                           const std::filesystem::path& profile) {
        return {.clock = engine::Clock(start, date::locate_zone(zone)),
                .seed = 1,
                .profile = profile,
                .app_version = "1.0"};
    }

    std::filesystem::path m_profile;
    engine::Host m_host;
    engine::LogSink m_previous;
};

}  // namespace sevenfold::testing
