// sevenfold: the game.

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/desktop.h"
#include "app/options.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const sevenfold::ParsedOptions parsed = sevenfold::ParseOptions(arguments);
    if (!parsed.options) {
        std::fputs(parsed.output.c_str(), parsed.status == 0 ? stdout : stderr);
        return parsed.status;
    }
    bool relaunch = false;
    const int status = sevenfold::RunDesktop(*parsed.options, relaunch);
    if (relaunch) {
        // A fresh process, with the same arguments, after everything of this one was written and closed.
        execv("/proc/self/exe", argv);
        std::perror("sevenfold: cannot start again");
    }
    return status;
}
