#pragma once

#include <string>
#include <string_view>

#include "data/save/local_data.h"
#include "data/server/server_data.h"

namespace sevenfold::DataSetup {

/// Where a settled online battle sends its leaderboard scores: the backend client, or a test's recorder.
class IScoreSubmitter {
public:
    virtual void SubmitLeaderboardScore(int score) = 0;
    /// The score of the stored player that a bot stood in for.
    virtual void SubmitOpponentScore(std::string_view userId, int score) = 0;

protected:
    ~IScoreSubmitter() = default;
};

/// Cups for a winning score, doubled while the cups doubler runs.
int CalcCups(int score);

/// Settles an online battle: rewards, statistics, leaderboard scores, quests, daily tasks and the gadget slots.
/// `opponentUserId` names the stored player a bot stood in for, empty otherwise.
void OnBattleComplete(LocalData& data, ServerData& server, std::string_view opponentUserId);
/// The same with the scores sent wherever `scores` sends them.
void OnBattleComplete(LocalData& data, IScoreSubmitter& scores, std::string_view opponentUserId);
/// Settles a titan battle, or the tutorial while the player has no points yet.
void OnTitanBattleComplete(LocalData& data);
/// Settles the tutorial. The caller reseeds the battle's shared generator afterwards, so that the next battle
/// does not continue the tutorial's fixed sequence.
void OnTutorialBattleComplete(LocalData& data);

void AddUserTotalPoints(int delta, LocalData& data);
/// Cups never go below zero.
void AddUserTotalTrophies(int delta, LocalData& data);

}  // namespace sevenfold::DataSetup
