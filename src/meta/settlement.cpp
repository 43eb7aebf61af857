/*
 * Settles a finished battle by reading the two hand scores, deriving cups and points from them,
 * and writing the results to the shared screen values and the save data. Online, titan and
 * tutorial battles each have their own path, built from the same small counters. The reward values
 * are set first and read back when they are added to the totals, so that order must hold. Quests
 * advance only after the fight, streak and day counters are up to date in the save data.
 */
#include "meta/settlement.h"

#include <algorithm>

#include "engine/core/log.h"
#include "meta/battle_scores.h"
#include "meta/battle_tasks.h"
#include "meta/gadgets.h"
#include "meta/heroes.h"
#include "meta/profile.h"
#include "meta/quests.h"
#include "meta/stat_goals.h"
#include "meta/titans.h"
#include "meta/trophy_road.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

// Added as it stands on a lost online or titan battle; it does not pass through CalcCups, so a
// running doubler leaves the loss at one cup.
constexpr int DEFEAT_CUPS = -1;

struct Outcome {
    int own = 0;
    int foe = 0;
    bool victory = false;
};

Outcome ReadOutcome() {
    const int own = PlayHandScore->GetValueAsInteger(0);
    const int foe = PlayHandScore->GetValueAsInteger(1);
    // A draw counts as a defeat: 120 to 120 gives victory = false.
    return {.own = own, .foe = foe, .victory = own > foe};
}

void CountFight(const Outcome& outcome, LocalData& data) {
    data.statTotalFights(data.statTotalFights() + 1);
    data.statMaximumScore(std::max(data.statMaximumScore(), outcome.own));
}

void CountStreak(bool victory, LocalData& data) {
    if (victory) {
        if (!LockPlayPasses) ChangeActiveHeroPasses(+1, data);
        data.statTotalWins(data.statTotalWins() + 1);
        data.playWinStreak(data.playWinStreak() + 1);
        // Compared after the streak has grown: with a streak and a record of 4, a win makes both
        // 5.
        data.statLongestStreak(std::max(data.statLongestStreak(), data.playWinStreak()));
    } else {
        data.playWinStreak(0);
    }
}

void CountDayPlayed(LocalData& data) {
    const DateTime now = LocalNow();
    // Compares calendar days, not elapsed time: battles at 23:50 and 00:10 count as two days,
    // while two on the same day count once. The stored date therefore stays at the first battle of
    // the day.
    if (date::floor<date::days>(now) != date::floor<date::days>(data.datePlayLast())) {
        data.statDaysPlayed(data.statDaysPlayed() + 1);
        data.datePlayLast(now);
    }
}

}  // namespace

int CalcCups(int score) { return CalcCupsForScore(score) * (TimeDoubleCups->countdown() ? 2 : 1); }

void OnBattleComplete(LocalData& data, ServerData& server, std::string_view opponentUserId) {
    // Adapts the backend client to the interface the settlement works with. It lives on the stack
    // and holds only a reference, so it must not be kept beyond this call.
    struct BackendScores final : IScoreSubmitter {
        explicit BackendScores(ServerData& server) : server(server) {}
        void SubmitLeaderboardScore(int score) override { server.SubmitLeaderboardScore(score); }
        void SubmitOpponentScore(std::string_view userId, int score) override {
            server.SubmitOpponentScore(userId, score);
        }
        ServerData& server;
    } scores(server);
    // The adapter is an IScoreSubmitter, so this picks the other overload and does not recurse.
    OnBattleComplete(data, scores, opponentUserId);
}

void OnBattleComplete(LocalData& data, IScoreSubmitter& server, std::string_view opponentUserId) {
    const Outcome outcome = ReadOutcome();
    PlayCupsReward->SetValue(outcome.victory ? CalcCups(outcome.own) : DEFEAT_CUPS);
    PlayPointsReward->SetValue(CalcPoints(PlaySkillApplied->valueOf()));
    PlayTotalScore->SetValue(CalcPlayScore(outcome.own, outcome.foe));
    CountFight(outcome, data);
    CountStreak(outcome.victory, data);
    CountDayPlayed(data);
    SetupUserStats(data);
    server.SubmitLeaderboardScore(PlayTotalScore->valueOf());
    // An empty id means that no stored player was represented, so only the player's own score is
    // sent.
    if (!opponentUserId.empty()) {
        server.SubmitOpponentScore(opponentUserId, CalcPlayScoreOpponent(outcome.own, outcome.foe));
    }
    AddActiveHeroPoints(PlayPointsReward->valueOf(), &data);
    AddUserTotalPoints(PlayPointsReward->valueOf(), data);
    AddUserTotalTrophies(PlayCupsReward->valueOf(), data);
    AdvanceQuestTasks(outcome.victory, data, true);
    AdvanceBattleTask(outcome.victory, data);
    ValidateGadgetsSelected();
}

