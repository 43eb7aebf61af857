// Sixty calendar days of play through the meta-game's rules, in a zone with daylight saving, restarting from the
// save files at random points. Each stretch of play runs in a process of its own (this test program, started
// again), because the meta-game's values belong to the process: a restart there is a real one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "ids/mode_id.h"
#include "meta/chests.h"
#include "meta/economy.h"
#include "meta/item_status.h"
#include "meta/leaderboard.h"
#include "meta/rewards.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/shop_setup.h"
#include "meta/setup/trophies_setup.h"
#include "tests/meta/meta_game.h"

// RunStretch copies these variables into the child's environment, behind the three that tell the
// child what to play.
extern char** environ;

namespace sevenfold::DataSetup {
namespace {

using namespace std::chrono_literals;
using testing::MetaGame;

// Counted as days of 24 hours: play ends at 1773100800 + 60 * 86400 = 1778284800, which is 9 May
// 2026 at 00:00 UTC, whatever the zone's clocks do in between.
constexpr int DAYS = 60;
constexpr const char* ZONE = "Europe/Berlin";
// 10 March 2026: the clocks go forward on 29 March, and the days run on into May.
constexpr int64_t START_SECONDS = 1773100800;

/// What the player owns and has achieved, as one text to compare across a restart.
std::string Snapshot(LocalData& data) {
    // Each value goes on a named line, so that when two snapshots differ the failed comparison
    // points at the line that changed.
    std::ostringstream out;
    auto list = [&out](const char* name, const DataList& values) {
        out << name << ":";
        for (int i = 0; i < values.Count(); ++i) out << ' ' << values.GetValueAsInteger(i);
        out << '\n';
    };
    // Owned or not. The "new" mark is only worked out again at a start, and a battle slot emptied when its gadget
    // ran out comes back at the next start if the gadget is in stock again: neither is something owned.
    auto owned = [&out](const char* name, const DataList& values) {
        // Only whether the low byte is zero counts, so two different nonzero states, such as owned
        // and selected, print the same 1.
        out << name << ":";
        for (int i = 0; i < values.Count(); ++i) out << (values.GetLoByte(i) != 0 ? '1' : '0');
        out << '\n';
    };
    // The save's date form keeps two digits of the year, so "no date" (year 1) reads back as 2001: both are long
    // before anything this game stores, and both mean that no quest start is shown as new.
    const DateTime longAgo = DateTime{date::local_days{date::year{2002} / 1 / 1}};
    // Seconds are dropped, so 12:34:56 and 12:34:00 give the same number. A date before 2002
    // becomes 0, which makes year 1 and year 2001 equal.
    auto minute = [&](DateTime time) {
        return time < longAgo ? 0 : date::floor<std::chrono::minutes>(time).time_since_epoch().count();
    };
    out << "coins " << TotalCoins->valueOf() << " gems " << TotalGems->valueOf() << " points " << TotalPoints->valueOf()
        << " level " << TotalUserLevel->valueOf() << " cups " << TotalTrophies->valueOf() << " claimed "
        << TrophyClaimed->valueOf() << " crowns " << CrownsScore->valueOf() << '\n';
    owned("heroes", *HeroStatusFlags);
    list("hero levels", *HeroLevels);
    list("hero points", *HeroPoints);
    list("hero passes", *HeroPasses);
    out << "selected hero " << SelectHeroIdx->valueOf() << " avatar " << AvatarSelected->valueOf() << '\n';
    owned("gadgets", *GtStatusFlags);
    list("gadget counts", *GtQuantities);
    owned("avatars", *AvatarStatus);
    list("trophy states", *TrophyStates);
    list("stats", *UserStatsValue);
    list("prizes", *UserStatsPrize);
    // Every statistic has its own claim mark, kept by the save object and not by a shared value,
    // so it is read through data.
    for (int stat = 0; stat < 6; ++stat) out << "claim " << data.GetStatClaim(stat) << '\n';
    for (const TaskState& task : TaskStates) {
        out << "quest " << task.setup->uid.view() << ' ' << task.setup->goal << ' ' << task.score << ' '
            << task.values.size() << ' ' << minute(task.start) << '\n';
    }
    for (const auto& [uid, goal] : TasksHistory) out << "done " << uid << ' ' << goal << '\n';
    list("modes", *ActiveBattles);
    list("task kinds", *BtlTask_Types);
    for (int slot = 0; slot < 3; ++slot) {
        // The downcast is unchecked: each of the three items has to be a DataStep, or reading
        // steps and limit is undefined.
        const auto& step = static_cast<const DataStep&>(*BtlTask_Steps->Item(slot));
        out << "task " << step.steps() << '/' << step.limit() << '\n';
    }
    out << "all three " << BTL_StateDoAll->valueOf() << ' ' << data.battleTasksClaimed() << '\n';
    list("titan states", *TitanPlayStates);
    list("titans", *TitanPlayIndex);
    list("titan wins", *TitanPlayWins);
    list("titan lost", *TitanPlayLost);
    list("titan total", *TitanPlayTotal);
    list("titan extra", *TitanPlayExtra);
    list("deals", *ShopDealOptions);
    for (const char* id : {"GiftBox", "GetGadget", "GetPass", "TitanStart"}) {
        out << "gift " << id << ' ' << minute(data.GetTimerStart(id)) << '\n';
    }
    for (DataTime* boost : {TimeGoldPass.get(), TimeGoldBag.get(), TimeDoubleCups.get()}) {
        // A boost about to end may end on either side of the saved start's lost seconds.
        const auto left = boost->GetEndTime() - LocalNow();
        // With 90 seconds left a boost prints nothing, with three minutes left it prints its end
        // to the minute. Both sides of a restart apply the same test.
        if (boost->countdown() && left > 2min)
            out << "boost " << boost->id() << ' ' << minute(boost->GetEndTime()) << '\n';
    }
    return out.str();
}

// An unset variable gives the fallback, but one that is set to nothing gives an empty string.
std::string EnvOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : fallback;
}

/// One stretch of play: from the saves at `start` until a random restart point.
class Stretch {
public:
    // The one seed feeds both the game and the stretch's own dice. The parent hands out a
    // different seed for each stretch, so no two stretches roll the same sequence of actions.
    Stretch(int64_t start, uint64_t seed, std::filesystem::path profile)
        : m_game(date::sys_seconds{std::chrono::seconds{start}}, ZONE, std::move(profile), seed, true),
          m_random(seed) {}

