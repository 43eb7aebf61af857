/*
 * Runs the server as a program: parse the options, create the server, report where it listens,
 * then serve until it is stopped. The exit status is 0 after a normal run or help, 1 when the
 * server cannot be created, and 2 for a bad option.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

#include "server/log.h"
#include "server/options.h"
#include "server/server.h"

int main(int argc, char** argv) {
    const server::CommandLine command = server::ParseCommandLine(argc, argv);
    if (!command.config) {
        std::fputs(command.text.c_str(), command.status == 0 ? stdout : stderr);
        return command.status;
    }
    // A peer that goes away mid-write must not end the server.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared before the server, so it is destroyed after it.
    server::ServerClock clock;
    std::string error;
    auto running = server::Server::Create(*command.config, clock, error);
    if (!running) {
        fmt::print(stderr, "sevenfold-server: {}\n", error);
        return 1;
    }
    if (running->made_certificate()) {
        server::Log("made a new certificate: {}", running->certificate().string());
    }
    server::Log("listening on {}:{}; players connect with --server HOST:{} --ca {}", command.config->address,
                running->port(), running->port(), running->certificate().string());
    running->Run(server::Server::StopOnSignals::Yes);
    return 0;
}
