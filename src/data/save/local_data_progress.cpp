// The progress document's accessors: every key of "setup.mvt".
#include <algorithm>

#include "data/save/local_data.h"
#include "data/values/number_text.h"

namespace sevenfold {
namespace {

using PureJSON::PJNode;

constexpr int32_t NO_BATTLE_TASK = -1;

// Floors a count at zero: -3 becomes 0, while 5 stays 5.
int32_t NonNegative(int32_t value) { return std::max(value, 0); }

// Turns a statistic's index into its key in the document: 4 gives "HR", while -1 and 6 give an
// empty key, which the callers take as "no such statistic". The named accessors in the header use
// fixed indices, so reordering STAT_KEY would point them at other stored values.
std::string_view StatKey(int index) {
    if (index < 0 || index >= static_cast<int>(LocalData::STAT_KEY.size())) return {};
    return LocalData::STAT_KEY[static_cast<size_t>(index)];
}

}  // namespace

// The readers are not const because looking up a missing key adds it to the document. The setters
// in this group store the value and then mark the document; without the mark Validate would not
// write it. They mark even when the value is unchanged, so setting one every frame would save the
// file and submit it to the backend every frame.
std::string LocalData::userNickName() { return m_dataRoot["UserInfo"]["NickName"].GetStrValue(); }
void LocalData::userNickName(std::string_view value) {
    m_dataRoot["UserInfo"].Set("NickName", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::userAvatarIndex() { return m_dataRoot["UserInfo"]["Avatar"].GetIntValue(0); }
void LocalData::userAvatarIndex(int32_t value) {
    m_dataRoot["UserInfo"].Set("Avatar", PJNode(value));
    ChangedSetup();
}

// CreateSetup takes this from DeviceUtcNow, while unlock dates and StartTimer use LocalNow. Keep
// that in mind before comparing them.
DateTime LocalData::dateCreated() { return m_dataRoot["UserInfo"]["DateStart"].GetDateValue(); }

// The setter takes the new total, not a difference: a player with 100 coins who earns 50 needs
// userTotalCoins(150).
int32_t LocalData::userTotalCoins() { return m_dataRoot["Total"]["Coins"].GetIntValue(0); }
void LocalData::userTotalCoins(int32_t value) {
    m_dataRoot["Total"].Set("Coins", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::userTotalGems() { return m_dataRoot["Total"]["Gems"].GetIntValue(0); }
void LocalData::userTotalGems(int32_t value) {
    m_dataRoot["Total"].Set("Gems", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::userTotalPoints() { return m_dataRoot["Total"]["Points"].GetIntValue(0); }
void LocalData::userTotalPoints(int32_t value) {
    m_dataRoot["Total"].Set("Points", PJNode(value));
    ChangedSetup();
}

// A document without this key reads 0, not the 1 that CreateSetup starts with.
int32_t LocalData::userTotalLevel() { return m_dataRoot["Total"]["Level"].GetIntValue(0); }
void LocalData::userTotalLevel(int32_t value) {
    m_dataRoot["Total"].Set("Level", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::userTotalTrophies() { return m_dataRoot["Trophies"]["Score"].GetIntValue(0); }
void LocalData::userTotalTrophies(int32_t value) {
    m_dataRoot["Trophies"].Set("Score", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::trophyClaimed() { return m_dataRoot["Trophies"]["Claimed"].GetIntValue(0); }
void LocalData::trophyClaimed(int32_t value) {
    m_dataRoot["Trophies"].Set("Claimed", PJNode(value));
    ChangedSetup();
}

// Score and Claim sit side by side under the statistic's key, so writing one leaves the other
// alone. For example, statHighestRank(7) sets only "Score" under "HR".
int32_t LocalData::GetStatScore(int index) {
    const std::string_view key = StatKey(index);
    return key.empty() ? 0 : m_dataRoot["UserStats"][key]["Score"].GetIntValue(0);
}
void LocalData::SetStatScore(int index, int32_t value) {
    const std::string_view key = StatKey(index);
    // An unknown index changes nothing and leaves the document unmarked, so it does not cause a
    // save.
    if (key.empty()) return;
    m_dataRoot["UserStats"][key].Set("Score", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::GetStatClaim(int index) {
    const std::string_view key = StatKey(index);
    return key.empty() ? 0 : m_dataRoot["UserStats"][key]["Claim"].GetIntValue(0);
}
void LocalData::SetStatClaim(int index, int32_t value) {
    const std::string_view key = StatKey(index);
    if (key.empty()) return;
    m_dataRoot["UserStats"][key].Set("Claim", PJNode(value));
    ChangedSetup();
}

DateTime LocalData::datePlayLast() { return m_dataRoot["GamePlay"]["DateLast"].GetDateValue(); }
void LocalData::datePlayLast(DateTime value) {
    m_dataRoot["GamePlay"].Set("DateLast", PJNode(value));
    ChangedSetup();
}

// Setting the current streak does not raise statLongestStreak; the caller has to update that one
// separately.
int32_t LocalData::playWinStreak() { return m_dataRoot["GamePlay"]["WinStreak"].GetIntValue(0); }
void LocalData::playWinStreak(int32_t value) {
    m_dataRoot["GamePlay"].Set("WinStreak", PJNode(value));
    ChangedSetup();
}

void LocalData::EnumHeroesData(
    const std::function<void(const std::string& id, int level, int points, int passes, DateTime eeDate)>& callback) {
    struct Hero {
        std::string id;
        int level, points, passes;
        DateTime eeDate;
    };
    // Read first, then report: a callback may change the heroes it is told about.
    std::vector<Hero> heroes;
    // The defaults cover heroes with keys left out: the starting heroes have no stored points or
    // unlock date. A missing key is added to the hero itself, not to the list being walked.
    for (PJNode& hero : m_dataRoot["Heroes"].children()) {
        heroes.push_back({hero.keyName(), hero["Level"].GetIntValue(1), hero["Points"].GetIntValue(0),
                          hero["Passes"].GetIntValue(0), hero["EeDate"].GetDateValue()});
    }
    for (const Hero& hero : heroes) callback(hero.id, hero.level, hero.points, hero.passes, hero.eeDate);
}

// Naming a hero that is not in the document adds it, and EnumHeroesData will then report it, at
// level 1 if no level was stored. Check ownership before calling this or the two setters below.
void LocalData::SetHeroPoints(std::string_view heroId, int32_t value) {
    m_dataRoot["Heroes"][heroId].Set("Points", PJNode(value));
    ChangedSetup();
}

void LocalData::SetHeroPasses(std::string_view heroId, int32_t value) {
    m_dataRoot["Heroes"][heroId].Set("Passes", PJNode(NonNegative(value)));
    ChangedSetup();
}

void LocalData::SetHeroLevel(std::string_view heroId, int32_t value) {
    m_dataRoot["Heroes"][heroId].Set("Level", PJNode(value));
    ChangedSetup();
}

// Starts the hero over whatever was stored: one at level 5 with 40 points would drop to level 1
// with 0. Call it only for a hero the player does not have yet.
void LocalData::SetHeroUnlock(std::string_view heroId, int32_t passes) {
    PJNode& hero = m_dataRoot["Heroes"][heroId];
    hero.Set("Level", PJNode(1));
    hero.Set("Points", PJNode(0));
    hero.Set("Passes", PJNode(passes));
    hero.Set("EeDate", PJNode(LocalNow()));
    ChangedSetup();
}

void LocalData::EnumGadgetsData(
    const std::function<void(const std::string& id, int count, DateTime eeDate)>& callback) {
    struct Gadget {
        std::string id;
        int count;
        DateTime eeDate;
    };
    // Collected before the first callback for the same reason as the heroes, so SetGadgetCount can
    // be called from inside the callback.
    std::vector<Gadget> gadgets;
    for (PJNode& gadget : m_dataRoot["Gadgets"].children()) {
        gadgets.push_back({gadget.keyName(), gadget["Count"].GetIntValue(0), gadget["EeDate"].GetDateValue()});
    }
    for (const Gadget& gadget : gadgets) callback(gadget.id, gadget.count, gadget.eeDate);
}

void LocalData::SetGadgetCount(std::string_view gadgetId, int32_t value) {
    m_dataRoot["Gadgets"][gadgetId].Set("Count", PJNode(NonNegative(value)));
    ChangedSetup();
}

// Unlike SetGadgetCount it does not mark the document. A caller that needs it written without
// waiting for another change has to call MarkModifiedSetup.
void LocalData::SetGadgetUnlock(std::string_view gadgetId, int32_t value) {
    PJNode& gadget = m_dataRoot["Gadgets"][gadgetId];
    gadget.Set("Count", PJNode(NonNegative(value)));
    gadget.Set("EeDate", PJNode(LocalNow()));
}

void LocalData::EnumTasksStates(
    const std::function<void(const std::string& id, int goal, int score, const std::vector<std::string>& values,
                             DateTime start)>& callback) {
    struct Task {
        std::string id;
        int goal, score;
        std::vector<std::string> values;
        DateTime start;
    };
    // Each task is copied with its list of values, so a callback may finish a task with
    // FinalizeTask while the walk goes on over the copies.
    std::vector<Task> tasks;
    for (PJNode& task : m_dataRoot["Objectives"]["Active"].children()) {
        tasks.push_back({task.keyName(), task["Goal"].GetIntValue(0), task["Score"].GetIntValue(0),
                         task["Values"].values(), task["Start"].GetDateValue()});
    }
    for (const Task& task : tasks) callback(task.id, task.goal, task.score, task.values, task.start);
}

void LocalData::EnumTasksHistory(const std::function<void(const std::string& id, int goal)>& callback) {
    std::vector<std::pair<std::string, int>> history;
    for (PJNode& task : m_dataRoot["Objectives"]["History"].children()) {
        // A history entry is a bare number, the goal, stored under the task's id, whereas an
        // active task is a node with its own keys.
        history.emplace_back(task.keyName(), task.GetIntValue(0));
    }
    for (const auto& [id, goal] : history) callback(id, goal);
}

// Writes all four fields, creating the task if needed. The value list is replaced and not merged,
// so pass the complete list each time. The history is not consulted: a finished task set again
// appears in both places.
void LocalData::SetTaskState(std::string_view sid, int32_t goal, int32_t score, std::span<const std::string> values,
                             DateTime start) {
    PJNode& task = m_dataRoot["Objectives"]["Active"][sid];
    task.Set("Goal", PJNode(goal));
    task.Set("Score", PJNode(score));
    task.Set("Start", PJNode(start));
    task.Set("Values", PJNode::FromCollection(values));
    ChangedSetup();
}

// The score, values and start date go with the active entry; only the goal is kept. Finishing the
// same id again replaces the goal in the history. The document is not marked here.
void LocalData::FinalizeTask(std::string_view sid, int32_t goal) {
    m_dataRoot["Objectives"]["Active"].RemoveNode(sid);
    m_dataRoot["Objectives"]["History"].Set(sid, PJNode(goal));
}

void LocalData::EnumAvatarPackUnlocked(const std::function<void(int packIdx, DateTime eeDate)>& callback) {
    std::vector<std::pair<int, DateTime>> packs;
    // Dates are found by pack number, not by position in PackIds: with PackIds holding 3 and 1,
    // the first callback gets pack 3 with the date at index 3.
    PJNode& dates = m_dataRoot["AvatarsEnabled"]["EeDates"];
    for (PJNode& pack : m_dataRoot["AvatarsEnabled"]["PackIds"].children()) {
        const auto index = ParseInteger(pack.GetStrValue());
        // Text that is not a number, or a negative number, cannot index the dates, so that entry
        // is passed over and the rest are still reported.
        if (!index || *index < 0) continue;
        // The pack numbers come from the file: look its date up without adding anything.
        const PJNode* date = dates.GetAt(*index);
        // A pack without a stored date still counts as unlocked and is reported with the earliest
        // date.
        packs.emplace_back(*index, date ? date->GetDateValue() : DATE_TIME_MIN);
    }
    for (const auto& [index, date] : packs) callback(index, date);
}

// Unlocking a pack again keeps its single entry in PackIds but moves its date to now. The document
// is not marked here.
void LocalData::SetAvatarPackUnlocked(int packIdx) {
    m_dataRoot["AvatarsEnabled"]["PackIds"].AddDistinct(PJNode(packIdx));
    m_dataRoot["AvatarsEnabled"]["EeDates"].Set(packIdx, PJNode(LocalNow()));
}

// Asking about a timer that was never started adds an entry for it and returns the default date;
// its duration reads 0.
DateTime LocalData::GetTimerStart(std::string_view id) { return m_dataRoot["Timers"][id]["Start"].GetDateValue(); }

int32_t LocalData::GetTimerDuration(std::string_view id) { return m_dataRoot["Timers"][id]["Duration"].GetIntValue(0); }

// Leaves the duration alone, so a timer earlier given one by StartExtendTimer restarts with that
// same duration. Use StartExtendTimer to change both.
void LocalData::StartTimer(std::string_view id) {
    m_dataRoot["Timers"][id].Set("Start", PJNode(LocalNow()));
    ChangedSetup();
}

void LocalData::StartExtendTimer(std::string_view id, DateTime start, int32_t duration) {
    PJNode& timer = m_dataRoot["Timers"][id];
    timer.Set("Start", PJNode(start));
    timer.Set("Duration", PJNode(duration));
    ChangedSetup();
}

// All three outputs are written on every call, so the caller need not set them first. Test the
// type for -1 to find an empty slot, because a step of 0 is also what a task that has just begun
// can hold.
void LocalData::GetBattleTaskState(int index, int& type, int& goal, int& step) {
    PJNode& task = m_dataRoot["BattleTasks"]["Active"][index];
    type = task["Type"].GetIntValue(NO_BATTLE_TASK);
    goal = task["Goal"].GetIntValue(NO_BATTLE_TASK);
    step = task["Step"].GetIntValue(0);
}

// Touches only this slot. The start date, state and claimed value of the whole set are separate
// keys next to "Active" and have to be set through their own accessors.
void LocalData::SetBattleTaskState(int index, int32_t type, int32_t goal, int32_t step) {
    PJNode& task = m_dataRoot["BattleTasks"]["Active"][index];
    task.Set("Type", PJNode(type));
    task.Set("Goal", PJNode(goal));
    task.Set("Step", PJNode(step));
    ChangedSetup();
}

DateTime LocalData::battleTasksStartDate() { return m_dataRoot["BattleTasks"]["StartDate"].GetDateValue(); }
void LocalData::battleTasksStartDate(DateTime value) {
    m_dataRoot["BattleTasks"].Set("StartDate", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::battleTasksState() { return m_dataRoot["BattleTasks"]["State"].GetIntValue(0); }
void LocalData::battleTasksState(int32_t value) {
    m_dataRoot["BattleTasks"].Set("State", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::battleTasksClaimed() { return m_dataRoot["BattleTasks"]["Claimed"].GetIntValue(0); }
void LocalData::battleTasksClaimed(int32_t value) {
    m_dataRoot["BattleTasks"].Set("Claimed", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::boardResultRank() { return m_dataRoot["BoardResult"]["Rank"].GetIntValue(0); }
void LocalData::boardResultRank(int32_t value) {
    m_dataRoot["BoardResult"].Set("Rank", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::boardResultVersion() { return m_dataRoot["BoardResult"]["Version"].GetIntValue(0); }
void LocalData::boardResultVersion(int32_t value) {
    m_dataRoot["BoardResult"].Set("Version", PJNode(value));
    ChangedSetup();
}

DateTime LocalData::boardResultDate() { return m_dataRoot["BoardResult"]["Date"].GetDateValue(); }
void LocalData::boardResultDate(DateTime value) {
    m_dataRoot["BoardResult"].Set("Date", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::boardResultClaim() { return m_dataRoot["BoardResult"]["Claim"].GetIntValue(0); }
void LocalData::boardResultClaim(int32_t value) {
    m_dataRoot["BoardResult"].Set("Claim", PJNode(value));
    ChangedSetup();
}

// Stored in the same node as the board result but under its own key, so recording a new rank,
// version or date leaves the crowns as they are.
int32_t LocalData::boardTotalCrowns() { return m_dataRoot["BoardResult"]["Crowns"].GetIntValue(0); }
void LocalData::boardTotalCrowns(int32_t value) {
    m_dataRoot["BoardResult"].Set("Crowns", PJNode(value));
    ChangedSetup();
}

void LocalData::EnumTitansData(const std::function<void(int index, int state, const std::string& titan, int mode,
                                                        int wins, int lost, int total, int extra)>& callback) {
    struct Titan {
        int state;
        std::string titan;
        int mode, wins, lost, total, extra;
    };
    std::vector<Titan> titans;
    for (PJNode& titan : m_dataRoot["Titans"].children()) {
        titans.push_back({titan["State"].GetIntValue(0), titan["Titan"].GetStrValue(), titan["Mode"].GetIntValue(0),
                          titan["Wins"].GetIntValue(0), titan["Lost"].GetIntValue(0), titan["Total"].GetIntValue(0),
                          titan["Extra"].GetIntValue(0)});
    }
    // Titans are identified by their position in the list, and the index reported here is the one
    // that SetTitanData and SetTitanExtra take.
    for (size_t i = 0; i < titans.size(); ++i) {
        const Titan& t = titans[i];
        callback(static_cast<int>(i), t.state, t.titan, t.mode, t.wins, t.lost, t.total, t.extra);
    }
}

// Overwrites every field, including the extra flag: after SetTitanExtra, pass 1 for extra or the
// flag is lost.
void LocalData::SetTitanData(int index, int32_t state, std::string_view titanid, int32_t mode, int32_t wins,
                             int32_t lost, int32_t total, int32_t extra) {
    PJNode& titan = m_dataRoot["Titans"][index];
    titan.Set("State", PJNode(state));
    titan.Set("Titan", PJNode(titanid));
    titan.Set("Mode", PJNode(mode));
    titan.Set("Wins", PJNode(wins));
    titan.Set("Lost", PJNode(lost));
    titan.Set("Total", PJNode(total));
    titan.Set("Extra", PJNode(extra));
    ChangedSetup();
}

// Changes the flag alone, so the caller need not know the titan's other values.
void LocalData::SetTitanExtra(int index) {
    m_dataRoot["Titans"][index].Set("Extra", PJNode(1));
    ChangedSetup();
}

// Kept apart from the player's totals: setting this does not add to userTotalCoins.
int32_t LocalData::betEarnedCoins() { return m_dataRoot["BetEarned"]["Coins"].GetIntValue(0); }
void LocalData::betEarnedCoins(int32_t value) {
    m_dataRoot["BetEarned"].Set("Coins", PJNode(value));
    ChangedSetup();
}

int32_t LocalData::betEarnedGems() { return m_dataRoot["BetEarned"]["Gems"].GetIntValue(0); }
void LocalData::betEarnedGems(int32_t value) {
    m_dataRoot["BetEarned"].Set("Gems", PJNode(value));
    ChangedSetup();
}

// Not marked, so noting the version at start does not by itself cause a save or a submit to the
// backend.
void LocalData::appVersion(std::string_view value) { m_dataRoot["Internal"].Set("AppVersion", PJNode(value)); }

}  // namespace sevenfold