    // The snapshot is taken before the first action, so it shows what the saves gave back and
    // nothing that play has changed. The parent compares it with the snapshot the previous process
    // wrote on leaving.
    std::string Load() {
        m_game.Start();
        AttachTimerHandlers();
        return Snapshot(data());
    }

    /// Plays until the restart point; false when the sixty days are over.
    bool Play(int64_t end) {
        // From 1 to 60 actions, 30 or so on average, so restarts fall at uneven places in the
        // player's progress.
        const int actions = std::uniform_int_distribution(1, 60)(m_random);
        for (int i = 0; i < actions; ++i) {
            // The end is tested before an action and not inside it, so the last jump may carry the
            // clock past the end. The next test then stops the play.
            if (Now() >= end) return false;
            Act();
            data().Validate();  // the end of the frame
            // A failed assertion leaves only CheckBalances, and play goes on. The failure still
            // reaches the parent, because the child then exits with a nonzero code.
            CheckBalances();
        }
        // Tested once more, since the last of the actions may have crossed the end after its own
        // test had passed.
        return Now() < end;
    }

    // Whole seconds since the epoch, the form in which clock.txt hands the time to the next
    // process. Any fraction of a second is cut off there.
    int64_t Now() {
        return std::chrono::duration_cast<std::chrono::seconds>(m_game.clock().now().time_since_epoch()).count();
    }
    LocalData& data() { return *m_game.data; }

private:
    // What the controller does when the day timers, the titan timer and the boosts run out.
    void AttachTimerHandlers() {
        // The handlers sit on timers that belong to the process and hold this object's address, so
        // the Stretch must stay alive and in place for as long as a timer can complete. The timer
        // is started again by its own handler, ready for the next day.
        TimeNewBattles->AddCompleteHandler([this](DataTime& timer) {
            SetupBattles(data());
            timer.StartNoonUTC(DeviceUtcNow());
        });
        TimeShopOffers->AddCompleteHandler([this](DataTime& timer) {
            ShopRestartState(data());
            timer.StartNoon();
        });
        // The paid start in TitanStep may have moved slot 0 out of the wait state already. The
        // test keeps a late timer from starting the titan a second time.
        TimeTitanStart->AddCompleteHandler([this](DataTime&) {
            if (TitanPlayStates->GetValueAsInteger(0) == TITAN_STATE_WAIT) OnTitanTimeStart(data());
        });
        // While the bag runs, OnlineBattle locks the gadgets. When it ends, the selected ones have
        // to be checked against the real stock again.
        TimeGoldBag->AddCompleteHandler([](DataTime&) { ValidateGadgetsSelected(); });
    }