void OnTitanBattleComplete(LocalData& data) {
    // The tutorial is settled wholly by its own function, so it touches no titan wins or losses,
    // quests or streak.
    if (TutorialPlayMode->valueOf() > 0) {
        OnTutorialBattleComplete(data);
        return;
    }
    const int slot = TitanLocation->valueOf();
    const Outcome outcome = ReadOutcome();
    PlayCupsReward->SetValue(outcome.victory ? CalcCups(outcome.own) : DEFEAT_CUPS);
    PlayPointsReward->SetValue(CalcPoints(PlaySkillApplied->valueOf()));
    // Titan battles send no leaderboard score, and the zero clears the total left by an earlier
    // online battle.
    PlayTotalScore->SetValue(0);
    AddActiveHeroPoints(PlayPointsReward->valueOf(), &data);
    AddUserTotalPoints(PlayPointsReward->valueOf(), data);
    AddUserTotalTrophies(PlayCupsReward->valueOf(), data);
    CountFight(outcome, data);
    if (outcome.victory) {
        TitanPlayWins->AddValue(1, slot);
    } else {
        TitanPlayLost->AddValue(1, slot);
    }
    CountStreak(outcome.victory, data);
    CountDayPlayed(data);
    SetupUserStats(data);
    AdvanceQuestTasks(outcome.victory, data, false);
    // The slot's state is updated after its win or loss has been added, and stored only after
    // that.
    TitanUpdateState(slot);
    TitanStoreState(slot, data);
    TitanNotifyMark->SetValue(0);
}

void OnTutorialBattleComplete(LocalData& data) {
    const Outcome outcome = ReadOutcome();
    // Leaving tutorial mode here makes the next titan battle take the ordinary path.
    TutorialPlayMode->SetValue(0);
    TitanPlayIndex->SetValue(0, 0);
    PlayTotalScore->SetValue(0);
    // Set to 1 rather than incremented, so settling the tutorial again does not inflate the
    // statistics.
    data.statTotalFights(1);
    data.statDaysPlayed(1);
    data.datePlayLast(LocalNow());
    if (outcome.victory) data.statTotalWins(1);
    // Fixed rewards replace the score formulas: one point either way, and one cup for a win or
    // none for a defeat.
    PlayCupsReward->SetValue(outcome.victory ? 1 : 0);
    PlayPointsReward->SetValue(1);
    AddActiveHeroPoints(1, &data);
    AddUserTotalPoints(1, data);
    AddUserTotalTrophies(PlayCupsReward->valueOf(), data);
    SetupUserStats(data);
    engine::LogInfo("TutorialBattleComplete {} score [{}:{}]", outcome.victory ? "Victory" : "Defeat", outcome.own,
                    outcome.foe);
}

void AddUserTotalPoints(int delta, LocalData& data) {
    // A negative delta counts as 0, so points never fall here. The level ratio is then computed
    // from the new total.
    TotalPoints->Add(std::max(delta, 0));
    UserLUP_Ratio->SetValue(GetUserLevelUpRatio(TotalUserLevel->valueOf(), TotalPoints->valueOf()));
    data.userTotalPoints(TotalPoints->valueOf());
}

void AddUserTotalTrophies(int delta, LocalData& data) {
    // A defeat at 0 cups gives max(0 - 1, 0) = 0. The total is read again for saving, after
    // ValidateTrophies has run.
    TotalTrophies->SetValue(std::max(TotalTrophies->valueOf() + delta, 0));
    ValidateTrophies();
    data.userTotalTrophies(TotalTrophies->valueOf());
}

}  // namespace sevenfold::DataSetup
