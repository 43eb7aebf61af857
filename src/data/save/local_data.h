#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/pj_node.h"
#include "data/save/data_file.h"
#include "data/save/local_data_links.h"
#include "data/values/date_time.h"

namespace sevenfold {

/// The save store: the progress document ("setup.mvt": currencies, heroes, gadgets, quests, timers, statistics)
/// and the settings document ("prefs.mvt": switches, selections, the shop's state), read and changed only through
/// the typed accessors below.
///
/// Every change marks its document; `Validate`, once a frame and when the game pauses or quits, writes what was
/// marked, each file replaced whole, and hands the progress text to the backend client. A write that fails keeps
/// its mark and is tried again at the next call, so nothing is lost. A reader of a missing key gets the default
/// and adds the key, unmarked. A progress file that is there but damaged is left on disk until the backend client
/// is ready, since the stored copy may replace it.
class LocalData {
public:
    enum class Status : int32_t { Pending = 0, Loaded = 1, Created = 2, Corrupted = 3, Restored = 4 };

    static constexpr std::string_view FILENAME_SETUP = "setup.mvt";
    static constexpr std::string_view FILENAME_PREFS = "prefs.mvt";
    static constexpr std::string_view DATA_VERSION = "1.0";
    static constexpr int32_t DATA_REVISION = 1;
    static constexpr bool OBFUSCATE = true;
    /// The statistics by index: total fights, total wins, days played, longest streak, highest rank, maximum score.
    static constexpr std::array<std::string_view, 6> STAT_KEY = {"TF", "TW", "DP", "LS", "HR", "MS"};

    explicit LocalData(LocalDataLinks links);

    /// The backend client, which is made after the store.
    void backend(IUserDataBackend* value) { m_links.backend = value; }

    void LoadPrefs();
    void LoadSetup();
    bool IsLoaded() const { return m_status == Status::Loaded; }
    Status status() const { return m_status; }
    /// Takes the backend's copy of the progress document when it is not empty and its revision is above 0.
    void RestoreSetup(std::string_view strdata);
    void Validate();
    void MarkModifiedSetup() { m_modified |= MODIFIED_SETUP; }
    static bool VerifyData(const DataFile::RawDataBlock& dataBlock);
    void ApplyPrefs();

    // The progress document.

    std::string userNickName();
    void userNickName(std::string_view value);
    int32_t userAvatarIndex();
    void userAvatarIndex(int32_t value);
    /// When the progress document was made, in UTC.
    DateTime dateCreated();
    int32_t userTotalCoins();
    void userTotalCoins(int32_t value);
    int32_t userTotalGems();
    void userTotalGems(int32_t value);
    int32_t userTotalPoints();
    void userTotalPoints(int32_t value);
    int32_t userTotalLevel();
    void userTotalLevel(int32_t value);
    int32_t userTotalTrophies();
    void userTotalTrophies(int32_t value);
    int32_t trophyClaimed();
    void trophyClaimed(int32_t value);

    int32_t GetStatScore(int index);
    void SetStatScore(int index, int32_t value);
    int32_t GetStatClaim(int index);
    void SetStatClaim(int index, int32_t value);
    int32_t statTotalFights() { return GetStatScore(0); }
    void statTotalFights(int32_t value) { SetStatScore(0, value); }
    int32_t statTotalWins() { return GetStatScore(1); }
    void statTotalWins(int32_t value) { SetStatScore(1, value); }
    int32_t statDaysPlayed() { return GetStatScore(2); }
    void statDaysPlayed(int32_t value) { SetStatScore(2, value); }
    int32_t statLongestStreak() { return GetStatScore(3); }
    void statLongestStreak(int32_t value) { SetStatScore(3, value); }
    int32_t statHighestRank() { return GetStatScore(4); }
    void statHighestRank(int32_t value) { SetStatScore(4, value); }
    int32_t statMaximumScore() { return GetStatScore(5); }
    void statMaximumScore(int32_t value) { SetStatScore(5, value); }
    int32_t claimTotalFights() { return GetStatClaim(0); }
    void claimTotalFights(int32_t value) { SetStatClaim(0, value); }
    int32_t claimTotalWins() { return GetStatClaim(1); }
    void claimTotalWins(int32_t value) { SetStatClaim(1, value); }
    int32_t claimDaysPlayed() { return GetStatClaim(2); }
    void claimDaysPlayed(int32_t value) { SetStatClaim(2, value); }
    int32_t claimLongestStreak() { return GetStatClaim(3); }
    void claimLongestStreak(int32_t value) { SetStatClaim(3, value); }
    int32_t claimHighestRank() { return GetStatClaim(4); }
    void claimHighestRank(int32_t value) { SetStatClaim(4, value); }
    int32_t claimMaximumScore() { return GetStatClaim(5); }
    void claimMaximumScore(int32_t value) { SetStatClaim(5, value); }

    DateTime datePlayLast();
    void datePlayLast(DateTime value);
    int32_t playWinStreak();
    void playWinStreak(int32_t value);

