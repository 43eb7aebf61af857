#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/save/local_data.h"
#include "engine/core/host.h"
#include "meta/avatars.h"
#include "meta/battle_tasks.h"
#include "meta/boosts.h"
#include "meta/gadgets.h"
#include "meta/heroes.h"
#include "meta/initialize.h"
#include "meta/leaderboard.h"
#include "meta/profile.h"
#include "meta/quests.h"
#include "meta/settlement.h"
#include "meta/shop.h"
#include "meta/stat_goals.h"
#include "meta/titans.h"
#include "meta/trophy_road.h"
#include "meta/values.h"

namespace sevenfold::DataSetup::testing {

/// Collects the scores a settlement submits.
struct RecordingSubmitter : IScoreSubmitter {
    std::vector<int> own;
    std::vector<std::pair<std::string, int>> opponents;
    void SubmitLeaderboardScore(int score) override { own.push_back(score); }
    void SubmitOpponentScore(std::string_view userId, int score) override { opponents.emplace_back(userId, score); }
};

/// An empty profile folder of the running test's own. The process id keeps apart the same test run from several
/// checkouts at once.
inline std::filesystem::path TestProfile() {
    auto path = std::filesystem::path(::testing::TempDir()) /
                ("meta_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    return path;
}

/// The meta-game as the game starts it: a host on a virtual calendar, the save store on a profile folder, the
/// lists filled from the tables and everything restored from the save in the game's order.
class MetaGame {
public:
    /// A game whose profile folder is removed with it unless `keepProfile` (the stretches of play that hand their
    /// saves to the next process keep theirs).
    MetaGame(date::sys_seconds start, const char* zone, std::filesystem::path profile, uint64_t seed = 1,
             bool keepProfile = false)
        : m_profile(keepProfile ? std::filesystem::path() : profile),
          m_host({.clock = engine::Clock(start, date::locate_zone(zone)),
                  .seed = seed,
                  .profile = std::move(profile),
                  .app_version = "1.0"}) {}
    ~MetaGame() {
        data.reset();
        if (!m_profile.empty()) std::filesystem::remove_all(m_profile);
    }
    MetaGame(const MetaGame&) = delete;
    MetaGame& operator=(const MetaGame&) = delete;

    /// Loads (or creates) the saves and restores the meta-game from them. Runs once per process, since the values
    /// are the process's own.
    void Start() {
        data = std::make_unique<LocalData>(LocalDataLinks{.generateBaseUserNick = GenerateBaseUserNick});
        data->LoadPrefs();
        data->LoadSetup();
        Initialize();
        SetupUserProfile(*data);
        SetupTimers(*data);
        SetupTrophies(*data);
        SetupAvatars(*data);
        SetupHeroes(*data);
        SetupBattles(*data);
        SetupTasks(*data);
        SetupUserStats(*data);
        SetupGadgets(*data);
        SetupTitans(*data);
        SetupShop(*data);
        // The game applies the backend's last board result here; the stored one stands in for it.
        SetupBoardResult(*data);
        data->Validate();
    }

    /// Lets `seconds` of game and calendar time pass, advancing the timers as the frame loop does.
    void Wait(double seconds) {
        for (double left = seconds; left > 0; left -= 1.0) {
            m_host.clock().Tick(std::min(left, 1.0));
            DataTime::AdvanceTimes();
        }
    }

    /// Starts and gives the save store, for fixtures that keep a reference to it.
    LocalData& Started() {
        Start();
        return *data;
    }

    engine::Host& host() { return m_host; }
    engine::Clock& clock() { return m_host.clock(); }

    std::unique_ptr<LocalData> data;

private:
    std::filesystem::path m_profile;
    engine::Host m_host;
};

inline date::sys_seconds At(int year, unsigned month, unsigned day, int hour) {
    return date::sys_days{date::year{year} / month / day} + std::chrono::hours{hour};
}

}  // namespace sevenfold::DataSetup::testing
