#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace server {

/// Receives the server's log lines. By default they go to standard error; a game that embeds the server passes
/// them to its own log. No line ever holds a secret.
using LogSink = std::function<void(std::string_view)>;
void SetLogSink(LogSink sink);
void LogLine(std::string_view line);

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace server
