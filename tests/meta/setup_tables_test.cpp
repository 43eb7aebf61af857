/*
 * Reads the constant setup tables and their lookup functions directly, with no host, save or
 * started game. Some tests fix how a lookup answers for an index outside its table; others pin
 * single rows, counts and orderings that the rules build on. Inserting or moving a row shifts the
 * indexes used here and shows up as a failed check.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "meta/setup/abilities_setup.h"
#include "meta/setup/avatars_setup.h"
#include "meta/setup/battle_tasks_setup.h"
#include "meta/setup/battles_setup.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/leaders_setup.h"
#include "meta/setup/shop_setup.h"
#include "meta/setup/stats_setup.h"
#include "meta/setup/tasks_setup.h"
#include "meta/setup/titans_setup.h"
#include "meta/setup/trophies_setup.h"
#include "meta/setup/user_levels_setup.h"

namespace sevenfold::DataSetup {
namespace {

// Ids on either side of the table get a neutral answer instead of a read outside it, so callers
// need no range check of their own.
TEST(SetupTables, AbilityLookupsAreNeutralOutsideTheTable) {
    EXPECT_EQ(GetAbilityPrompt(21), "");
    EXPECT_EQ(GetAbilityPrompt(-1), "");
    EXPECT_EQ(GetAbilityPrompt(3), "Swap any items");
    EXPECT_FALSE(IsAbilityNoTarget(22));
    EXPECT_TRUE(IsAbilityNoTarget(static_cast<int>(AbilityType::AddStars)));
}

// Goes through all modes, so a pattern added to another mode fails as well as one missing from
// TeslaCell. The grid is indexed by column first, and the sum counts the marked cells because a
// mark is 1.
TEST(SetupTables, OnlyTeslaHasAFieldPattern) {
    for (int mode = 0; mode < NUM_BATTLE_MODES; ++mode) {
        EXPECT_EQ(GetBattleModePattern(static_cast<BattleMode>(mode)).has_value(),
                  static_cast<BattleMode>(mode) == BattleMode::TeslaCell);
    }
    const FieldGrid pattern = *GetBattleModePattern(BattleMode::TeslaCell);
    int marks = 0;
    for (const auto& column : pattern) {
        for (int cell : column) marks += cell;
    }
    EXPECT_EQ(marks, 4);
    EXPECT_EQ(pattern[2][4], 1);
    EXPECT_EQ(pattern[4][2], 1);
    EXPECT_EQ(GetBattleModeColors(BattleMode::FireBall), 7);
    EXPECT_EQ(GetBattleModeColorJoin(BattleMode::BoxingPunch), 5);
    EXPECT_EQ(GetBattleModeColors(static_cast<BattleMode>(99)), 6);  // unknown modes read as classical
}

// Levels are held to 1 to 9: 0 reads as 1, and 42 reads as 9 with its skill value of 34. An index
// below the table likewise gives the first hero. Uids count from one, so H06 is index 5.
TEST(SetupTables, HeroLevelZeroReadsLikeLevelOne) {
    for (int hero = 0; hero < HEROES_COUNT; ++hero) {
        const HeroLevelPoints zero = GetHeroPoints(hero, 0);
        const HeroLevelPoints one = GetHeroPoints(hero, 1);
        EXPECT_EQ(zero.pointsAffty, one.pointsAffty);
        EXPECT_EQ(zero.pointsSkill, one.pointsSkill);
    }
    EXPECT_EQ(GetHeroPoints(6, 9).pointsSkill, 34);
    EXPECT_EQ(GetHeroPoints(6, 42).pointsSkill, 34);  // clamped to the top level
    EXPECT_EQ(GetHeroSkillType(11), static_cast<int>(AbilityType::LinkColor));
    EXPECT_EQ(GetHero(-3).uid, "H01");
    EXPECT_EQ(FindHeroIndex("H06"), 5);
    EXPECT_EQ(GadgetsSetup[static_cast<std::size_t>(FindGadgetIndex("G05"))].title, "Extra Score");
}

TEST(SetupTables, AcquireCostsScaleTheBasePrice) {
    const EconomyAmounts passes = EconomyElements[EconomyId::FightPass].CalculateAcquireCost(20);
    // Stops the test on a wrong size, because the next lines index into the result. Each entry is
    // the price in one currency: 20 passes cost 40 of the first or 60 of the second, while an
    // extra duel has just one price.
    ASSERT_EQ(passes.size(), 2U);
    EXPECT_EQ(passes[0], 40);
    EXPECT_EQ(passes[1], 60);
    const EconomyAmounts gadgets = EconomyElements[EconomyId::Gadget].CalculateAcquireCost(50);
    EXPECT_EQ(gadgets[1], 200);
    EXPECT_EQ(EconomyElements[EconomyId::ExtraDuel].CalculateAcquireCost(1).size(), 1U);
}

// Several tasks may share a uid: MT_CL appears four times, and the set folds such repeats into 30
// distinct ones. A uid therefore does not identify a single row.
TEST(SetupTables, TaskUidsFollowPrefixAndSubject) {
    int classical = 0;
    std::set<std::string> uids;
    for (const TaskSetup& task : TasksSetup) {
        uids.insert(std::string(task.uid.view()));
        if (task.uid == "MT_CL") ++classical;
    }
    EXPECT_EQ(classical, 4);
    EXPECT_EQ(uids.size(), 30U);
    EXPECT_EQ(TasksSetup[0].uid.view(), "DR");
    EXPECT_EQ(TasksSetup[55].uid.view(), "HT_H01");
    EXPECT_EQ(uids.count("HT_H10"), 0U);
    EXPECT_EQ(uids.count("GT_G07"), 0U);
}

TEST(SetupTables, AvatarPacksCoverTheGlobalIndexes) {
    EXPECT_EQ(AVATARS_COUNT, 207);
    EXPECT_EQ(AvatarPacksSetup[9].count(), 12);
    EXPECT_EQ(TrophiesSetup.back().score, 3090);
    // Starts at 1 to compare each row with the one before. Scores must rise strictly, since claims
    // go from the lowest row up and an equal pair would leave a step of zero length.
    for (std::size_t i = 1; i < TrophiesSetup.size(); ++i)
        EXPECT_LT(TrophiesSetup[i - 1].score, TrophiesSetup[i].score);
}

// Samples rows near the ends of the ladders, where a lost or extra row shows first.
// LEADERS_AWARDS[0] is the 70 crowns that first place earns.
TEST(SetupTables, ShopAndLaddersHoldTheirRows) {
    EXPECT_EQ(ShopOptionTypeName(ShopVariants[6].type), "EpicAvatars");
    EXPECT_TRUE(ShopVariants[6].subject.empty());
    EXPECT_EQ(ShopOptions[3].costAmount, 900);
    EXPECT_EQ(UserLevelsSetup[USER_MAXRANK].title, "LEGEND");
    EXPECT_EQ(TitansSetup[9].pointsSkill, 7);
    EXPECT_EQ(BATTLE_COMBINATIONS.back()[2], 7);
    EXPECT_EQ(BATTLETASKS_PREDEFINED[6][2], BattleTaskSetup::WinStreak);
    EXPECT_EQ(UserStatsAchievements[4][1], -1);
    EXPECT_EQ(LEADERS_AWARDS[0], 70);
}

}  // namespace
}  // namespace sevenfold::DataSetup
