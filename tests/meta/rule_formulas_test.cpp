/*
 * Checks the scoring, level, goal, calendar and text rules as plain functions, mostly by passing
 * arguments and comparing the returned number. No save or started meta-game is involved; only the
 * battle task test builds a host, with a fixed seed for its draws. Ratios are in thousandths.
 * Expected numbers are written out rather than computed, so a changed setup table shows up here
 * too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "engine/core/host.h"
#include "meta/battle_scores.h"
#include "meta/crowns.h"
#include "meta/daily_battles.h"
#include "meta/gadget_lists.h"
#include "meta/hero_levels.h"
#include "meta/play_days.h"
#include "meta/progress_ratio.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/stats_setup.h"
#include "meta/stat_goals.h"
#include "meta/titan_state.h"

namespace sevenfold::DataSetup {
namespace {

using namespace std::chrono_literals;

// Both edges of the bands are listed, since an off-by-one shows only there: 200 still gives 1 cup
// and 201 gives 2. Points grow faster than the count they are given, from 1 at 0 to 15 at 4.
TEST(RuleFormulas, CupsAndPointsFollowTheirBands) {
    for (auto [score, cups] : {std::pair{1, 1},
                               {200, 1},
                               {201, 2},
                               {600, 2},
                               {601, 3},
                               {1400, 3},
                               {1401, 4},
                               {3000, 4},
                               {3001, 5},
                               {6200, 5}}) {
        EXPECT_EQ(CalcCupsForScore(score), cups) << score;
    }
    EXPECT_EQ(CalcPoints(0), 1);
    EXPECT_EQ(CalcPoints(4), 15);
}

// CalcScore takes the higher hand score first; S1 goes to the winner and S2 to the loser. Even an
// equal 25:25 yields different parts, 61 and 46, so someone has to be the loser. CalcPlayScore
// picks the local player's part and CalcPlayScoreOpponent the other one.
TEST(RuleFormulas, LeaderboardScores) {
    struct Case {
        int high, low, s1, s2;
    };
    for (const Case c :
         {Case{30, 20, 67, 33}, {40, 0, 80, 0}, {25, 25, 61, 46}, {100, 50, 213, 76}, {12, 3, 25, 4}, {0, 0, 0, 0}}) {
        const BattleScores scores = CalcScore(c.high, c.low);
        EXPECT_EQ(scores.S1, c.s1) << c.high << ":" << c.low;
        EXPECT_EQ(scores.S2, c.s2) << c.high << ":" << c.low;
    }
    EXPECT_EQ(CalcPlayScore(250, 100), 522);
    EXPECT_EQ(CalcPlayScoreOpponent(250, 100), 144);
    // A tie is the local player's defeat.
    EXPECT_EQ(CalcPlayScore(25, 25), 46);
    EXPECT_EQ(CalcPlayScoreOpponent(25, 25), 61);
}

// Ratios are cut to whole thousandths and held between 0 and 1000. Level steps count from the
// points where the level began: 25 points complete hero level 1 but are 0 progress at level 2. At
// the top levels, 9 for heroes and 8 for users, the ratio is 0 whatever the points.
TEST(RuleFormulas, RatiosAndHeroSteps) {
    EXPECT_EQ(CalculateProgressRatio(1, 3), 333);
    EXPECT_EQ(CalculateProgressRatio(5, 3), 1000);
    EXPECT_EQ(CalculateProgressRatio(-1, 3), 0);
    EXPECT_EQ(GetHeroLevelUpRatio(1, 25), 1000);
    EXPECT_EQ(GetHeroLevelUpRatio(2, 25), 0);
    EXPECT_EQ(GetHeroLevelUpRatio(9, 5000), 0);
    EXPECT_EQ(GetUserLevelUpRatio(1, 10), 500);
    EXPECT_EQ(GetUserLevelUpRatio(7, 200000), 1000);
    EXPECT_EQ(GetUserLevelUpRatio(8, 200000), 0);
    const HeroSetup& hitton = HeroesSetup[0];
    // Affinity takes its steps over levels 1 to 5 and the skill over 5 to 9, so the two never rise
    // in the same upgrade.
    EXPECT_EQ(GetHeroStepState(1, hitton.pointsAffty), 1);
    EXPECT_EQ(GetHeroStepState(5, hitton.pointsAffty), 5);
    EXPECT_EQ(GetHeroStepState(9, hitton.pointsAffty), 5);
    EXPECT_EQ(GetHeroStepState(5, hitton.pointsSkill), 1);
    EXPECT_EQ(GetHeroStepState(9, hitton.pointsSkill), 5);
}

TEST(RuleFormulas, StatisticGoals) {
    // Feeds each goal back as the last claimed value, which yields the ladder a player would climb
    // who claims exactly on every goal.
    auto goals = [](std::span<const int> steps, int count) {
        std::vector<int> sequence;
        int last = 0;
        for (int i = 0; i < count; ++i) sequence.push_back(last = GetUserStatsNext(last, steps));
        return sequence;
    };
    EXPECT_EQ(goals(STATS_TOTAL_FIGHTS, 8), (std::vector{10, 15, 25, 50, 75, 100, 125, 150}));
    EXPECT_EQ(goals(STATS_TOTAL_WINS, 7), (std::vector{5, 10, 15, 25, 50, 75, 100}));
    EXPECT_EQ(goals(STATS_DAYS_PLAYED, 11), (std::vector{2, 4, 7, 10, 15, 20, 25, 30, 40, 50, 60}));
    // A claim between two goals goes on to the next rung of the ladder, 12 to 15. For ranks the
    // ladder runs down: 37 leads to 36, and 0, with nothing claimed yet, leads to 1000. A rank
    // earns its prize at or below the goal, a count at or above it.
    EXPECT_EQ(GetUserStatsNext(12, STATS_TOTAL_FIGHTS), 15);
    EXPECT_EQ(GetUserStatsNext(37, STATS_HIGHEST_RANK), 36);
    EXPECT_EQ(GetUserStatsNext(0, STATS_HIGHEST_RANK), 1000);
    EXPECT_EQ(GetUserStatsNext(4, STATS_LONGEST_STREAK), 5);
    EXPECT_TRUE(IsUserStatPrize(37, 1000, STATS_HIGHEST_RANK));
    EXPECT_TRUE(IsUserStatPrize(36, 36, STATS_HIGHEST_RANK));
    EXPECT_FALSE(IsUserStatPrize(37, 36, STATS_HIGHEST_RANK));
    EXPECT_TRUE(IsUserStatPrize(12, 10, STATS_TOTAL_FIGHTS));
    EXPECT_FALSE(IsUserStatPrize(0, 10, STATS_TOTAL_FIGHTS));
}

// Ranks below 1 are treated as first place, and everything past 500 still earns 1 crown.
TEST(RuleFormulas, CrownsTitansAndModesOfTheDay) {
    for (auto [rank, crowns] : {std::pair{-3, 70},
                                {1, 70},
                                {2, 60},
                                {3, 50},
                                {7, 25},
                                {10, 25},
                                {11, 10},
                                {100, 5},
                                {500, 2},
                                {501, 1},
                                {99999, 1}}) {
        EXPECT_EQ(CalculateBoardCrownsAward(rank), crowns) << rank;
    }
    // The arguments are duels won and duels lost. Three wins give 4, even at 3:3; three losses
    // give 3, except that 2:3 gives 2, the offer of an extra duel. Losing that one makes it 2:4,
    // which is 3 again.
    EXPECT_EQ(TitanStateFor(3, 0), 4);
    EXPECT_EQ(TitanStateFor(3, 2), 4);
    EXPECT_EQ(TitanStateFor(0, 3), 3);
    EXPECT_EQ(TitanStateFor(1, 3), 3);
    EXPECT_EQ(TitanStateFor(2, 3), 2);
    EXPECT_EQ(TitanStateFor(2, 4), 3);
    EXPECT_EQ(TitanStateFor(3, 3), 4);
    EXPECT_EQ(TitanStateFor(2, 2), 1);
    EXPECT_EQ(GenerateActiveBattles(58), (std::array{0, 1, 2}));
    EXPECT_EQ(GenerateActiveBattles(1), (std::array{3, 4, 5}));
}

// With no prizes claimed, all three slots draw the same easy task: type 0, goal 2. With 11 claimed
// the goals vary, and 400 draws are plenty to meet each of the fight goals 2, 3 and 4 and to
// expose one outside them.
TEST(RuleFormulas, BattleTaskGoalsGrowWithClaimedPrizes) {
    engine::Host host(
        {.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")), .seed = 7});
    for (int slot = 0; slot < 3; ++slot) {
        const BattleTaskDraw task = GenerateBattleTask(0, slot);
        EXPECT_EQ(task.type, 0);
        EXPECT_EQ(task.goal, 2);
    }
    std::set<int> fightGoals;
    for (int i = 0; i < 400; ++i) {
        const BattleTaskDraw task = GenerateBattleTask(11, i % 3);
        if (task.type == 0) fightGoals.insert(task.goal);
    }
    EXPECT_EQ(fightGoals, (std::set{2, 3, 4}));
}

TEST(RuleFormulas, DaysInARowCountCalendarDaysOnly) {
    using date::local_days;
    const local_days monday = local_days{date::year{2026} / 3 / 23};
    std::set<std::string> values;
    // The set carries the played days from call to call. A second call on the same day keeps the
    // count at 1, Tuesday makes it 2, and the missed Wednesday sets Thursday back to 1.
    EXPECT_EQ(AdvanceConsestiveDays(values, 5, monday), 1);
    EXPECT_EQ(AdvanceConsestiveDays(values, 5, monday), 1);
    EXPECT_EQ(AdvanceConsestiveDays(values, 5, monday + date::days{1}), 2);
    EXPECT_EQ(AdvanceConsestiveDays(values, 5, monday + date::days{3}), 1);
    EXPECT_EQ(FormatPlayDay(monday), "3/23/2026");
    // Parsing rejects a foreign layout as well as a date that does not exist, such as 30 February.
    EXPECT_FALSE(ParsePlayDay("23.03.2026"));
    EXPECT_FALSE(ParsePlayDay("2/30/2026"));
    // A text from another culture is left out of the run and does not end the count.
    values = {"3/23/2026", "3/24/2026", "24.03.2026"};
    EXPECT_EQ(CountConsecutiveDays(values), 2);
}

// Uids are the index plus one in two digits, so 2 becomes G03. An empty slot, -1, is skipped, and
// the second argument limits the list to that many gadgets. When reading, an unknown uid keeps its
// place as -1, so later entries do not shift.
TEST(RuleFormulas, GadgetListTexts) {
    EXPECT_EQ(SerializeGadgets(std::array{0, 2}, 2), "G01,G03");
    EXPECT_EQ(SerializeGadgets(std::array{-1, 2}, 2), "G03");
    EXPECT_EQ(SerializeGadgets(std::array{4, 5, 6}, 1), "G05");
    EXPECT_FALSE(DeserializeGadgets(""));
    EXPECT_EQ(*DeserializeGadgets("G01,X99"), (std::vector{0, -1}));
}

}  // namespace
}  // namespace sevenfold::DataSetup
