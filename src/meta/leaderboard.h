#pragma once

#include <climits>
#include <string>
#include <vector>

#include "data/save/local_data.h"
#include "data/values/date_time.h"

namespace sevenfold::DataSetup {

/// One row of a leaderboard page as the backend sends it: place counted from 0, name, score and avatar address.
struct LeaderEntry {
    int Position = 0;
    std::string DisplayName;
    int StatValue = 0;
    std::string AvatarUrl;
};

/// One cached page: its rows in the backend's order, the player's own row (negative when absent) and the game
/// time in whole seconds when it arrived.
struct LeadersData {
    std::vector<LeaderEntry> members;
    int position = -1;
    int timeStamp = INT_MIN;
    bool received = false;
};

/// The result of the last ended board, as the backend reports it at login and on request.
struct LastBoardResult {
    int LastBoardRank = 0;
    DateTime LastBoardDate = DATE_TIME_MIN;
    int LastBoardVersion = 0;
};

inline LeadersData leadersNear;
inline LeadersData leadersTop;
/// Which page the lists show: 0 near, 1 top, -1 none yet.
inline int lastLeaders = -1;

void InitializeLeaders();
/// Whether the page arrived less than 30 seconds ago.
bool IsLeadersActual(bool isTopMembers);
/// A page from the backend; `utcNow` is the backend-corrected clock.
void SetLeaderboardData(bool isTopMembers, const std::vector<LeaderEntry>* entries, int ownPosition, DateTime dateReset,
                        int version, DateTime utcNow);
void RefreshLeaderboard(bool isTopMembers, bool isForce);
void RefreshLboardPosition();
/// Takes the result of the last ended board (crediting an older one still pending first) and shows it.
void UpdateBoardFinal(const LastBoardResult& userInfo, LocalData& data, DateTime utcNow);
/// Credits the crowns of the stored result once.
void ApplyActualBoardResult(LocalData& data);
void SetupBoardResult(LocalData& data);
/// Spends 50 crowns on the crown chest.
void OnClaimCrownChestPrize(LocalData& data);

}  // namespace sevenfold::DataSetup
