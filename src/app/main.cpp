// sevenfold: the game.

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
    return sevenfold::RunDesktop(*parsed.options);
}
