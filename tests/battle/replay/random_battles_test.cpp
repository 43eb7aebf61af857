#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "battle/replay/battle_runner.h"
#include "battle/replay/random_battle.h"
#include "tests/battle/replay/battle_host.h"

namespace sevenfold {
namespace {

int BattleCount() {
    constexpr int DEFAULT_BATTLES = 300;
    const char* count = std::getenv("SEVENFOLD_RANDOM_BATTLES");
    return count != nullptr ? std::atoi(count) : DEFAULT_BATTLES;
}

// Random legal battles end, and every board at rest is full, holds no run and has a move. Set
// SEVENFOLD_RANDOM_BATTLES for more, and SEVENFOLD_WRITE_BATTLES to a folder to keep the scripts.
TEST(RandomBattlesTest, EndWithASoundBoard) {
    engine::Host host(testing::BattleHostSettings());
    const char* keep = std::getenv("SEVENFOLD_WRITE_BATTLES");
    const int count = BattleCount();
    std::set<int> modes;
    int operations = 0;
    for (int i = 0; i < count; ++i) {
        const RandomBattle battle = PlayRandomBattle(static_cast<uint64_t>(i) + 1);
        ASSERT_TRUE(battle.ended) << battle.script.name << ": " << battle.fault << "\n" << battle.script.Write();
        ASSERT_TRUE(battle.boardsSound) << battle.script.name << "\n" << battle.script.Write();
        modes.insert(battle.script.mode);
        operations += static_cast<int>(battle.script.ops.size());
        if (keep != nullptr) std::ofstream(std::filesystem::path(keep) / battle.script.name) << battle.script.Write();
    }
    std::printf("%d battles, %d operations\n", count, operations);
    EXPECT_EQ(modes.size(), 8u);
}

// Both devices print the same trace, whichever of them is local.
TEST(RandomBattlesTest, BothDevicesTraceAlike) {
    engine::Host host(testing::BattleHostSettings());
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        BattleScript script = PlayRandomBattle(seed).script;
        std::string faults[2];
        script.local = 0;
        const std::string first = TraceBattle(script, &faults[0]);
        script.local = 1;
        const std::string second = TraceBattle(script, &faults[1]);
        ASSERT_TRUE(faults[0].empty() && faults[1].empty()) << faults[0] << faults[1];
        EXPECT_EQ(first, second) << script.Write();
    }
}

}  // namespace
}  // namespace sevenfold
