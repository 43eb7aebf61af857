/*
 * Caches two leaderboard pages and shows one of them in parallel observable lists, and turns the
 * result of an ended board into crowns. SetLeaderboardData stores an arriving page, redraws the
 * lists when that page is the chosen one and then works out the player's own place from the newer
 * page. UpdateBoardFinal first credits a result still pending, then overwrites the stored result
 * and publishes it through SetupBoardResult. The crown total lives in the save and in CrownsScore,
 * and the functions that change it update both.
 */
#include "meta/leaderboard.h"

#include <algorithm>
#include <cmath>

#include "data/server/server_data.h"
#include "engine/core/host.h"
#include "meta/crowns.h"
#include "meta/meta_random.h"
#include "meta/profile.h"
#include "meta/progress_ratio.h"
#include "meta/setup/economy_setup.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int NO_PLACE = INT_MAX;
constexpr int STATUS_LOADING = 0;
constexpr int STATUS_READY = 1;
// In the first hours of a UTC day the last board's result may not be published yet: ask again a little later.
constexpr int EARLY_HOURS = 2;
constexpr int RETRY_MINUTES_MIN = 10;
constexpr int RETRY_MINUTES_MAX = 19;

int GameSeconds() { return static_cast<int>(std::floor(engine::Host::current().clock().time())); }

LeadersData& Page(bool isTop) { return isTop ? leadersTop : leadersNear; }

// Scores are shown and compared as the game's integers; no battle gives more.
int Score(const services::LeaderboardEntry& entry) {
    // Clamped in 64 bits before the cast: 5000000000 becomes 2147483647 and -5 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(entry.stat_value, 0, INT_MAX));
}

void RefreshCrownsRatio() { CrownsRatio->SetValue(CalculateProgressRatio(CrownsScore->valueOf(), CROWNCHEST_GOAL)); }

}  // namespace

void InitializeLeaders() {
    leadersNear = {};
    leadersTop = {};
    lastLeaders = -1;
    LeadersOwnScore->SetValue(-1);
    LeadersOwnPlace->SetValue(NO_PLACE);
}

bool IsLeadersActual(bool isTopMembers) {
    const LeadersData& page = Page(isTopMembers);
    // The received test comes first: the default time stamp is INT_MIN, and subtracting it would
    // overflow.
    return page.received && GameSeconds() - page.timeStamp < TIME_REFRESH;
}

void SetLeaderboardData(bool isTopMembers, const std::vector<services::LeaderboardEntry>& entries, int ownPosition,
                        DateTime dateReset, int /*version*/) {
    const DateTime utcNow = ServerData::UtcNow();
    LeadersData& page = Page(isTopMembers);
    page.members = entries;
    // Keeps the index usable for members: with 20 rows, 19 stays and 20 becomes -1; a negative one
    // passes through as absent.
    page.position = ownPosition < static_cast<int>(entries.size()) ? ownPosition : -1;
    page.timeStamp = GameSeconds();
    page.received = true;
    // Forced, because the lists may already show an older copy of the same page.
    if ((LeadersType->valueOf() == 1) == isTopMembers) RefreshLeaderboard(isTopMembers, true);
    RefreshLboardPosition();
    if (!TimeNewLeaders->countdown() && date::floor<date::days>(dateReset) != date::floor<date::days>(utcNow)) {
        TimeNewLeaders->StartNoonUTC(utcNow);
    }
}

void RefreshLeaderboard(bool isTopMembers, bool isForce) {
    const int kind = isTopMembers ? 1 : 0;
    if (kind == lastLeaders && !isForce) {
        LeadersStatus->SetNotEqualValue(STATUS_READY);
        return;
    }
    LeadersStatus->SetNotEqualValue(STATUS_LOADING);
    for (DataList* list : {LeadersPlaces.get(), LeadersNames.get(), LeadersAvatars.get(), LeadersScores.get()}) {
        list->Clear();
    }
    const LeadersData& page = Page(isTopMembers);
    // A page not yet received keeps showing that it loads; one that came back empty is a board without rows, not a
    // board that loads for ever.
    if (!page.received) return;
    for (const services::LeaderboardEntry& entry : page.members) {
        if (entry.stat_value <= 0) continue;
        // Places come from the entry, not from the loop, so a skipped row does not shift those
        // after it.
        LeadersPlaces->Append(MakeNumber(entry.position + 1));
        LeadersNames->Append(MakeText(entry.display_name));
        LeadersAvatars->Append(
            MakeText(entry.avatar_url.empty() ? AVATAR_DEFAULT : std::string_view(entry.avatar_url)));
        LeadersScores->Append(MakeNumber(Score(entry)));
    }
    LeadersFocusIdx->SetValue(page.position);
    lastLeaders = kind;
    LeadersStatus->SetValue(STATUS_READY);
}