    // Gives 0 to below - 1, so Roll(4) is 0, 1, 2 or 3. The argument must be at least 1, because
    // the distribution needs a range that is not empty.
    int Roll(int below) { return std::uniform_int_distribution(0, below - 1)(m_random); }

    void Act() {
        // While the tutorial value is above 0, an action is the tutorial's titan battle and
        // nothing else. The dice below are first thrown once that value has dropped to 0.
        if (TutorialPlayMode->valueOf() > 0) {
            OnTitanTutorialEnter();
            Scores(Roll(60), Roll(60));
            OnTitanBattleComplete(data());
            return;
        }
        // Twelve equal outcomes: an online battle takes three of them, the other branches one
        // each, and 11 falls to the default, the jump in time.
        switch (Roll(12)) {
            case 0:
            case 1:
            case 2: OnlineBattle(); break;
            case 3: TitanStep(); break;
            case 4: ClaimEverything(); break;
            case 5: Gifts(); break;
            case 6: Upgrades(); break;
            case 7: Shop(); break;
            case 8: Choices(); break;
            case 9: Leaderboard(); break;
            case 10: m_game.Wait(1 + Roll(900)); break;
            default:
                // From 30 to 869 minutes, about seven and a half hours on average. At that pace
                // sixty days take some 190 jumps, hence around 2300 actions and 75 stretches.
                m_game.clock().Jump(std::chrono::minutes{30 + Roll(14 * 60)});
                m_game.Wait(1);
                break;
        }
    }

    // Takes the place of playing the battle. Index 0 is the player's score and index 1 the foe's,
    // and equal rolls make a draw. Callers set these before they complete the battle.
    void Scores(int own, int foe) {
        PlayHandScore->SetValue(own, 0);
        PlayHandScore->SetValue(foe, 1);
        PlaySkillApplied->SetValue(Roll(4));
    }

    void OnlineBattle() {
        // A battle needs a pass unless the gold pass is running. With neither, one is bought for
        // the active hero first, and if that purchase fails the action ends without a battle.
        if (AHO_Passes->GetValueAsInteger() <= 0 && !TimeGoldPass->countdown()) {
            SetItemAcquire_Pass(ActiveHeroIdx->valueOf());
            int deficit = NO_DEFICIT;
            if (!OnItemAcquire(0, data(), deficit)) return;
        }
        for (int slot = 0; slot < 2; ++slot) {
            // A negative entry means an empty slot, and a filled one is left as it is.
            if (GadgetsSelected->GetValueAsInteger(slot) >= 0) continue;
            for (int gadget = 0; gadget < 9; ++gadget) {
                // Equality with Owned, not just a nonzero byte, passes over a gadget in another
                // state, such as one already selected.
                if (GtStatusFlags->GetLoByte(gadget) == ItemStatusFlag::Owned && IsGadgetAvailable(gadget)) {
                    // ApplyGadgetSelect is given the gadget but not the slot, so the slot has to
                    // be written here before the call.
                    GtSelect_Active->SetValue(slot);
                    ApplyGadgetSelect(gadget, data());
                    break;
                }
            }
        }
        // One time in four any of the eight modes, otherwise one of the three that are active now,
        // so battle tasks tied to today's modes can advance.
        PlayBattleMode->SetValue(Roll(4) == 0 ? Roll(8) : ActiveBattles->GetValueAsInteger(Roll(3)));
        // Both locks are read from the boosts before anything is spent, and the pass below is
        // taken only when its lock is off.
        LockPlayPasses = TimeGoldPass->countdown();
        LockPlayGadgets = TimeGoldBag->countdown();
        if (!LockPlayPasses) ChangeActiveHeroPasses(-1, data());
        for (int slot = 0; slot < 2; ++slot) {
            const int gadget = GadgetsSelected->GetValueAsInteger(slot);
            // Each filled slot is used in about half of the battles, so gadget stock runs down at
            // an uneven pace.
            if (gadget >= 0 && Roll(2) == 0) OnPlayGadgetApplied(gadget, data());
        }
        Scores(Roll(400), Roll(400));
        // The submitter records instead of sending. About a third of the battles pass a nonempty
        // last argument, the rest an empty one.
        OnBattleComplete(data(), m_server, Roll(3) == 0 ? "stored" : "");
    }

