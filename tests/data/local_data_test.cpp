/*
 * Runs LocalData, the store of settings and progress, on real files in a test profile, with a fake
 * backend beside it. A test loads the files, changes values through the accessors and calls
 * Validate, which writes what is due. A second store on the same profile then shows what really
 * reached the disk. The status tells where the progress came from: Created, Loaded, Corrupted or
 * Restored. The last tests block a write and kill a saving process, and the stored progress has to
 * survive both.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

#include "data/save/local_data.h"
#include "data/save/user_data_backend.h"
#include "data/values/data_int.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;
using PureJSON::PJNode;

// Records each submitted document in order, as its own string because the view may not outlive the
// call. Tests switch ready off to play a backend that can't be reached.
struct FakeBackend : IUserDataBackend {
    bool ready = true;
    std::vector<std::string> copies;
    void SubmitUserMainData(std::string_view strdata) override { copies.emplace_back(strdata); }
    bool IsReady() const override { return ready; }
};

// Every store of a test shares these values, this backend and this profile, which is how one store
// finds the files of another. The host is declared first, so it is built before the other members
// and destroyed after them.
class LocalDataTest : public ::testing::Test {
protected:
    testing::TestHost host;
    FakeBackend backend;
    DataInt music, sound, notify, howPlay;

    // The store receives pointers to the fixture's members, so it must not outlive the fixture.
    // The generated name is constant, which lets the tests compare whole documents as text.
    LocalData MakeStore() {
        return LocalData({.generateBaseUserNick = [] { return std::string("Hero 4821"); },
                          .settingMusicOn = &music,
                          .settingSoundOn = &sound,
                          .settingNotifyOn = &notify,
                          .howPlayOpened = &howPlay,
                          .backend = &backend});
    }
    std::filesystem::path File(std::string_view name) const { return host.profile() / name; }
    // The result of Load is used without a check, so the file must already have been written.
    std::string Body(std::string_view name) const { return DataFile::Load(name)->content; }
};

TEST_F(LocalDataTest, FirstStartWritesTheSettingsAndWaitsWithTheProgress) {
    LocalData store = MakeStore();
    store.LoadPrefs();
    store.LoadSetup();
    // With no file to read the store starts from defaults and reports Created. Music is on and
    // HowPlay reads as 0.
    EXPECT_EQ(store.status(), LocalData::Status::Created);
    EXPECT_EQ(music.valueOf(), 1);
    EXPECT_EQ(howPlay.valueOf(), 0);
    store.Validate();
    // The text is compared whole, so the order of the keys counts too. HowPlay, which reads as 0,
    // has nothing after its colon.
    EXPECT_EQ(Body(LocalData::FILENAME_PREFS),
              R"({"HeroSelect":"H01","GadgetSelect":["G01","G02"],"Music":"1","Sound":"1","Notify":"1","HowPlay":})");
    // Validate has written the settings, but untouched progress makes neither a file nor a copy
    // for the backend.
    EXPECT_FALSE(std::filesystem::exists(File(LocalData::FILENAME_SETUP)));
    EXPECT_TRUE(backend.copies.empty());

    EXPECT_EQ(store.userNickName(), "Hero 4821");
    EXPECT_EQ(store.userTotalCoins(), 100);
    EXPECT_EQ(store.dateCreated(), DateTime{date::local_days{date::year{2026} / 3 / 14}} + 9h);
    store.userTotalCoins(90);
    store.userTotalGems(5);
    store.Validate();
    // Nothing has changed since the first call, so this one must not send a second copy.
    store.Validate();
    ASSERT_EQ(backend.copies.size(), 1u);
    // The backend gets exactly the body that the file holds.
    EXPECT_EQ(backend.copies[0], Body(LocalData::FILENAME_SETUP));
    // The first save carries revision 1. Dates are stored as month, day, two-digit year, hour and
    // minute, so 3-14-26-9-0 is 14 March 2026, 09:00.
    EXPECT_TRUE(backend.copies[0].starts_with(
        R"({"Revision":"1","UserInfo":{"NickName":"Hero 4821","Avatar":"0","DateStart":"3-14-26-9-0"},)"));
}

TEST_F(LocalDataTest, EveryKeySurvivesAWriteAndARead) {
    // Differs from the host's clock, so a date passed in can be told from one stamped at the time
    // of the call. It has whole minutes because the stored form has no seconds.
    const DateTime when = DateTime{date::local_days{date::year{2027} / 11 / 5}} + 17h + 42min;
    const std::vector<std::string> values = {"H03", "7"};
    {
        // This store is gone at the end of the block, so whatever the second one returns must have
        // come from the files.
        LocalData store = MakeStore();
        store.LoadPrefs();
        store.LoadSetup();
        store.userNickName("Shadow Ninja");
        store.userAvatarIndex(7);
        store.userTotalCoins(1234);
        store.userTotalGems(56);
        store.userTotalPoints(789);
        store.userTotalLevel(12);
        store.userTotalTrophies(345);
        store.trophyClaimed(6);
        // Each number is used once within the two series, so swapped keys would show up in the
        // comparison.
        for (int i = 0; i < 6; ++i) {
            store.SetStatScore(i, 100 + i);
            store.SetStatClaim(i, 200 + i);
        }
        store.datePlayLast(when);
        store.playWinStreak(4);
        store.SetHeroUnlock("H03", 3);
        store.SetHeroLevel("H03", 5);
        store.SetHeroPoints("H03", 40);
        store.SetHeroPasses("H01", 8);
        store.SetGadgetUnlock("G05", 2);
        store.SetGadgetCount("G01", 9);
        store.SetTaskState("Q07", 10, 4, values, when);
        store.SetTaskState("Q08", 5, 5, {}, when);
        // Finishing Q08 takes it off the active tasks and puts it into the history; both lists are
        // checked below.
        store.FinalizeTask("Q08", 5);
        store.SetAvatarPackUnlocked(2);
        store.StartTimer("GiftBox");
        store.StartExtendTimer("GoldPass", when, 48);
        store.SetBattleTaskState(2, 3, 15, 6);
        store.battleTasksStartDate(when);
        store.battleTasksState(1);
        store.battleTasksClaimed(1);
        store.boardResultRank(17);
        store.boardResultVersion(33);
        store.boardResultDate(when);
        store.boardResultClaim(1);
        store.boardTotalCrowns(3);
        // Only index 1 is set. Index 0 must still be listed later, as a blank entry.
        store.SetTitanData(1, 2, "T04", 1, 3, 2, 5, 0);
        store.SetTitanExtra(1);
        store.betEarnedCoins(30);
        store.betEarnedGems(15);
        store.appVersion("1.2");
        store.heroSelectedId("H03");
        store.StoreGadgetSelected("G05", 1);
        store.prefMusic(0);
        store.prefSound(0);
        store.prefNotify(0);
        store.prefHowPlay(1);
        store.shopStartDate(when);
        // The deal comes first and its slot second: slot 2 gives 4 when read back.
        store.SetShopDeal(4, 2);
        // A single call writes both the settings and the progress.
        store.Validate();
    }
    LocalData store = MakeStore();
    store.LoadPrefs();
    store.LoadSetup();
    // Stops the test here if the file didn't load, as the comparisons below would only repeat that
    // failure.
    ASSERT_EQ(store.status(), LocalData::Status::Loaded);
    EXPECT_EQ((std::vector<int>{music.valueOf(), sound.valueOf(), notify.valueOf(), howPlay.valueOf()}),
              (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(store.userNickName(), "Shadow Ninja");
    EXPECT_EQ(store.userAvatarIndex(), 7);
    EXPECT_EQ((std::vector<int>{store.userTotalCoins(), store.userTotalGems(), store.userTotalPoints(),
                                store.userTotalLevel(), store.userTotalTrophies(), store.trophyClaimed()}),
              (std::vector<int>{1234, 56, 789, 12, 345, 6}));
    EXPECT_EQ((std::vector<int>{store.statTotalFights(), store.statTotalWins(), store.statDaysPlayed(),
                                store.statLongestStreak(), store.statHighestRank(), store.statMaximumScore()}),
              (std::vector<int>{100, 101, 102, 103, 104, 105}));
    EXPECT_EQ((std::vector<int>{store.claimTotalFights(), store.claimTotalWins(), store.claimDaysPlayed(),
                                store.claimLongestStreak(), store.claimHighestRank(), store.claimMaximumScore()}),
              (std::vector<int>{200, 201, 202, 203, 204, 205}));
    EXPECT_EQ(store.datePlayLast(), when);
    EXPECT_EQ(store.playWinStreak(), 4);

    std::vector<std::string> heroes;
    store.EnumHeroesData([&](const std::string& id, int level, int points, int passes, DateTime eeDate) {
        heroes.push_back(fmt::format("{} {} {} {} {}", id, level, points, passes, eeDate == LocalNow()));
    });
    // H01 and H02 come with a new store, and H01 shows the 8 passes set above. H03 was unlocked in
    // this test, so it alone carries the current time.
    EXPECT_EQ(heroes, (std::vector<std::string>{"H01 1 0 8 false", "H02 1 0 10 false", "H03 5 40 3 true"}));
    std::vector<std::string> gadgets;
    store.EnumGadgetsData([&](const std::string& id, int count, DateTime eeDate) {
        gadgets.push_back(fmt::format("{} {} {}", id, count, eeDate == LocalNow()));
    });
    // G02 keeps its starting count of 10, while G05 was added with 2 and the current time.
    EXPECT_EQ(gadgets, (std::vector<std::string>{"G01 9 false", "G02 10 false", "G05 2 true"}));
    std::vector<std::string> tasks;
    store.EnumTasksStates(
        [&](const std::string& id, int goal, int score, const std::vector<std::string>& v, DateTime start) {
            tasks.push_back(fmt::format("{} {} {} {} {}", id, goal, score, fmt::join(v, "+"), start == when));
        });
    EXPECT_EQ(tasks, std::vector<std::string>{"Q07 10 4 H03+7 true"});
    std::vector<std::string> history;
    store.EnumTasksHistory([&](const std::string& id, int goal) { history.push_back(fmt::format("{} {}", id, goal)); });
    EXPECT_EQ(history, std::vector<std::string>{"Q08 5"});
    std::vector<std::string> packs;
    store.EnumAvatarPackUnlocked(
        [&](int pack, DateTime date) { packs.push_back(fmt::format("{} {}", pack, date == LocalNow())); });
    EXPECT_EQ(packs, std::vector<std::string>{"2 true"});
    // The host's clock hasn't moved since the timer was started, so the two times can be compared
    // exactly.
    EXPECT_EQ(store.GetTimerStart("GiftBox"), LocalNow());
    EXPECT_EQ(store.GetTimerStart("GoldPass"), when);
    EXPECT_EQ(store.GetTimerDuration("GoldPass"), 48);
    int type = 0, goal = 0, step = 0;
    store.GetBattleTaskState(2, type, goal, step);
    EXPECT_EQ((std::vector<int>{type, goal, step}), (std::vector<int>{3, 15, 6}));
    // Slot 0 was never set. Its outputs are overwritten with -1, -1 and 0, so nothing is left over
    // from the slot read before.
    store.GetBattleTaskState(0, type, goal, step);
    EXPECT_EQ((std::vector<int>{type, goal, step}), (std::vector<int>{-1, -1, 0}));
    EXPECT_EQ(store.battleTasksStartDate(), when);
    EXPECT_EQ(store.battleTasksState(), 1);
    EXPECT_EQ(store.battleTasksClaimed(), 1);
    EXPECT_EQ((std::vector<int>{store.boardResultRank(), store.boardResultVersion(), store.boardResultClaim(),
                                store.boardTotalCrowns()}),
              (std::vector<int>{17, 33, 1, 3}));
    EXPECT_EQ(store.boardResultDate(), when);
    std::vector<std::string> titans;
    store.EnumTitansData([&](int index, int state, const std::string& titan, int mode, int wins, int lost, int total,
                             int extra) {
        titans.push_back(fmt::format("{} {} {} {} {} {} {} {}", index, state, titan, mode, wins, lost, total, extra));
    });
    // The two blanks in the first entry surround an empty titan name.
    EXPECT_EQ(titans, (std::vector<std::string>{"0 0  0 0 0 0 0", "1 2 T04 1 3 2 5 1"}));
    EXPECT_EQ(store.betEarnedCoins(), 30);
    EXPECT_EQ(store.betEarnedGems(), 15);
    EXPECT_EQ(store.setupRoot().TryGetValue("Internal/AppVersion"), "1.2");
    EXPECT_EQ(store.heroSelectedId(), "H03");
    std::vector<std::string> slots;
    store.EnumGadgetsSelected(
        [&](const std::string& id, int index) { slots.push_back(fmt::format("{}{}", index, id)); });
    // Slot 0 keeps the G01 of a new store, and G05 has replaced the G02 in slot 1.
    EXPECT_EQ(slots, (std::vector<std::string>{"0G01", "1G05"}));
    EXPECT_EQ(store.shopStartDate(), when);
    EXPECT_EQ(store.GetShopDeal(2), 4);
    // A slot without a deal reads as -1.
    EXPECT_EQ(store.GetShopDeal(0), -1);
}

TEST_F(LocalDataTest, AccessorsKeepTheirLimitsAndMarks) {
    LocalData store = MakeStore();
    store.LoadPrefs();
    store.LoadSetup();
    store.Validate();
    // These reach the file only with the next save.
    store.SetGadgetUnlock("G03", -1);
    store.FinalizeTask("Q01", 3);
    store.SetAvatarPackUnlocked(3);
    store.SetAvatarPackUnlocked(3);
    store.appVersion("1.0");
    store.Validate();
    // These setters change the document without marking it for saving, so Validate still writes no
    // progress file.
    EXPECT_FALSE(std::filesystem::exists(File(LocalData::FILENAME_SETUP)));
    // Unlocking pack 3 twice adds its number once. The dates are placed by pack number, so three
    // empty places come before the one for pack 3.
    EXPECT_EQ(PJNode::Serialize(*store.setupRoot().Find("AvatarsEnabled")),
              R"("AvatarsEnabled":{"PackIds":["3"],"EeDates":[,,,"3-14-26-9-0"]})");

    // Negative amounts are stored as 0, as the two checks below show.
    store.SetHeroPasses("H01", -4);
    store.SetGadgetCount("G01", -1);
    store.SetHeroPoints("H05", 3);
    store.SetTaskState("Q01", 4, 1, std::vector<std::string>{"a", "b", "c"}, LocalNow());
    // A second call for the same task replaces its values and does not append to them.
    store.SetTaskState("Q01", 4, 2, std::vector<std::string>{"x", "y", "z"}, LocalNow());
    EXPECT_EQ(store.setupRoot().TryGetValue("Heroes/H01/Passes"), "0");
    EXPECT_EQ(store.setupRoot().TryGetValue("Gadgets/G01/Count"), "0");
    EXPECT_EQ(store.setupRoot().DeepFindByPass("Objectives/Active/Q01/Values")->values(),
              (std::vector<std::string>{"x", "y", "z"}));
    std::string h05;
    store.EnumHeroesData([&](const std::string& id, int level, int points, int passes, DateTime eeDate) {
        if (id == "H05") h05 = fmt::format("{} {} {} {}", level, points, passes, eeDate == DATE_TIME_MIN);
    });
    // Points for a hero who was never unlocked create an entry at level 1 with no passes, and its
    // date is DATE_TIME_MIN.
    EXPECT_EQ(h05, "1 3 0 true");
    EXPECT_EQ(store.GetShopDeal(1), -1);
    // After slot 1 has been read, the list holds two elements, though no deal was set.
    EXPECT_EQ(store.prefsRoot().CountElements("Shop/Deal"), 2);
    store.Validate();
    // The changes above that do mark the document cause a save, and it takes the earlier unmarked
    // ones along: the file equals the whole document.
    EXPECT_EQ(DataFile::Load(LocalData::FILENAME_SETUP)->content, PJNode::Serialize(store.setupRoot()));
}

TEST_F(LocalDataTest, ADamagedFileWaitsForTheStoredCopy) {
    // Written unscrambled, so that a single digit of the body can be changed in place.
    std::string damaged = DataFile::Encode(R"({"Revision":"1","Total":{"Coins":"500"}})", "1.0", false);
    // The text ends in 500 followed by a quote and two braces, so the fifth character from the end
    // is the middle digit. The coins become 590 and the signature no longer matches.
    damaged[damaged.size() - 5] = '9';
    // Goes through the storage directly, since DataFile::Save would sign the damaged text afresh.
    ASSERT_TRUE(host.host().storage().Write(LocalData::FILENAME_SETUP, damaged));
    backend.ready = false;
    LocalData store = MakeStore();
    store.LoadSetup();
    EXPECT_EQ(store.status(), LocalData::Status::Corrupted);
    EXPECT_TRUE(host.Logged("Local data currupted"));
    // Nothing is taken from the damaged body; the store works with the defaults.
    EXPECT_EQ(store.userTotalCoins(), 100);
    store.userTotalCoins(101);
    store.Validate();
    // While the store is Corrupted and the backend isn't ready, a change followed by Validate must
    // leave the damaged file byte for byte as it was.
    EXPECT_EQ(host.host().storage().Read(LocalData::FILENAME_SETUP), damaged);

    store.RestoreSetup("");
    EXPECT_TRUE(host.Logged("Restore Setup: empty data"));
    // Empty text and revision 0 are both refused with a log line, and the 101 coins in memory
    // stay.
    store.RestoreSetup(R"({"Revision":"0","Total":{"Coins":"7"}})");
    EXPECT_TRUE(host.Logged("Restore Setup: invalid revision 0"));
    EXPECT_EQ(store.userTotalCoins(), 101);
    // A valid revision replaces the progress in memory, including the change made while waiting.
    store.RestoreSetup(R"({"Revision":"3","Total":{"Coins":"500"}})");
    EXPECT_TRUE(host.Logged("User data restored from server"));
    EXPECT_EQ(store.status(), LocalData::Status::Restored);
    EXPECT_EQ(store.userTotalCoins(), 500);
    backend.ready = true;
    // Now the restored progress replaces the damaged file, which the next store loads as an
    // ordinary one.
    store.Validate();
    LocalData again = MakeStore();
    again.LoadSetup();
    EXPECT_EQ(again.status(), LocalData::Status::Loaded);
    EXPECT_EQ(again.userTotalCoins(), 500);
}

TEST_F(LocalDataTest, AFailedWriteIsTriedAgainAndLosesNothing) {
    LocalData store = MakeStore();
    store.LoadPrefs();
    store.LoadSetup();
    // A folder where the file should be: the write's rename fails.
    std::filesystem::create_directories(File(LocalData::FILENAME_SETUP) / "blocked");
    store.userTotalCoins(77);
    // Both calls fail on the blocked file. The change must stay due after each of them.
    store.Validate();
    store.Validate();
    // A copy goes to the backend only once the local write has worked, and the settings file waits
    // too.
    EXPECT_TRUE(backend.copies.empty());
    EXPECT_FALSE(std::filesystem::exists(File(LocalData::FILENAME_PREFS)));
    // The failure is logged once, although two writes were tried.
    EXPECT_EQ(std::count(host.lines.begin(), host.lines.end(), "Local data not saved: setup.mvt"), 1);

    std::filesystem::remove_all(File(LocalData::FILENAME_SETUP));
    // No value has changed since the failure, so this save rests only on the store remembering
    // that one is due.
    store.Validate();
    EXPECT_EQ(backend.copies.size(), 1u);
    LocalData again = MakeStore();
    again.LoadPrefs();
    again.LoadSetup();
    EXPECT_EQ(again.status(), LocalData::Status::Loaded);
    EXPECT_EQ(again.userTotalCoins(), 77);
    EXPECT_TRUE(std::filesystem::exists(File(LocalData::FILENAME_PREFS)));
}

TEST_F(LocalDataTest, AProcessKilledWhileSavingLeavesAWholeFile) {
    {
        LocalData store = MakeStore();
        store.LoadSetup();
        store.userTotalCoins(0);
        // Leaves a whole file with 0 coins, so that even the first round has something to load.
        store.Validate();
    }
    constexpr int KILLS = 40;
    int previous = 0;
    // In each round a child saves without pause until it is killed at some moment, and the parent
    // then loads what is left on disk.
    for (int round = 0; round < KILLS; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child inherits the fixture and so writes to the same profile. Its loop has no exit,
        // which keeps it from returning into the test framework; only the kill ends it.
        if (child == 0) {
            LocalData store = MakeStore();
            store.LoadSetup();
            // Continues from the stored number, so the coins rise from save to save and from round
            // to round.
            for (int coins = store.userTotalCoins() + 1;; ++coins) {
                store.userTotalCoins(coins);
                // A long document, so that a write takes a while.
                for (int t = 0; t < 50; ++t) store.SetTitanData(t, coins, "T01", t, t, t, t, t);
                store.Validate();
            }
        }
        // The remainder is taken before the addition, so the wait runs from 2000 to below 11000
        // microseconds. Round 1 waits 2517 and round 18, where 9306 wraps to 306, waits 2306. The
        // kills thus land at different points of a save.
        usleep(static_cast<useconds_t>(2000 + round * 517 % 9000));
        // SIGKILL can't be caught, so the child gets no chance to finish a write or run a
        // destructor.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone; before that it could still be writing while the
        // parent reads.
        waitpid(child, &status, 0);

        LocalData store = MakeStore();
        store.LoadSetup();
        // Created would mean that the file had vanished, and Corrupted that it was half written.
        ASSERT_EQ(store.status(), LocalData::Status::Loaded) << "round " << round;
        // An equal number is allowed, as a child may be killed before its first save. A smaller
        // one would mean that saved progress was lost.
        EXPECT_GE(store.userTotalCoins(), previous);
        previous = store.userTotalCoins();
    }
    EXPECT_GT(previous, 0);  // the children did save, and were killed while saving
}

}  // namespace
}  // namespace sevenfold