void RefreshLboardPosition() {
    const LeadersData* newest = nullptr;
    for (const LeadersData* page : {&leadersNear, &leadersTop}) {
        if (!page->received || page->position < 0) continue;
        // Both pages can hold the player's row; the later arrival wins, and on a tie the near page
        // stays.
        if (newest == nullptr || page->timeStamp > newest->timeStamp) newest = page;
    }
    int place = NO_PLACE;
    int score = 0;
    if (newest != nullptr) {
        const services::LeaderboardEntry& own = newest->members[static_cast<std::size_t>(newest->position)];
        score = Score(own);
        place = score > 0 ? own.position + 1 : NO_PLACE;
    }
    LeadersOwnPlace->SetNotEqualValue(place);
    LeadersOwnScore->SetNotEqualValue(score);
}

void UpdateBoardFinal(const ServerUserInfo& userInfo, LocalData& data) {
    const DateTime utcNow = ServerData::UtcNow();
    if (data.boardResultVersion() < userInfo.LastBoardVersion) {
        // Must run before the lines below replace the rank, since the pending crowns are computed
        // from the old one.
        ApplyActualBoardResult(data);
        data.boardResultVersion(userInfo.LastBoardVersion);
        data.boardResultDate(userInfo.LastBoardDate);
        data.boardResultRank(userInfo.LastBoardRank);
        data.boardResultClaim(1);
    }
    SetupBoardResult(data);
    const auto utcDay = date::floor<date::days>(utcNow);
    const auto hour = std::chrono::duration_cast<std::chrono::hours>(utcNow - utcDay).count();
    if (hour < EARLY_HOURS && date::floor<date::days>(userInfo.LastBoardDate) != utcDay) {
        // The upper bound is exclusive, hence the 1 added: the wait is 10 to 19 whole minutes, 600
        // to 1140 seconds.
        TimeBoardPrize->Start(RandomRange(RETRY_MINUTES_MIN, RETRY_MINUTES_MAX + 1) * 60);
    }
}

void ApplyActualBoardResult(LocalData& data) {
    // Clearing the claim further down makes a second call stop here, so a result pays once.
    if (data.boardResultVersion() <= 0 || data.boardResultClaim() <= 0) return;
    data.boardTotalCrowns(std::max(data.boardTotalCrowns(), 0) + CalculateBoardCrownsAward(data.boardResultRank()));
    data.boardResultClaim(0);
    CrownsScore->SetValue(data.boardTotalCrowns());
    RefreshCrownsRatio();
    BoardClaimState->SetValue(0);
}

void SetupBoardResult(LocalData& data) {
    CrownsScore->SetValue(std::max(data.boardTotalCrowns(), 0));
    RefreshCrownsRatio();
    BoardLastDate->SetValue(data.boardResultDate());
    const int rank = data.boardResultRank();
    BoardLastRank->SetValue(rank);
    BoardLastCrowns->SetValue(CalculateBoardCrownsAward(rank));
    BoardClaimState->SetValue(data.boardResultClaim());
    // A lower rank is better and 0 or less means none: with 12 saved, 7 replaces it and 15 does
    // not.
    if (rank > 0 && (data.statHighestRank() <= 0 || rank < data.statHighestRank())) {
        data.statHighestRank(rank);
        SetupUserStats(data);
    }
}

void OnClaimCrownChestPrize(LocalData& data) {
    // Crowns above the goal carry over to the next chest.
    CrownsScore->SetValue(std::max(CrownsScore->valueOf() - CROWNCHEST_GOAL, 0));
    data.boardTotalCrowns(CrownsScore->valueOf());
    RefreshCrownsRatio();
}

}  // namespace sevenfold::DataSetup
