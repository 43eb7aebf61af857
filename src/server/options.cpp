/*
 * Turns the command line into a ServerConfig, or into a text and an exit status when there is
 * nothing to run. The options write into the config and a few local strings, whose starting values
 * serve as defaults.
 */
#include "server/options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

namespace server {

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    ServerConfig config;
    // The paths are parsed as plain strings and copied into the config only once parsing has
    // succeeded.
    std::string database = config.database.string();
    std::string certificate;
    std::string key;

    CLI::App app{"The Sevenfold server: accounts, progress, the daily board and analytics, on one TLS port.",
                 "sevenfold-server"};
    app.add_option("--address", config.address, "Address to listen on")->capture_default_str();
    app.add_option("--port", config.port, "TLS port")->capture_default_str();
    app.add_option("--database", database, "SQLite file, created when missing")->capture_default_str();
    app.add_option("--cert", certificate,
                   "Certificate chain (PEM); without --cert and --key one is made beside the database");
    app.add_option("--key", key, "Private key of the certificate (PEM)");
    app.add_option("--least-version", config.least_version, "Least application version that may play")
        ->capture_default_str();
    app.add_option("--build-version", config.build_version, "Current application version")->capture_default_str();

    try {
        // The library reports help as an exception too. CallForHelp derives from ParseError, so it
        // must be caught first, or help would end with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // The config stays empty here, which is how main knows that it must print the text and
        // exit.
        return CommandLine{.status = 0, .text = app.help()};
    } catch (const CLI::ParseError& error) {
        return CommandLine{.status = 2, .text = fmt::format("sevenfold-server: {} (see --help)\n", error.what())};
    }
    config.database = database;
    config.certificate = certificate;
    config.key = key;
    return CommandLine{.config = config};
}

}  // namespace server
