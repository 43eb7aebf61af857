/*
 * Loads the player's saved balances, level and statistics into observable values and pays for
 * levels and statistics. SetupUserProfile sets level and points before it calls
 * UpdateUserLevelUpData, which reads both. SetupUserStats marks which prizes wait, and
 * OnClaimUserStatsPrize pays by these marks alone, so the marks must be up to date before a claim.
 */
#include "meta/profile.h"

#include <algorithm>

#include "meta/economy.h"
#include "meta/rewards.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/stats_setup.h"
#include "meta/setup/user_levels_setup.h"
#include "meta/stat_goals.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {
constexpr int TOP_USER_LEVEL = USER_MAXRANK;
}

void InitializeProfile() {
    // Titles are appended, so a second call would list them twice.
    for (const UserLevelSetup& level : UserLevelsSetup) UserRankTitles->Append(MakeText(level.title));
}

void SetupUserProfile(LocalData& data) {
    TotalCoins->SetValue(std::max(data.userTotalCoins(), 0));
    TotalGems->SetValue(std::max(data.userTotalGems(), 0));
    TotalPoints->SetValue(std::max(data.userTotalPoints(), 0));
    TotalUserLevel->SetValue(std::clamp(data.userTotalLevel(), 1, TOP_USER_LEVEL));
    // Tutorial mode is on as long as no points are saved.
    TutorialPlayMode->SetValue(TotalPoints->valueOf() <= 0 ? 1 : 0);
    BetEarned->SetValue(std::max(data.betEarnedCoins(), 0), CurrencyID::Coins);
    BetEarned->SetValue(std::max(data.betEarnedGems(), 0), CurrencyID::Gems);
    UserNickName->SetValue(data.userNickName());
    KeyboardInput->SetValue(data.userNickName());
    UpdateUserLevelUpData();
}

void UpdateUserLevelUpData() {
    // Clamped because the level indexes the table.
    const int level = std::clamp(TotalUserLevel->valueOf(), 0, TOP_USER_LEVEL);
    UserLUP_Points->SetValue(UserLevelsSetup[static_cast<std::size_t>(level)].points);
    UserLUP_Ratio->SetValue(GetUserLevelUpRatio(level, TotalPoints->valueOf()));
}

void SetUserLevelUp(LocalData& data) {
    const int level = TotalUserLevel->valueOf();
    if (level < 1 || level >= TOP_USER_LEVEL) return;
    // The row of the level being left: a step from 4 to 5 pays row 4.
    const UserLevelSetup& row = UserLevelsSetup[static_cast<std::size_t>(level)];
    SetElements(*UserLUP_Rewards, {MakeNumber(row.rewardCoins), MakeNumber(row.rewardGems)});
    TotalUserLevel->SetValue(level + 1);
    UpdateUserLevelUpData();
    data.userTotalLevel(level + 1);
    AddCurrency(CurrencyID::Coins, row.rewardCoins, data);
    AddCurrency(CurrencyID::Gems, row.rewardGems, data);
}

void SetupUserStats(LocalData& data) {
    for (int stat = 0; stat < USER_STATS_COUNT; ++stat) {
        const auto steps = UserStatsAchievements[static_cast<std::size_t>(stat)];
        const int score = data.GetStatScore(stat);
        const int goal = GetUserStatsNext(data.GetStatClaim(stat), steps);
        UserStatsValue->SetValue(score, stat);
        UserStatsPrize->SetValue(IsUserStatPrize(score, goal, steps) ? 1 : 0, stat);
    }
}

ModeId OnClaimUserStatsPrize(LocalData& data) {
    int claimed = 0;
    for (int stat = 0; stat < USER_STATS_COUNT; ++stat) {
        if (UserStatsPrize->GetValueAsInteger(stat) <= 0) continue;
        UserStatsPrize->SetValue(0, stat);
        // The whole score is stored as the claim mark, and SetupUserStats later derives the next
        // goal from it.
        data.SetStatClaim(stat, data.GetStatScore(stat));
        ++claimed;
    }
    if (claimed == 0) return ModeId::MAX_VALUE;
    // One payment for all: with a base of 10 and a step of 2, three prizes give 10 + 2 * 2 = 14.
    SetClaimCoins(STATREWARD_BASE + STATREWARD_STEP * (claimed - 1), data, false);
    return ModeId::ClaimItem;
}

}  // namespace sevenfold::DataSetup
