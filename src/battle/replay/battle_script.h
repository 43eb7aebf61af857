#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/session/play_operate.h"

namespace sevenfold {

/// A battle written down: mode, the generator's seed, which side is local, the two sides and the operations of
/// the side to move, one after the other. With these a battle is fully decided; replay tests, the lock-step checks
/// and bug reports use this form.
struct BattleScript {
    struct Side {
        std::string hero;
        int level = 1;
        std::string gadgets[2];
    };

    std::string name;
    int mode = 0;
    uint32_t seed = 0;
    int local = 0;
    Side first;
    Side second;
    std::vector<PlayOperate::Wire> ops;
    /// The line of each operation in its file, when it was read from one.
    std::vector<int> opLines;

    /// The script's text, one statement a line.
    std::string Write() const;
};

/// Where a script cannot be read.
struct ScriptFault {
    int line = 0;
    std::string fault;
};

std::variant<BattleScript, ScriptFault> ParseBattleScript(std::string_view name, std::string_view text);

}  // namespace sevenfold
