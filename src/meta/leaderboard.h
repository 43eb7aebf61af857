#pragma once

#include <climits>
#include <vector>

#include "data/save/local_data.h"
#include "data/server/server_user_info.h"
#include "data/values/date_time.h"
#include "services/backend/backend_types.h"

namespace sevenfold::DataSetup {

/// One cached page: its rows in the backend's order, the player's own row (negative when absent) and the game
/// time in whole seconds when it arrived.
struct LeadersData {
    std::vector<services::LeaderboardEntry> members;
    int position = -1;
    int timeStamp = INT_MIN;
    bool received = false;
};

inline LeadersData leadersNear;
inline LeadersData leadersTop;
/// Which page the lists show: 0 near, 1 top, -1 none yet.
inline int lastLeaders = -1;

void InitializeLeaders();
/// Whether the page arrived less than 30 seconds ago.
bool IsLeadersActual(bool isTopMembers);
/// A page from the backend, its rows in the backend's order with places counted from 0.
void SetLeaderboardData(bool isTopMembers, const std::vector<services::LeaderboardEntry>& entries, int ownPosition,
                        DateTime dateReset, int version);
void RefreshLeaderboard(bool isTopMembers, bool isForce);
void RefreshLboardPosition();
/// Takes the result of the last ended board (crediting an older one still pending first) and shows it.
void UpdateBoardFinal(const ServerUserInfo& userInfo, LocalData& data);
/// Credits the crowns of the stored result once.
void ApplyActualBoardResult(LocalData& data);
void SetupBoardResult(LocalData& data);
/// Spends 50 crowns on the crown chest.
void OnClaimCrownChestPrize(LocalData& data);

}  // namespace sevenfold::DataSetup
