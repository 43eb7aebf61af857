/*
 * Replays recorded battle scripts and compares their traces with the stored ones, once with each
 * side as the local device. It also counts the modes and abilities the scripts cover, and checks
 * that the parser reports a fault with its line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "battle/replay/battle_runner.h"
#include "battle/replay/battle_script.h"
#include "tests/battle/replay/battle_host.h"

namespace sevenfold {
namespace {

// Reads in binary so that line ends stay as stored. A file that cannot be opened gives an empty
// string, which then differs from any trace that has text.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every script of tests/replays gives its recorded trace, with either side local.
TEST(ReplaysTest, GiveTheirTracesOnBothDevices) {
    engine::Host host(testing::BattleHostSettings());
    int scripts = 0;
    std::set<int> modes;
    std::set<int> abilities;
    // The path is relative, so the test must run from the folder that holds tests.
    for (const auto& entry : std::filesystem::directory_iterator("tests/replays")) {
        if (entry.path().extension() != ".battle") continue;
        ++scripts;
        const std::string name = entry.path().filename().string();
        auto parsed = ParseBattleScript(name, Read(entry.path()));
        ASSERT_TRUE(std::holds_alternative<BattleScript>(parsed)) << name;
        BattleScript script = std::get<BattleScript>(parsed);
        modes.insert(script.mode);
        // An activation followed at once by an application: the scripts apply only where the ability acts.
        for (size_t i = 0; i + 1 < script.ops.size(); ++i) {
            // Field 0 is the action, 2 for activating and 3 for applying; field 5 is the ability,
            // negative for a cancel.
            if (script.ops[i][0] == 2 && script.ops[i][5] >= 0 && script.ops[i + 1][0] == 3) {
                abilities.insert(script.ops[i][5]);
            }
        }
        // The trace lies beside its script under the same name.
        const std::string expected = Read(std::filesystem::path(entry.path()).replace_extension(".trace"));
        for (int local : {0, 1}) {
            script.local = local;
            std::string fault;
            EXPECT_EQ(TraceBattle(script, &fault), expected) << name << " with local " << local << ": " << fault;
        }
    }
    EXPECT_GE(scripts, 8);
    EXPECT_EQ(modes.size(), 8u);
    // Every ability but the titans' own two, which no online battle can use.
    EXPECT_EQ(abilities.size(), 21u);
}

TEST(ReplaysTest, ScriptFaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
    };
    for (const Case& c : {Case{"mode 9\n", 1}, Case{"mode 1\nseed x\n", 2}, Case{"# note\n\nlocal 2\n", 3},
                          Case{"first H13 1 G01 G02\n", 1}, Case{"first H01 1 G01 G10\n", 1}, Case{"op 0 1 2 3\n", 1},
                          Case{"mode 1\nseed 1\nlocal 0\nfirst H01 1 G01 G02\n", 4}, Case{"fly 1\n", 1}}) {
        const auto parsed = ParseBattleScript("bad", c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptFault>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptFault>(parsed).line, c.line) << c.text;
    }
    const auto good = ParseBattleScript("good",
                                        "mode 3\nseed 5\nlocal 1\nfirst H01 1 G01 G02\nsecond H05 3 G03 G04\n"
                                        "op 3 - - - - 0\n");
    ASSERT_TRUE(std::holds_alternative<BattleScript>(good));
    // A dash stands for a value not given and is read as the lowest integer.
    EXPECT_EQ(std::get<BattleScript>(good).ops[0][1], std::numeric_limits<int32_t>::min());
}

}  // namespace
}  // namespace sevenfold