    void TitanStep() {
        // The active titan values follow the location, so it must be set before the state is read.
        // Each call then moves slot 0 on by one step, depending on its state.
        TitanLocation->SetValue(0);
        switch (TitanActiveState->GetValueAsInteger()) {
            case TITAN_STATE_PLAY:
                // Holds 2 only for the length of the battle and is back at 0 before the step ends.
                TitanPlayActive->SetValue(2);
                OnTitanBattleEnter();
                OnTitanBattleStart();
                Scores(Roll(300), Roll(300));
                OnTitanBattleComplete(data());
                TitanPlayActive->SetValue(0);
                break;
            case TITAN_STATE_ASK:
                // Funds are checked first because OnTitanExtraDuel reports no deficit here. The
                // dice are thrown only when the duel can be paid for; otherwise the battle is
                // closed.
                if (ValidateFunds(EconomyId::ExtraDuel) == NO_DEFICIT && Roll(2) == 0) {
                    OnTitanExtraDuel(data());
                } else {
                    OnTitanCloseBattle(data());
                }
                break;
            case TITAN_STATE_WIN: {
                bool currency = false;
                // The win's reward is drawn while the battle is still in the win state, and
                // closing it comes after. The currency flag is filled in but not used here.
                SetUnboxingRandomRewards(data(), RandomRewardRate::Low, currency);
                OnTitanCloseBattle(data());
                break;
            }
            case TITAN_STATE_OVER: OnTitanCloseBattle(data()); break;
            default:
                // Any other state, the wait among them, offers the paid start, taken one time in
                // four when it can be afforded.
                if (ValidateFunds(EconomyId::TitanStart) == NO_DEFICIT && Roll(4) == 0) OnTitanForceStart(data());
                break;
        }
    }

    void ClaimEverything() {
        for (int element = 0; element < TROPHIES_COUNT; ++element) {
            if (TrophyStates->GetValueAsInteger(element) == TrophyState::Сlaim) {
                OnClaimTrophy(element, data());
                // Both ways out of this branch leave the loop, so a call claims one trophy at
                // most. The extra power is added only if the hero's stored points agree with the
                // active hero's view of them.
                if (HeroPoints->GetValueAsInteger(ActiveHeroIdx->valueOf()) != AHO_Points->GetValueAsInteger()) break;
                AddActiveHeroPoints(AmountAddPower->valueOf(), nullptr);
                break;
            }
        }
        for (int index = 0; index < static_cast<int>(TaskStates.size()); ++index) {
            if (TasksDoScore->GetValueAsInteger(index) >= TasksDoGoal->GetValueAsInteger(index)) {
                OnClaimTaskReward(index, data());
                // The loop stops after one claim, so it does not run on by index over a task list
                // that the claim may have changed.
                break;
            }
        }
        // The reward is drawn first and the prize marked as claimed after it. Both the state and
        // the mark are in the snapshot, so a restart must keep them.
        if (BTL_StateDoAll->valueOf() == 1) {
            bool currency = false;
            SetUnboxingRandomRewards(data(), RandomRewardRate::Normal, currency);
            SetBattleTasksPrizeClaimed(data());
        }
        OnClaimUserStatsPrize(data());
        // The call itself does the work, one waiting reward at a time, until it returns false.
        // That leaves none pending when the stretch ends.
        while (ApplyRewardNext()) {
        }
    }

    void Gifts() {
        // A gift is taken only when its timer is not counting down, so several claims in one
        // stretch need time to pass between them.
        if (!TimeGetPresent->countdown()) SetUnboxingCurrency(data(), true, 1);
        if (!TimeGetGadget->countdown()) SetUnboxingGadgets(data(), true);
        if (!TimeGetPass->countdown()) {
            RestartGiftTimer(*TimeGetPass, data());
            SetClaimFightPasses(0, data());
        }
    }