    void EnumHeroesData(
        const std::function<void(const std::string& id, int level, int points, int passes, DateTime eeDate)>& callback);
    void SetHeroPoints(std::string_view heroId, int32_t value);
    /// Never below 0.
    void SetHeroPasses(std::string_view heroId, int32_t value);
    void SetHeroLevel(std::string_view heroId, int32_t value);
    /// Level 1, no points, `passes` passes, unlocked now.
    void SetHeroUnlock(std::string_view heroId, int32_t passes);

    void EnumGadgetsData(const std::function<void(const std::string& id, int count, DateTime eeDate)>& callback);
    /// Never below 0.
    void SetGadgetCount(std::string_view gadgetId, int32_t value);
    /// The count and the unlock time; it reaches the file with the next save.
    void SetGadgetUnlock(std::string_view gadgetId, int32_t value);

    void EnumTasksStates(const std::function<void(const std::string& id, int goal, int score,
                                                  const std::vector<std::string>& values, DateTime start)>& callback);
    void EnumTasksHistory(const std::function<void(const std::string& id, int goal)>& callback);
    void SetTaskState(std::string_view sid, int32_t goal, int32_t score, std::span<const std::string> values,
                      DateTime start);
    /// Moves the task from the active ones to the history; it reaches the file with the next save.
    void FinalizeTask(std::string_view sid, int32_t goal);

    void EnumAvatarPackUnlocked(const std::function<void(int packIdx, DateTime eeDate)>& callback);
    /// Adds the pack once, unlocked now; it reaches the file with the next save.
    void SetAvatarPackUnlocked(int packIdx);

    DateTime GetTimerStart(std::string_view id);
    int32_t GetTimerDuration(std::string_view id);
    void StartTimer(std::string_view id);
    void StartExtendTimer(std::string_view id, DateTime start, int32_t duration);

    /// A missing task reads type -1, goal -1, step 0.
    void GetBattleTaskState(int index, int& type, int& goal, int& step);
    void SetBattleTaskState(int index, int32_t type, int32_t goal, int32_t step);
    DateTime battleTasksStartDate();
    void battleTasksStartDate(DateTime value);
    int32_t battleTasksState();
    void battleTasksState(int32_t value);
    int32_t battleTasksClaimed();
    void battleTasksClaimed(int32_t value);

    int32_t boardResultRank();
    void boardResultRank(int32_t value);
    int32_t boardResultVersion();
    void boardResultVersion(int32_t value);
    DateTime boardResultDate();
    void boardResultDate(DateTime value);
    int32_t boardResultClaim();
    void boardResultClaim(int32_t value);
    int32_t boardTotalCrowns();
    void boardTotalCrowns(int32_t value);

    void EnumTitansData(const std::function<void(int index, int state, const std::string& titan, int mode, int wins,
                                                 int lost, int total, int extra)>& callback);
    void SetTitanData(int index, int32_t state, std::string_view titanid, int32_t mode, int32_t wins, int32_t lost,
                      int32_t total, int32_t extra);
    void SetTitanExtra(int index);

    int32_t betEarnedCoins();
    void betEarnedCoins(int32_t value);
    int32_t betEarnedGems();
    void betEarnedGems(int32_t value);

    /// The version of the game that last ran; it reaches the file with the next save.
    void appVersion(std::string_view value);

    // The settings document.

    std::string heroSelectedId();
    void heroSelectedId(std::string_view value);
    void EnumGadgetsSelected(const std::function<void(const std::string& gadgetId, int index)>& callback);
    void StoreGadgetSelected(std::string_view gadgetId, int index);
    int32_t prefMusic();
    void prefMusic(int32_t value);
    int32_t prefSound();
    void prefSound(int32_t value);
    int32_t prefNotify();
    void prefNotify(int32_t value);
    int32_t prefHowPlay();
    void prefHowPlay(int32_t value);
    DateTime shopStartDate();
    void shopStartDate(DateTime value);
    /// A missing deal reads -1.
    int32_t GetShopDeal(int index);
    void SetShopDeal(int32_t value, int index);

    /// The documents as they stand, for the backend client and tests.
    const PureJSON::PJNode& setupRoot() const { return m_dataRoot; }
    const PureJSON::PJNode& prefsRoot() const { return m_prefRoot; }

private:
    static constexpr int32_t MODIFIED_SETUP = 1;
    static constexpr int32_t MODIFIED_PREFS = 2;

    void CreateSetup();
    void CreatePrefs();
    bool HoldsDamagedSetup() const;
    void ChangedSetup() { m_modified |= MODIFIED_SETUP; }
    void ChangedPrefs() { m_modified |= MODIFIED_PREFS; }

    LocalDataLinks m_links;
    PureJSON::PJNode m_dataRoot;
    PureJSON::PJNode m_prefRoot;
    int32_t m_modified = 0;
    Status m_status = Status::Pending;
    bool m_saveFailed = false;
};

}  // namespace sevenfold
