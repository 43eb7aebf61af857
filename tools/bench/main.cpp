/*
 * Runs the named measurements one after another, each in a forked child, so state left by one
 * never reaches the next. Measurement objects register themselves while static objects are
 * constructed, so the table is full before main reads it. All names are checked before anything
 * runs, and with none given every measurement runs in name order. A failed child is noted in the
 * exit status without stopping the others.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "tools/bench/figure.h"

namespace bench {
namespace {

std::map<std::string_view, void (*)()>& Measurements() {
    // Built on first use, so a Measurement constructed in any source file finds the map ready
    // whatever the initialization order.
    static std::map<std::string_view, void (*)()> measurements;
    return measurements;
}

bool RunInChild(void (*run)()) {
    const pid_t child = fork();
    if (child == 0) {
        run();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Measurement::Measurement(std::string_view name, void (*run)()) { Measurements()[name] = run; }

void Report(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

}  // namespace bench

int main(int argc, char** argv) {
    const auto& all = bench::Measurements();
    std::vector<std::string_view> names(argv + 1, argv + argc);
    for (const std::string_view name : names) {
        if (name == "--help" || name == "-h") {
            fmt::print("Usage: bench [MEASUREMENT...]\nPrints each figure as \"name value\". Measurements:\n");
            for (const auto& entry : all) fmt::print("  {}\n", entry.first);
            return 0;
        }
        if (!all.contains(name)) {
            fmt::print(stderr, "bench: unknown argument \"{}\" (see --help)\n", name);
            return 2;
        }
    }
    if (names.empty()) {
        for (const auto& entry : all) names.push_back(entry.first);
    }

    int status = 0;
    for (const std::string_view name : names) {
        if (bench::RunInChild(all.at(name))) continue;
        fmt::print(stderr, "bench: {} failed\n", name);
        status = 1;
    }
    return status;
}