    void Upgrades() {
        // The ratio must be exactly 1000, the level below 9 and the price covered: a hero at level
        // 8 may go up, one at level 9 is left alone. The funds are looked at last.
        if (AHO_LvlUpRatio->GetValueAsInteger() == 1000 && AHO_Level->GetValueAsInteger() < 9 &&
            ValidateActiveHeroUpgradeFunds() == NO_DEFICIT) {
            SetActiveHeroLevelUp(data());
        }
        if (UserLUP_Ratio->valueOf() == 1000 && TotalUserLevel->valueOf() < 7) SetUserLevelUp(data());
    }

    void Shop() {
        int deficit = NO_DEFICIT;
        if (Roll(3) == 0) {
            // The outcome and the deficit are ignored on purpose: a purchase the player cannot
            // afford is part of normal play, and CheckBalances then proves that no total went
            // below zero.
            OnShopAcquireDeal(Roll(2), data(), deficit);
        } else {
            OnShopAcquireItem(Roll(SHOP_OPTIONS_COUNT), data(), deficit);
        }
        while (ApplyRewardNext()) {
        }
        if (Roll(3) == 0 && ValidateFunds(EconomyId::GoldBag) == NO_DEFICIT) OnItemAcquire_GoldBag(data());
        if (Roll(3) == 0) {
            // What to buy is set first and OnItemAcquire then buys it, the same pair of calls as
            // for the pass in OnlineBattle.
            SetItemAcquire_Gadget(Roll(2));
            OnItemAcquire(Roll(2), data(), deficit);
        }
    }

    void Choices() {
        const int hero = Roll(12);
        // A roll that hits a hero who is not enabled changes nothing. Otherwise the selection, the
        // active index and the saved identifier are changed together, so that a restart finds the
        // same hero.
        if (IsHeroEnabled(hero)) {
            SetHeroSelected(hero);
            ActiveHeroIdx->SetValue(hero);
            data().heroSelectedId(HeroIdentifiers->GetValueAsString(hero));
        }
        // The roll is a position in the display order, which this list turns into the avatar's
        // index. The status is looked up by that index.
        const int avatar = AvatarOrderView->GetValueAsInteger(Roll(40));
        if (AvatarStatus->GetLoByte(avatar) == ItemStatusFlag::Owned) {
            ApplyUserAvatar(avatar);
            // Read back after ApplyUserAvatar, so the save receives what was really selected.
            data().userAvatarIndex(AvatarSelected->valueOf());
        }
    }

    void Leaderboard() {
        const DateTime utcNow = DeviceUtcNow();
        if (Roll(2) == 0) {
            // The version is one above the last one recorded, so the result counts as newer. The
            // rank runs from 1 to 1200 and the date is cut to the start of the UTC day.
            UpdateBoardFinal({.LastBoardRank = 1 + Roll(1200),
                              .LastBoardDate = DateTime{date::floor<date::days>(utcNow)},
                              .LastBoardVersion = data().boardResultVersion() + 1},
                             data());
        }
        // Runs on every visit, with or without a fresh result, so applying when nothing new has
        // come in is exercised too.
        ApplyActualBoardResult(data());
        // An if and not a loop: one visit opens at most one chest, even if the crowns would pay
        // for more.
        if (CrownsScore->valueOf() >= CrownsGoal->valueOf()) {
            OnClaimCrownChestPrize(data());
            bool currency = false;
            SetUnboxingRandomRewards(data(), RandomRewardRate::High, currency);
        }
    }

    void CheckBalances() {
        // Zero is allowed. The coins and gems are checked twice, as the running total and as the
        // save object holds them, so a fault in either one shows.
        ASSERT_GE(TotalCoins->valueOf(), 0);
        ASSERT_GE(TotalGems->valueOf(), 0);
        ASSERT_GE(data().userTotalCoins(), 0);
        ASSERT_GE(data().userTotalGems(), 0);
        ASSERT_GE(CrownsScore->valueOf(), 0);
        ASSERT_GE(TotalTrophies->valueOf(), 0);
        for (int hero = 0; hero < 12; ++hero) ASSERT_GE(HeroPasses->GetValueAsInteger(hero), 0);
        for (int gadget = 0; gadget < 9; ++gadget) ASSERT_GE(GtQuantities->GetValueAsInteger(gadget), 0);
    }

