#pragma once

#include <optional>
#include <string>

#include "server/server_config.h"

namespace server {

/// The command line: a configuration to run with, or the exit status and text when the program ends at once
/// (help, or a bad option in one line with status 2).
struct CommandLine {
    std::optional<ServerConfig> config;
    int status = 0;
    std::string text;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace server
