// battle_ms: a whole battle against the bot, undrawn, at 60 steps of game time a second: the session, the field,
// the board and the bot's thinking, with the local player letting every turn run out. The median of several
// battles, in milliseconds of the machine's time.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "battle/session/null_outlets.h"
#include "battle/session/play_session.h"
#include "data/values/data_time.h"
#include "engine/core/host.h"
#include "meta/initialize.h"
#include "meta/values.h"
#include "tools/bench/figure.h"

namespace {

constexpr int BATTLES = 15;
constexpr float STEP = 1.0f / 60.0f;
constexpr int STEPS_MAX = 60 * 60 * 60;

double BattleMs(int mode) {
    using namespace sevenfold;
    DataSetup::TitanPlayActive->SetValue(0);
    DataSetup::TotalPoints->SetValue(1);
    DataSetup::PlayBattleMode->SetValue(mode);
    DataSetup::PlayHandScore->SetValue(0, 0);
    DataSetup::PlayHandScore->SetValue(0, 1);
    NullBattleOutlets outlets;
    PlaySession session(outlets.outlets(), nullptr);
    session.SetConnectivityProbe(ConnectivityProbe::AlwaysOnline());
    const auto start = std::chrono::steady_clock::now();
    session.StartMatching();
    session.StartPlay();
    for (int step = 0; step < STEPS_MAX && !outlets.gameOver; ++step) {
        engine::Host::current().clock().Tick(STEP);
        DataTime::AdvanceTimes();
        session.OnUpdate();
        session.OnLateUpdate();
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void MeasureBattle() {
    engine::Host host({.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
                       .seed = 3,
                       .profile = std::filesystem::temp_directory_path() / "bench-battle"});
    sevenfold::DataSetup::Initialize();
    sevenfold::DataSetup::GadgetsSelected->SetValue(0, 0);
    sevenfold::DataSetup::GadgetsSelected->SetValue(1, 1);
    std::vector<double> times;
    for (int i = 0; i < BATTLES; ++i) times.push_back(BattleMs(i % 8));
    std::nth_element(times.begin(), times.begin() + BATTLES / 2, times.end());
    bench::Report("battle_ms", times[BATTLES / 2]);
}

const bench::Measurement BATTLE{"battle_ms", MeasureBattle};

}  // namespace