    MetaGame m_game;
    std::mt19937_64 m_random;
    testing::RecordingSubmitter m_server;
};

// A stretch of play when started by the test below; skipped otherwise.
TEST(SixtyDays, Stretch) {
    const std::string dir = EnvOr("SEVENFOLD_META_STRETCH", "");
    // An ordinary run of the whole program sets no directory, so this test skips itself and does
    // not touch any saves.
    if (dir.empty()) GTEST_SKIP() << "run by SixtyDays.PlayedThroughRestarts";
    const std::filesystem::path base(dir);
    const int64_t start = std::stoll(EnvOr("SEVENFOLD_META_START", "0"));
    const uint64_t seed = std::stoull(EnvOr("SEVENFOLD_META_SEED", "1"));
    Stretch stretch(start, seed, base / "profile");
    std::ofstream(base / "loaded.txt") << stretch.Load();
    // The end is fixed from the first day, not from this stretch's start, so all stretches share
    // it. The braces make the multiplication 64-bit.
    const bool more = stretch.Play(START_SECONDS + int64_t{DAYS} * 24 * 3600);
    std::ofstream(base / "left.txt") << Snapshot(stretch.data());
    // Three numbers the parent reads in this order: the time to go on from, 1 if play is to
    // continue, and the total of fights so far.
    std::ofstream(base / "clock.txt") << stretch.Now() << ' ' << (more ? 1 : 0) << ' '
                                      << stretch.data().statTotalFights() << '\n';
}

// A file that cannot be opened reads as an empty string and raises no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int RunStretch(const std::filesystem::path& dir, int64_t start, uint64_t seed) {
    // The link names the running program, so the child is the same build as the parent.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> args{program, "--gtest_filter=SixtyDays.Stretch"};
    // These stand ahead of the inherited variables, so a search from the front finds them before
    // any of the same name.
    std::vector<std::string> env{"SEVENFOLD_META_STRETCH=" + dir.string(),
                                 "SEVENFOLD_META_START=" + std::to_string(start),
                                 "SEVENFOLD_META_SEED=" + std::to_string(seed)};
    for (char** entry = environ; *entry != nullptr; ++entry) env.emplace_back(*entry);
    std::vector<char*> argv;
    std::vector<char*> envp;
    // Pointers are taken only after both lists are complete. A later push_back could move the
    // strings and leave the pointers dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    for (std::string& entry : env) envp.push_back(entry.data());
    // Both arrays must end in a null pointer, which is how the spawned program finds their length.
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // Each stretch's own output goes to a log beside its saves.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (dir / "stretch.log").string();
    // O_TRUNC empties the log each time, so after a failure it holds only the stretch that failed.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open above, because it copies the descriptor that the open has put in place.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // Blocks until the child is done, so only one process at a time works on the saves.
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit code and gives -1, which the caller's comparison with
    // 0 treats as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SixtyDays, PlayedThroughRestarts) {
    const std::filesystem::path dir = testing::TestProfile();
    // Saves left by an earlier run would make the first stretch start in the middle of a game.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int64_t now = START_SECONDS;
    std::string left;
    int restarts = 0;
    int fights = 0;
    for (bool more = true; more; ++restarts) {
        // The counter numbers the stretches from 0, giving seeds 1000, 1001 and so on. The failure
        // text carries that number and the child's own log.
        ASSERT_EQ(RunStretch(dir, now, 1000 + static_cast<uint64_t>(restarts)), 0) << "stretch " << restarts << ":\n"
                                                                                   << ReadFile(dir / "stretch.log");
        const std::string loaded = ReadFile(dir / "loaded.txt");
        // The first stretch has nothing before it to compare with.
        if (!left.empty()) {
            ASSERT_EQ(loaded, left) << "restart " << restarts;
        }
        left = ReadFile(dir / "left.txt");
        std::istringstream clock(ReadFile(dir / "clock.txt"));
        // Starts at 0, so an empty clock file ends the loop instead of repeating it.
        int flag = 0;
        clock >> now >> flag >> fights;
        more = flag != 0;
        // Stops a run whose clock does not get to the end.
        ASSERT_LT(restarts, 5000);
    }
    // Reached only on success: an assertion above returns early and leaves the saves and the log
    // in place to look at.
    std::filesystem::remove_all(dir);
    std::cout << restarts << " restarts, " << fights << " fights over " << DAYS << " days\n";
    // Guards against a run that passes because hardly anything happened in it.
    EXPECT_GT(restarts, 10);
    EXPECT_GT(fights, 100);
}

}  // namespace
}  // namespace sevenfold::DataSetup
