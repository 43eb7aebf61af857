// Journeys through the whole game as a player makes them: the real game with a server on loopback, on a virtual
// clock, driven by taps and drags on what the screen shows. Nothing here calls a handler or sets a value of the
// game; what is read afterwards is what the player would see (coins, cups, the mode on screen).

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>

#include "app/game_connection.h"
#include "app/game_main.h"
#include "app/game_manager.h"
#include "data/save/local_data.h"
#include "data/values/data_int.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/host.h"
#include "engine/scene/object.h"
#include "ids/mode_id.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/shop_setup.h"
#include "meta/values.h"
#include "server/embedded_server.h"
#include "tests/server/restartable_port.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "ui/keyboard/ui_keyboard.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;
using playtest::GameDriver;
using playtest::IsResult;
using playtest::TapWhenShown;

constexpr float START_WAIT = 60;
constexpr float BATTLE_WAIT = 900;
constexpr int SETTLE_FRAMES = 60;
constexpr int TAP_ROUNDS = 12;

namespace fs = std::filesystem;

fs::path Scratch(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("sevenfold-journey-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    return folder;
}

struct Progress {
    int coins = 0;
    int gems = 0;
    int cups = 0;
    int heroLevel = 0;
    bool operator==(const Progress&) const = default;
};

Progress Shown() {
    return {.coins = DataSetup::TotalCoins->valueOf(),
            .gems = DataSetup::TotalGems->valueOf(),
            .cups = DataSetup::TotalPoints->valueOf(),
            .heroLevel = DataSetup::AHO_Level->GetValueAsInteger()};
}

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "coins " << p.coins << " gems " << p.gems << " cups " << p.cups << " level " << p.heroLevel;
}

// Taps through result, reward and unboxing screens until the hub shows.
bool TapToHub(GameDriver& game) {
    for (int round = 0; round < TAP_ROUNDS && game.mode() != int(ModeId::Main); ++round) {
        if (!TapWhenShown(game, "Screen_TapContinue", 2) && !TapWhenShown(game, "tapArea", 1)) {
            TapWhenShown(game, "btn_Back", 1);
        }
        game.Frames(SETTLE_FRAMES);
    }
    return game.mode() == int(ModeId::Main);
}

// A new player's first start through the tutorial to the hub: played once, and copied for the journeys that begin
// at the hub.
const fs::path& HubProfile() {
    static const fs::path folder = [] {
        const fs::path profile = Scratch("hub");
        GameDriver game({.seed = 1, .profile = profile});
        if (!playtest::PlayFirstStart(game) || !TapToHub(game)) return fs::path();
        return profile;
    }();
    return folder;
}

// The shared first start goes with the test program.
class RemoveHub : public ::testing::Environment {
public:
    void TearDown() override { Scratch("hub"); }
};
const auto* const REMOVE_HUB = ::testing::AddGlobalTestEnvironment(new RemoveHub);

fs::path CopyOfHub(const std::string& name) {
    const fs::path copy = Scratch(name);
    if (!HubProfile().empty()) fs::copy(HubProfile(), copy, fs::copy_options::recursive);
    return copy;
}

// From the hub into an online battle, with both stakes or with none.
bool EnterOnlineBattle(GameDriver& game, bool stakes) {
    return TapWhenShown(game, "btn_Play") && TapWhenShown(game, "Assembly_BattleInfo_1") &&
           TapWhenShown(game, stakes ? "btn_Yes" : "btn_No");
}

// Taps the control until the mode on screen changes (a result screen takes taps only after a moment).
bool TapToLeave(GameDriver& game, std::string_view path) {
    const int mode = game.mode();
    for (int round = 0; round < TAP_ROUNDS && game.mode() == mode; ++round) {
        TapWhenShown(game, path, 2);
        game.Frames(SETTLE_FRAMES);
    }
    return game.mode() != mode;
}

// What a tap could reach now, for a failure's message.
std::string Seen(GameDriver& game) {
    std::string seen = "mode " + std::to_string(game.mode()) + ":";
    for (const auto& target : game.Targets()) seen += "\n  " + target.path;
    return seen;
}

// Changes the saved progress of a profile whose game is not running, as the days of play that the change stands for
// would have left it.
void Prepare(const fs::path& profile, const std::function<void(LocalData&)>& change) {
    const GameDriver::Settings defaults;
    engine::Host host({.clock = engine::Clock(std::chrono::time_point_cast<std::chrono::seconds>(defaults.start),
                                              date::locate_zone(defaults.zone)),
                       .profile = profile,
                       .app_version = "1.0"});
    DataInt music, sound, notify, howPlay;
    LocalData data({.generateBaseUserNick = [] { return std::string("Hero 1"); },
                    .settingMusicOn = &music,
                    .settingSoundOn = &sound,
                    .settingNotifyOn = &notify,
                    .howPlayOpened = &howPlay});
    data.LoadPrefs();
    data.LoadSetup();
    change(data);
    data.MarkModifiedSetup();
    data.Validate();
}

class Journey : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(HubProfile().empty()) << "the first start did not reach the hub"; }
    void TearDown() override {
        for (const fs::path& folder : m_folders) fs::remove_all(folder);
    }

    fs::path Hub(const std::string& name) {
        m_folders.push_back(CopyOfHub(name));
        return m_folders.back();
    }
    fs::path Folder(const std::string& name) {
        m_folders.push_back(Scratch(name));
        return m_folders.back();
    }

    static std::unique_ptr<GameDriver> Open(GameDriver::Settings settings) {
        auto game = std::make_unique<GameDriver>(std::move(settings));
        EXPECT_EQ(game->failure(), "");
        return game;
    }

private:
    std::vector<fs::path> m_folders;
};

// --- First start, battles and bets ----------------------------------------------------------------------------

// The bot's play against the rival's is not certain to win: the player plays again, staking what the gems still
// cover, until the first win.
TEST_F(Journey, FirstStartToFirstWinWithItsBet) {
    constexpr int ATTEMPTS = 5;
    GameDriver game({.seed = 1, .profile = Folder("first")});
    const auto tutorial = playtest::PlayFirstStart(game);
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(TapToHub(game));

    bool won = false;
    bool gemsStaked = false;
    Progress before;
    for (int attempt = 0; attempt < ATTEMPTS && !won; ++attempt) {
        before = Shown();
        gemsStaked = before.gems >= GameManager::BET_GEMS_SET;
        ASSERT_TRUE(TapWhenShown(game, "btn_Play") && TapWhenShown(game, "Assembly_BattleInfo_1"));
        if (!gemsStaked) {
            ASSERT_TRUE(TapWhenShown(game, "panel_2/checkbox"));
        }
        ASSERT_TRUE(TapWhenShown(game, "btn_Yes"));
        EXPECT_EQ(Shown().coins, before.coins - GameManager::BET_COINS_SET);
        EXPECT_EQ(Shown().gems, before.gems - (gemsStaked ? GameManager::BET_GEMS_SET : 0));
        ASSERT_TRUE(playtest::PlayBattle(game, BATTLE_WAIT));
        ASSERT_TRUE(game.RunUntil([&] { return IsResult(game.mode()); }, 5)) << game.mode();
        won = game.mode() == int(ModeId::GameVictory);
        if (!won) {
            ASSERT_TRUE(TapToHub(game));
        }
    }
    ASSERT_TRUE(won);
    // The stakes come back with the win, and the winnings wait on the hub.
    EXPECT_EQ(Shown().coins, before.coins);
    EXPECT_EQ(Shown().gems, before.gems);
    EXPECT_GT(Shown().cups, before.cups);
    ASSERT_TRUE(TapToLeave(game, "Screen_TapContinue"));
    ASSERT_TRUE(TapWhenShown(game, "Screen_BetReward/tapArea")) << Seen(game);
    ASSERT_TRUE(TapToHub(game));
    ASSERT_TRUE(TapWhenShown(game, "holder_betWinCoins"));
    ASSERT_TRUE(TapWhenShown(game, "holder_betWinGems"));
    game.Frames(SETTLE_FRAMES);
    EXPECT_EQ(Shown().coins, before.coins + GameManager::BET_COINS_WON);
    EXPECT_EQ(Shown().gems, before.gems + (gemsStaked ? GameManager::BET_GEMS_WON : 0));
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// A player who makes no move loses when the turns run out; the stakes stay lost, and a further bet that the gems
// no longer cover opens the shop on gems instead of a search.
TEST_F(Journey, LostBetAndAShortageOfGems) {
    GameDriver game({.seed = 4, .profile = Hub("lost")});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
    const Progress before = Shown();
    ASSERT_TRUE(EnterOnlineBattle(game, true));
    ASSERT_TRUE(game.RunUntil([&] { return IsResult(game.mode()); }, BATTLE_WAIT));
    EXPECT_EQ(game.mode(), int(ModeId::GameDefeat));
    EXPECT_EQ(Shown().coins, before.coins - GameManager::BET_COINS_SET);
    EXPECT_EQ(Shown().gems, before.gems - GameManager::BET_GEMS_SET);

    ASSERT_TRUE(TapToHub(game));
    // Spend the gems down below a stake, a bet at a time, then ask for one more.
    while (Shown().gems >= GameManager::BET_GEMS_SET) {
        ASSERT_TRUE(EnterOnlineBattle(game, true));
        ASSERT_TRUE(TapWhenShown(game, "btnCancel"));
        ASSERT_TRUE(game.WaitMode(int(ModeId::Battles), 5));
        ASSERT_TRUE(TapWhenShown(game, "btn_Back"));
    }
    const Progress short_of_gems = Shown();
    ASSERT_TRUE(EnterOnlineBattle(game, true));
    EXPECT_TRUE(game.WaitMode(int(ModeId::Shop), 5)) << game.mode();
    EXPECT_EQ(Shown(), short_of_gems);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// --- Over restarts, lost saves and a failing server --------------------------------------------------------------

TEST_F(Journey, SettingsAndProgressSurviveARestart) {
    const fs::path profile = Hub("settings");
    Progress kept;
    {
        GameDriver game({.seed = 5, .profile = profile});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
        ASSERT_TRUE(TapWhenShown(game, "btn_Settings"));
        ASSERT_TRUE(TapWhenShown(game, "switchers/Switcher_1"));
        ASSERT_TRUE(TapWhenShown(game, "switchers/Switcher_3"));
        game.Frames(SETTLE_FRAMES);
        ASSERT_EQ(DataSetup::SettingMusicOn->valueOf(), 0);
        kept = Shown();
    }
    GameDriver again({.seed = 6, .profile = profile});
    ASSERT_TRUE(again.WaitMode(int(ModeId::Main), START_WAIT));
    EXPECT_EQ(DataSetup::SettingMusicOn->valueOf(), 0);
    EXPECT_EQ(DataSetup::SettingSoundOn->valueOf(), 1);
    EXPECT_EQ(DataSetup::SettingNotifyOn->valueOf(), 0);
    EXPECT_EQ(Shown(), kept);
}

// The progress document is lost or spoilt on the device: the backend's copy of it comes back at the next start.
TEST_F(Journey, ProgressComesBackAfterTheSavesAreDeletedOrDamaged) {
    const fs::path profile = Hub("restore");
    Progress won;
    {
        GameDriver game({.seed = 7, .profile = profile});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
        ASSERT_TRUE(EnterOnlineBattle(game, false));
        ASSERT_TRUE(playtest::PlayBattle(game, BATTLE_WAIT));
        ASSERT_TRUE(TapToHub(game));
        won = Shown();
        // The backend takes its copy in the background; give it a few seconds.
        game.RunUntil([] { return false; }, 10);
    }
    for (const bool damage : {false, true}) {
        SCOPED_TRACE(damage ? "damaged" : "deleted");
        if (damage) {
            std::ofstream(profile / "setup.mvt", std::ios::binary | std::ios::trunc) << "not a save at all";
        } else {
            fs::remove(profile / "setup.mvt");
        }
        GameDriver game({.seed = 8, .profile = profile});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT)) << game.mode();
        EXPECT_EQ(Shown(), won);
    }
}

// Closes the network error as a player does, again if the next login fails too (a server that has only just come
// back, on a busy machine), until the game goes on to `next`.
bool CloseNetworkError(GameDriver& game, int next) {
    constexpr int TRIES = 3;
    constexpr float LOGIN_WAIT = 20;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        if (game.mode() == int(ModeId::ErrorMsgNetwork) && !TapWhenShown(game, "Screen_Message")) return false;
        if (game.RunUntil([&] { return game.mode() == next || game.mode() == int(ModeId::ErrorMsgNetwork); },
                          LOGIN_WAIT) &&
            game.mode() == next) {
            return true;
        }
    }
    return game.WaitMode(next, LOGIN_WAIT);
}

// A server of the test's own on loopback, which it can stop and start again on the same port.
class NamedServer {
public:
    /// With `ofProfile`, the server serves from the database and certificate that a game's private server left in
    /// its profile, so that the game's player plays on.
    NamedServer(const fs::path& folder, std::string least, std::string build, bool ofProfile = false) {
        fs::create_directories(folder);
        m_config.address = "127.0.0.1";
        m_config.database = folder / "server.db";
        if (ofProfile) {
            m_config.certificate = folder / "server-cert.pem";
            m_config.key = folder / "server-key.pem";
        }
        m_config.least_version = std::move(least);
        m_config.build_version = std::move(build);
        std::string error;
        m_running = server::testing::StartOnRestartablePort(
            m_config, [&] { return server::EmbeddedServer::Start(m_config, error); });
        EXPECT_TRUE(m_running) << error;
        if (m_running) m_certificate = m_running->certificate();
    }
    void Start() {
        std::string error;
        m_running = server::EmbeddedServer::Start(m_config, error);
        ASSERT_TRUE(m_running) << error;
        m_certificate = m_running->certificate();
    }
    void Stop() { m_running.reset(); }
    GameDriver::Settings For(const fs::path& profile, uint64_t seed) const {
        return {.seed = seed,
                .profile = profile,
                .server = "127.0.0.1:" + std::to_string(m_config.port),
                .ca = m_certificate};
    }

private:
    server::ServerConfig m_config;
    std::unique_ptr<server::EmbeddedServer> m_running;
    fs::path m_certificate;
};

// The game's own version is 1.0.0: a build of 1.1 is newer, a least version of 2 is beyond it.
constexpr const char* SAME_LEAST = "1";

TEST_F(Journey, ServerDownAtStartUp) {
    NamedServer named(Folder("down-server"), SAME_LEAST, "1.0");
    named.Stop();
    GameDriver game(named.For(Folder("down"), 9));
    ASSERT_TRUE(game.WaitMode(int(ModeId::ErrorMsgNetwork), START_WAIT)) << game.mode();
    named.Start();
    // Closing the message logs in again; a new player goes on to the tutorial.
    ASSERT_TRUE(CloseNetworkError(game, int(ModeId::TutorialEntry))) << Seen(game);
}

// The server goes while the player is at the hub. A battle against a stand-in still ends (the stand-in finds the
// device offline), and its result waits in the game, which tries again quietly; the leaderboard, which only the
// server can give, shows the network error. Closing it with the server back returns to the hub, and the waiting
// result reaches the server: a device that then loses its saves gets it back.
TEST_F(Journey, ServerDownInPlay) {
    const fs::path hub = Hub("down-in-play");
    NamedServer named(hub, SAME_LEAST, "1.0", true);
    Progress played;
    {
        GameDriver game(named.For(hub, 15));
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT)) << game.mode();
        named.Stop();
        ASSERT_TRUE(EnterOnlineBattle(game, false));
        ASSERT_TRUE(playtest::PlayBattle(game, BATTLE_WAIT));
        ASSERT_TRUE(TapToHub(game)) << Seen(game);
        played = Shown();
        ASSERT_TRUE(TapWhenShown(game, "holder_footer/menu/element_4"));
        ASSERT_TRUE(game.WaitMode(int(ModeId::ErrorMsgNetwork), START_WAIT)) << Seen(game);
        named.Start();
        ASSERT_TRUE(CloseNetworkError(game, int(ModeId::Main))) << Seen(game);
        EXPECT_EQ(Shown(), played);
        game.RunUntil([] { return false; }, 10);
    }
    fs::remove(hub / "setup.mvt");
    GameDriver again(named.For(hub, 16));
    ASSERT_TRUE(again.WaitMode(int(ModeId::Main), START_WAIT)) << again.mode();
    EXPECT_EQ(Shown(), played);
}

TEST_F(Journey, OptionalAndRequiredUpdate) {
    {
        NamedServer newer(Folder("optional-server"), SAME_LEAST, "1.1");
        GameDriver game(newer.For(Folder("optional"), 10));
        ASSERT_TRUE(game.RunUntil([] { return DataSetup::UpdateOptional->valueOf() == 1; }, START_WAIT));
        // The offer stands for a while, then the game goes on.
        ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialEntry), START_WAIT)) << game.mode();
    }
    NamedServer required(Folder("required-server"), "2", "2.0");
    GameDriver game(required.For(Folder("required"), 11));
    ASSERT_TRUE(game.RunUntil([] { return DataSetup::UpdateRequired->valueOf() == 1; }, START_WAIT));
    game.RunUntil([] { return false; }, 10);
    EXPECT_EQ(game.mode(), int(ModeId::SplashScreen));
    ASSERT_TRUE(TapWhenShown(game, "btn_Update"));
    ASSERT_EQ(game.opened().size(), 1u);
    // Back from the store page, the game starts afresh.
    game.Pause(true);
    game.Pause(false);
    EXPECT_TRUE(game.RunUntil([&] { return game.relaunched(); }, 3));
}

// Types on the game's own name keyboard, key by key.
bool TypeName(GameDriver& game, std::string_view name) {
    UIKeyboard* keyboard = nullptr;
    game.RunUntil(
        [&] {
            auto target = game.FindTarget("Screen_Keyboard/Keyboard");
            keyboard = target ? dynamic_cast<UIKeyboard*>(target->control) : nullptr;
            return keyboard && keyboard->opened() && !keyboard->inTransit();
        },
        5);
    if (!keyboard) return false;
    const auto press = [&](auto matches) {
        for (const UIKeyboard::KeyAction& key : keyboard->keys()) {
            const auto* rect = key.keyRect ? key.keyRect->GetComponent<engine::RectTransform>() : nullptr;
            if (!rect || !matches(key)) continue;
            const glm::vec2 local = rect->rect().center();
            game.TapAt(game.ToScreen(key.keyRect->transform().TransformPoint({local.x, local.y, 0})));
            return true;
        }
        return false;
    };
    // Clears what the display holds (at most a display's width of letters) before typing.
    constexpr int LONGEST_NAME = 24;
    for (int i = 0; i < LONGEST_NAME; ++i) {
        if (!press([](const auto& key) { return key.keyCode == UIKeyboard::KEY_DELETE; })) return false;
    }
    for (const char letter : name) {
        const char lower = char(std::tolower(letter));
        if (!press([&](const auto& key) { return key.keyChar == lower; })) return false;
    }
    return press([](const auto& key) { return key.keyCode == UIKeyboard::KEY_RETURN; });
}

// A player names themselves and picks an avatar; another player, later, on the same server, finds that name on the
// leaderboard.
TEST_F(Journey, NameAndAvatarSeenOnAnotherPlayersLeaderboard) {
    const fs::path hub = Hub("named");
    server::ServerConfig config{.address = "127.0.0.1",
                                .port = 0,
                                .database = hub / "server.db",
                                .certificate = hub / "server-cert.pem",
                                .key = hub / "server-key.pem",
                                .least_version = SAME_LEAST,
                                .build_version = "1.0"};
    std::string error;
    const auto running = server::EmbeddedServer::Start(config, error);
    ASSERT_TRUE(running) << error;
    const GameDriver::Settings named{.server = "127.0.0.1:" + std::to_string(running->port()),
                                     .ca = running->certificate()};
    std::string avatar;
    {
        GameDriver game({.seed = 13, .profile = hub, .server = named.server, .ca = named.ca});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT)) << game.mode();
        ASSERT_TRUE(TapWhenShown(game, "holder_Buttons/element_1"));
        ASSERT_TRUE(TapWhenShown(game, "holderUsername/btn_Edit"));
        ASSERT_TRUE(TypeName(game, "Zorabel"));
        game.Frames(SETTLE_FRAMES);
        ASSERT_EQ(DataSetup::UserNickName->GetValueAsString(), "Zorabel");
        // An avatar of the owned ones other than the first: taps on locked ones do nothing.
        ASSERT_TRUE(TapWhenShown(game, "holderAvatar/btn_Select"));
        ASSERT_TRUE(game.WaitMode(int(ModeId::Avatars), 5));
        game.Frames(SETTLE_FRAMES);
        const int first = DataSetup::AvatarSelected->valueOf();
        for (const auto& target : game.Targets()) {
            if (target.path.find("Screen_Avatars/") == std::string::npos || !target.path.ends_with("/content"))
                continue;
            game.TapAt(target.centre);
            game.Frames(2);
            if (DataSetup::AvatarSelected->valueOf() != first) break;
        }
        ASSERT_NE(DataSetup::AvatarSelected->valueOf(), first);
        avatar = DataSetup::AvatarOwnImage->GetValueAsString();
        ASSERT_TRUE(TapWhenShown(game, "btn_Back"));
        // A win puts the player on the board.
        ASSERT_TRUE(TapToHub(game));
        ASSERT_TRUE(EnterOnlineBattle(game, false));
        ASSERT_TRUE(playtest::PlayBattle(game, BATTLE_WAIT));
        ASSERT_TRUE(TapToHub(game));
        game.RunUntil([] { return false; }, 5);
    }
    GameDriver other({.seed = 14, .profile = Folder("other"), .server = named.server, .ca = named.ca});
    ASSERT_TRUE(playtest::PlayFirstStart(other));
    ASSERT_TRUE(TapToHub(other));
    ASSERT_TRUE(TapWhenShown(other, "holder_footer/menu/element_4"));
    int row = -1;
    const auto listed = [&] {
        for (int i = 0; i < DataSetup::LeadersNames->Count(); ++i) {
            if (DataSetup::LeadersNames->GetValueAsString(i) == "Zorabel") row = i;
        }
        return row >= 0;
    };
    ASSERT_TRUE(other.RunUntil(listed, 10)) << DataSetup::LeadersNames->Count();
    EXPECT_EQ(DataSetup::LeadersAvatars->GetValueAsString(row), avatar);
}

// Away for more than twelve hours the game starts afresh when it comes back; exactly twelve hours is not more.
TEST_F(Journey, RelaunchAfterTwelveHours) {
    for (const auto& [away, relaunch] : {std::pair<std::chrono::seconds, bool>{12h, false}, {12h + 1s, true}}) {
        GameDriver game({.seed = 12, .profile = Hub("relaunch")});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
        game.Pause(true);
        game.Jump(away);
        game.Pause(false);
        game.RunUntil([&] { return game.relaunched(); }, 3);
        EXPECT_EQ(game.relaunched(), relaunch) << away.count();
    }
}

// --- Purchases -------------------------------------------------------------------------------------------------

// The shop's section tabs, left to right: deals, gadgets, boosts, coins, gems.
bool TapShopTab(GameDriver& game, int tab) {
    const auto strip = game.FindTarget("menuTabs/tabSelect");
    if (!strip) return false;
    engine::Object& tabs = strip->control->object().child(0);
    if (size_t(tab) + 1 >= tabs.child_count()) return false;
    const auto* rect = tabs.child(size_t(tab) + 1).GetComponent<engine::RectTransform>();
    const glm::vec2 centre = rect->rect().center();
    game.TapAt(game.ToScreen(rect->transform().TransformPoint({centre.x, centre.y, 0})));
    // The content glides to the section.
    game.Frames(SETTLE_FRAMES);
    return true;
}

struct Purse {
    int coins = 0;
    int gems = 0;
};

Purse Held() { return {DataSetup::TotalCoins->valueOf(), DataSetup::TotalGems->valueOf()}; }

// A player rich from weeks of play buys each of the shop's items in turn, and a deal; each costs what its card says
// and shows what was bought; back in the shop, the next.
TEST_F(Journey, EachShopPurchase) {
    constexpr int RICH = 20000;
    const fs::path profile = Hub("shop");
    Prepare(profile, [](LocalData& data) {
        data.userTotalCoins(RICH);
        data.userTotalGems(RICH);
    });
    GameDriver game({.seed = 17, .profile = profile});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
    ASSERT_EQ(Held().coins, RICH);
    ASSERT_TRUE(TapWhenShown(game, "holder_footer/menu/element_1"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Shop), 5));

    // The items by their row in the shop's table, with the tab that brings each into view.
    constexpr std::array<int, DataSetup::SHOP_OPTIONS_COUNT> TAB = {1, 1, 2, 2, 3, 3, 3, 3};
    constexpr std::array<const char*, DataSetup::SHOP_OPTIONS_COUNT> CARD = {
        "holderPair_1/element_1",       "holderPair_1/element_2",       "holderPair_2/element_1",
        "holderPair_2/element_2",       "holderPair_Coins_1/element_1", "holderPair_Coins_1/element_2",
        "holderPair_Coins_2/element_1", "holderPair_Coins_2/element_2"};
    for (int k = 0; k < DataSetup::SHOP_OPTIONS_COUNT; ++k) {
        const DataSetup::ShopOption& option = DataSetup::ShopOptions[size_t(k)];
        SCOPED_TRACE(k);
        ASSERT_TRUE(TapShopTab(game, TAB[size_t(k)]));
        const Purse before = Held();
        ASSERT_TRUE(TapWhenShown(game, std::string("Viewport/Content/") + CARD[size_t(k)])) << Seen(game);
        ASSERT_TRUE(game.RunUntil([&] { return game.mode() != int(ModeId::Shop); }, 5));
        const bool coins = option.costType == DataSetup::CurrencyID::Coins;
        EXPECT_EQ(Held().gems, before.gems - (coins ? 0 : option.costAmount));
        if (option.type == DataSetup::ShopOptionType::Coins) {
            EXPECT_EQ(Held().coins, before.coins + option.value);
        } else {
            EXPECT_EQ(Held().coins, before.coins - (coins ? option.costAmount : 0));
        }
        ASSERT_TRUE(TapToLeave(game, "Screen_TapContinue")) << Seen(game);
        for (int round = 0; round < TAP_ROUNDS && game.mode() != int(ModeId::Shop); ++round) {
            if (!TapWhenShown(game, "Screen_TapContinue", 2)) TapWhenShown(game, "tapArea", 1);
        }
        ASSERT_TRUE(game.WaitMode(int(ModeId::Shop), 5)) << Seen(game);
    }
    // The boosts run now.
    EXPECT_TRUE(DataSetup::TimeGoldBag->countdown());
    EXPECT_TRUE(DataSetup::TimeGoldPass->countdown());

    // A deal: gone from its slot once bought.
    ASSERT_TRUE(TapShopTab(game, 0));
    const Purse before = Held();
    const int variant = DataSetup::ShopDealOptions->GetValueAsInteger(0);
    ASSERT_GE(variant, 0);
    ASSERT_TRUE(TapWhenShown(game, "holderPair_Deals/element_1")) << Seen(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.mode() != int(ModeId::Shop); }, 5));
    EXPECT_EQ(Held().gems, before.gems - DataSetup::ShopVariants[size_t(variant)].costAmount);
    EXPECT_EQ(DataSetup::ShopDealOptions->GetValueAsInteger(0), -1);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// A player with no coins and no gems (all spent) taps what each currency buys: the shop opens on that currency and
// nothing is taken.
TEST_F(Journey, AShortageOfEachCurrencyOpensTheShopOnIt) {
    const fs::path profile = Hub("poor");
    Prepare(profile, [](LocalData& data) {
        data.userTotalCoins(0);
        data.userTotalGems(0);
    });
    GameDriver game({.seed = 18, .profile = profile});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
    ASSERT_TRUE(TapWhenShown(game, "holder_footer/menu/element_1"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Shop), 5));
    // A gadget pack costs coins, a coin chest costs gems.
    for (const auto& [tab, card, section] :
         {std::tuple{1, "holderPair_1/element_1", GameManager::SHOP_SECTION_COINS},
          std::tuple{3, "holderPair_Coins_1/element_1", GameManager::SHOP_SECTION_GEMS}}) {
        SCOPED_TRACE(card);
        ASSERT_TRUE(TapShopTab(game, tab));
        ASSERT_TRUE(TapWhenShown(game, std::string("Viewport/Content/") + card)) << Seen(game);
        game.Frames(SETTLE_FRAMES);
        EXPECT_EQ(game.mode(), int(ModeId::Shop));
        EXPECT_EQ(DataSetup::ShopSectionIdx->valueOf(), section);
        EXPECT_EQ(Held().coins, 0);
        EXPECT_EQ(Held().gems, 0);
    }
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// --- Heroes ------------------------------------------------------------------------------------------------------

// The hero at the hub has the points of many battles: the level-up costs coins and raises the level; without the
// coins the shop opens on coins; at the top level there is no level-up to press.
TEST_F(Journey, HeroUpgrade) {
    constexpr int MANY_POINTS = 100000;
    constexpr int PLENTY = 50000;
    struct Case {
        const char* name;
        int coins;
        int level;
    };
    for (const Case& c :
         {Case{"upgrade", PLENTY, 1}, Case{"no coins", 0, 1}, Case{"top level", PLENTY, DataSetup::HERO_MAXLEVEL}}) {
        SCOPED_TRACE(c.name);
        const fs::path profile = Hub(std::string("hero-") + c.name);
        Prepare(profile, [&](LocalData& data) {
            data.userTotalCoins(c.coins);
            data.SetHeroPoints("H01", MANY_POINTS);
            data.SetHeroLevel("H01", c.level);
        });
        GameDriver game({.seed = 19, .profile = profile});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
        ASSERT_TRUE(TapWhenShown(game, "holder_info/root/btnHeroInfo"));
        ASSERT_TRUE(game.WaitMode(int(ModeId::HeroInfo), 5)) << Seen(game);
        const bool pressed = TapWhenShown(game, "btn_LevelUp/Enabled", 2);
        game.Frames(SETTLE_FRAMES);
        if (c.level == DataSetup::HERO_MAXLEVEL) {
            EXPECT_FALSE(pressed);
            EXPECT_EQ(game.mode(), int(ModeId::HeroInfo));
            EXPECT_EQ(Held().coins, c.coins);
        } else if (c.coins == 0) {
            ASSERT_TRUE(pressed) << Seen(game);
            EXPECT_EQ(game.mode(), int(ModeId::Shop));
            EXPECT_EQ(DataSetup::ShopSectionIdx->valueOf(), GameManager::SHOP_SECTION_COINS);
            EXPECT_EQ(DataSetup::AHO_Level->GetValueAsInteger(), c.level);
        } else {
            ASSERT_TRUE(pressed) << Seen(game);
            EXPECT_EQ(game.mode(), int(ModeId::HeroUpgrade));
            EXPECT_EQ(DataSetup::AHO_Level->GetValueAsInteger(), c.level + 1);
            EXPECT_LT(Held().coins, c.coins);
        }
        EXPECT_EQ(game.errors(), std::vector<std::string>{});
    }
}

// --- Titans ------------------------------------------------------------------------------------------------------

// A titan challenge that a day of duels has brought to two wins and three losses: the player buys the extra duel,
// loses it (standing idle), closes the lost challenge, and pays to meet the next titan without the eight hours' wait.
TEST_F(Journey, TitanExtraDuelAndForcedStart) {
    constexpr int COINS = 1000;
    const auto cost = [](int element) { return DataSetup::EconomyElements[size_t(element)].acquireCost[0]; };
    const fs::path profile = Hub("titan");
    Prepare(profile, [](LocalData& data) {
        data.userTotalCoins(COINS);
        data.SetTitanData(0, DataSetup::TITAN_STATE_ASK, "T01", 0, 2, 3, 0, 0);
    });
    GameDriver game({.seed = 20, .profile = profile});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
    ASSERT_TRUE(TapWhenShown(game, "content1/btn_Titans"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TitanWorlds), 5)) << Seen(game);
    ASSERT_TRUE(TapWhenShown(game, "assembly_1/press"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TitanOpponent), 5)) << Seen(game);
    ASSERT_TRUE(TapWhenShown(game, "stateAsk/holderButtons/btn_Buy")) << Seen(game);
    EXPECT_EQ(Held().coins, COINS - cost(DataSetup::EconomyId::ExtraDuel));
    EXPECT_EQ(DataSetup::TitanActiveExtra->GetValueAsInteger(), 1);

    ASSERT_TRUE(game.RunUntil([&] { return IsResult(game.mode()); }, BATTLE_WAIT)) << game.mode();
    EXPECT_EQ(game.mode(), int(ModeId::TitanDefeat));
    EXPECT_EQ(DataSetup::TitanPlayLost->GetValueAsInteger(0), 4);
    // Two wins and four losses: lost, and no second offer.
    EXPECT_EQ(DataSetup::TitanPlayStates->GetValueAsInteger(0), DataSetup::TITAN_STATE_OVER);
    ASSERT_TRUE(TapToLeave(game, "Screen_TapContinue")) << Seen(game);
    ASSERT_TRUE(game.WaitMode(int(ModeId::TitanOpponent), 10)) << Seen(game);
    EXPECT_FALSE(game.FindTarget("stateAsk/holderButtons/btn_Buy"));
    ASSERT_TRUE(TapWhenShown(game, "states/stateOver")) << Seen(game);
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), 5)) << Seen(game);
    EXPECT_EQ(DataSetup::TitanPlayStates->GetValueAsInteger(0), DataSetup::TITAN_STATE_WAIT);
    EXPECT_TRUE(DataSetup::TimeTitanStart->countdown());

    const int coins = Held().coins;
    ASSERT_TRUE(TapWhenShown(game, "content1/btn_Titans"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TitanWaitStart), 5)) << Seen(game);
    ASSERT_TRUE(TapWhenShown(game, "btn_Buy")) << Seen(game);
    game.Frames(SETTLE_FRAMES);
    EXPECT_EQ(Held().coins, coins - cost(DataSetup::EconomyId::TitanStart));
    EXPECT_FALSE(DataSetup::TimeTitanStart->countdown());
    // The next titan of the table, its challenge open.
    EXPECT_EQ(DataSetup::TitanPlayStates->GetValueAsInteger(0), DataSetup::TITAN_STATE_PLAY);
    EXPECT_EQ(DataSetup::TitanPlayIndex->GetValueAsInteger(0), 1);
    // And its first duel starts.
    if (game.mode() != int(ModeId::TitanWorlds)) {
        ASSERT_TRUE(TapWhenShown(game, "content1/btn_Titans"));
    }
    ASSERT_TRUE(TapWhenShown(game, "assembly_1/press")) << Seen(game);
    ASSERT_TRUE(game.WaitMode(int(ModeId::TitanOpponent), 5)) << Seen(game);
    game.Frames(SETTLE_FRAMES);
    ASSERT_TRUE(TapWhenShown(game, "btn_Play")) << Seen(game);
    ASSERT_TRUE(game.RunUntil([&] { return playtest::Field(game) != nullptr; }, 10)) << Seen(game);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// Without the coins, neither the extra duel nor the paid start is taken: each opens the shop on coins.
TEST_F(Journey, TitanExtraDuelAndForcedStartWithoutTheCoins) {
    for (const int state : {DataSetup::TITAN_STATE_ASK, DataSetup::TITAN_STATE_WAIT}) {
        SCOPED_TRACE(state);
        const fs::path profile = Hub("titan-spent-" + std::to_string(state));
        Prepare(profile, [&](LocalData& data) {
            data.userTotalCoins(0);
            data.SetTitanData(0, state, "T01", 0, 2, 3, 1, 0);
        });
        GameDriver game({.seed = 23, .profile = profile});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
        ASSERT_TRUE(TapWhenShown(game, "content1/btn_Titans"));
        if (state == DataSetup::TITAN_STATE_ASK) {
            ASSERT_TRUE(TapWhenShown(game, "assembly_1/press")) << Seen(game);
            ASSERT_TRUE(TapWhenShown(game, "stateAsk/holderButtons/btn_Buy")) << Seen(game);
        } else {
            ASSERT_TRUE(game.WaitMode(int(ModeId::TitanWaitStart), 5)) << Seen(game);
            ASSERT_TRUE(TapWhenShown(game, "btn_Buy")) << Seen(game);
        }
        game.Frames(SETTLE_FRAMES);
        EXPECT_EQ(game.mode(), int(ModeId::Shop));
        EXPECT_EQ(DataSetup::ShopSectionIdx->valueOf(), GameManager::SHOP_SECTION_COINS);
        EXPECT_EQ(DataSetup::TitanPlayStates->GetValueAsInteger(0), state);
        EXPECT_EQ(DataSetup::TitanPlayExtra->GetValueAsInteger(0), 0);
        EXPECT_EQ(game.errors(), std::vector<std::string>{});
    }
}

// A challenge that days of duels have won (three wins to one): its prize chest is claimed from the titan screen,
// which closes the challenge and starts the wait for the next titan.
TEST_F(Journey, TitanPrizeClaimed) {
    const fs::path profile = Hub("titan-won");
    Prepare(profile, [](LocalData& data) { data.SetTitanData(0, DataSetup::TITAN_STATE_WIN, "T01", 0, 3, 1, 0, 0); });
    GameDriver game({.seed = 24, .profile = profile});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
    EXPECT_EQ(DataSetup::TitanNotifyMark->valueOf(), 1);
    ASSERT_TRUE(TapWhenShown(game, "content1/btn_Titans"));
    ASSERT_TRUE(TapWhenShown(game, "assembly_1/press")) << Seen(game);
    ASSERT_TRUE(game.WaitMode(int(ModeId::TitanOpponent), 5)) << Seen(game);
    ASSERT_TRUE(TapWhenShown(game, "states/stateWin")) << Seen(game);
    EXPECT_TRUE(game.mode() == int(ModeId::UnboxingTitansC) || game.mode() == int(ModeId::UnboxingTitansI))
        << game.mode();
    EXPECT_EQ(DataSetup::TitanPlayStates->GetValueAsInteger(0), DataSetup::TITAN_STATE_WAIT);
    EXPECT_EQ(DataSetup::TitanPlayTotal->GetValueAsInteger(0), 1);
    EXPECT_TRUE(DataSetup::TimeTitanStart->countdown());
    EXPECT_EQ(DataSetup::TitanNotifyMark->valueOf(), 0);
    ASSERT_TRUE(TapToHub(game)) << Seen(game);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// --- Claims ------------------------------------------------------------------------------------------------------

// Taps every pressable control whose path holds `part` until the mode on screen changes.
bool TapAnyUntilModeChanges(GameDriver& game, std::string_view part) {
    const int mode = game.mode();
    for (const auto& target : game.Targets()) {
        if (target.path.find(part) == std::string::npos) continue;
        game.TapAt(target.centre);
        game.Frames(SETTLE_FRAMES);
        if (game.mode() != mode) return true;
    }
    return false;
}

// Through the reward screens back to the mode that the claim was made from.
bool TapBackTo(GameDriver& game, int mode) {
    for (int round = 0; round < TAP_ROUNDS && game.mode() != mode; ++round) {
        if (!TapWhenShown(game, "Screen_TapContinue", 2)) TapWhenShown(game, "tapArea", 1);
        game.Frames(SETTLE_FRAMES);
    }
    return game.mode() == mode;
}

// A player after weeks of play: cups past the trophy road's first rows, a quest done, a hundred fights fought, the
// day's three battle tasks complete, and crowns enough for the crown chest. Each prize is claimed by a tap.
TEST_F(Journey, TrophyQuestStatisticDailyTasksAndCrownClaims) {
    constexpr int CUPS = 45;
    constexpr int FIGHTS = 100;
    const fs::path profile = Hub("claims");
    Prepare(profile, [](LocalData& data) {
        data.userTotalTrophies(CUPS);
        data.SetStatScore(0, FIGHTS);
        data.battleTasksState(1);
        data.boardTotalCrowns(DataSetup::CROWNCHEST_GOAL);
        // The first quest of the hub done.
        std::vector<std::tuple<std::string, int, std::vector<std::string>, DateTime>> quests;
        data.EnumTasksStates([&](const std::string& id, int goal, int, const std::vector<std::string>& values,
                                 DateTime start) { quests.emplace_back(id, goal, values, start); });
        ASSERT_FALSE(quests.empty());
        const auto& [id, goal, values, start] = quests.front();
        data.SetTaskState(id, goal, goal, values, start);
    });
    GameDriver game({.seed = 21, .profile = profile});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));

    // The trophy road: the lowest row reached is the one to claim.
    ASSERT_TRUE(TapWhenShown(game, "holder_Buttons/element_2"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TrophyRoad), 5)) << Seen(game);
    game.Frames(SETTLE_FRAMES);
    ASSERT_TRUE(TapAnyUntilModeChanges(game, "/areaPress")) << Seen(game);
    EXPECT_EQ(DataSetup::TrophyClaimed->valueOf(), 10);
    ASSERT_TRUE(TapBackTo(game, int(ModeId::TrophyRoad))) << Seen(game);
    ASSERT_TRUE(TapWhenShown(game, "btn_Back"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), 5));

    // The quest on the hub.
    const int quests = DataSetup::TasksDoScore->Count();
    ASSERT_TRUE(TapAnyUntilModeChanges(game, "holder_tasks/content/element_")) << Seen(game);
    EXPECT_NE(game.mode(), int(ModeId::Tasks));
    ASSERT_TRUE(TapBackTo(game, int(ModeId::Main))) << Seen(game);
    EXPECT_EQ(DataSetup::TasksDoScore->Count(), quests);

    // A statistic's prize in the profile.
    ASSERT_TRUE(TapWhenShown(game, "holder_Buttons/element_1"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::UserInfo), 5));
    ASSERT_NE(DataSetup::UserStatsPrize->GetValueAsInteger(0), 0);
    const Purse before = Held();
    ASSERT_TRUE(TapWhenShown(game, "holderStats/elementStats_1")) << Seen(game);
    ASSERT_TRUE(TapBackTo(game, int(ModeId::UserInfo))) << Seen(game);
    EXPECT_GT(Held().coins + Held().gems, before.coins + before.gems);
    EXPECT_EQ(DataSetup::UserStatsPrize->GetValueAsInteger(0), 0);
    ASSERT_TRUE(TapWhenShown(game, "btn_Back"));

    // The day's three battle tasks.
    ASSERT_TRUE(TapWhenShown(game, "btn_Play"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Battles), 5));
    ASSERT_TRUE(TapWhenShown(game, "holderInfo")) << Seen(game);
    ASSERT_TRUE(TapBackTo(game, int(ModeId::Battles))) << Seen(game);
    EXPECT_EQ(DataSetup::BTL_StateDoAll->valueOf(), 2);
    ASSERT_TRUE(TapWhenShown(game, "btn_Back"));

    // The crown chest on the leaderboard.
    ASSERT_TRUE(TapWhenShown(game, "holder_footer/menu/element_4"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Leaders), 5));
    ASSERT_TRUE(TapWhenShown(game, "holderPrize")) << Seen(game);
    ASSERT_TRUE(TapBackTo(game, int(ModeId::Leaders))) << Seen(game);
    EXPECT_EQ(DataSetup::CrownsScore->valueOf(), 0);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

// What the other screens sell: gadgets from the inventory, fight passes from the hub, the cups doubler from the
// trophy road (each through the offer popup) and the gold bag from the inventory. A rich player buys each, paying its
// price; a player with no coins and no gems (all spent) gets the shop on the currency instead, and keeps the offer.
TEST_F(Journey, GadgetsFightPassesCupsDoublerAndGoldBag) {
    constexpr int RICH = 20000;
    struct Buy {
        const char* name;
        std::function<bool(GameDriver&)> open;
        std::function<int()> effect;
    };
    // A tap on the hub, then, when given, on the first control of the next screen that changes the mode.
    const auto from = [](const char* hub, const char* part) {
        return [hub, part](GameDriver& game) {
            if (!TapWhenShown(game, hub)) return false;
            if (!part) return game.WaitMode(int(ModeId::AcquireItem), 5);
            if (!game.RunUntil([&] { return game.FindTarget(part).has_value(); }, 5)) return false;
            game.Frames(SETTLE_FRAMES);
            return TapAnyUntilModeChanges(game, part);
        };
    };
    const std::vector<Buy> buys = {
        {"gadget", from("holder_footer/menu/element_3", "Assembly_Gadget"),
         [] { return DataSetup::GtQuantities->GetValueAsInteger(DataSetup::RewardGtType->valueOf()); }},
        {"fight passes", from("holder_Fightpass/sign_default/btnBuyPass", nullptr),
         [] { return DataSetup::HeroPasses->GetValueAsInteger(DataSetup::RewardPassHero->valueOf()); }},
        {"cups doubler", from("holder_Buttons/element_2", "Controls/btn_Activate"),
         [] { return int(DataSetup::TimeDoubleCups->countdown()); }},
        {"gold bag", from("holder_footer/menu/element_3", "footer/info1/element2"),
         [] { return int(DataSetup::TimeGoldBag->countdown()); }},
    };
    for (const bool rich : {true, false}) {
        const fs::path profile = Hub(rich ? "rich" : "spent");
        Prepare(profile, [&](LocalData& data) {
            data.userTotalCoins(rich ? RICH : 0);
            data.userTotalGems(rich ? RICH : 0);
        });
        GameDriver game({.seed = 22, .profile = profile});
        ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
        for (const Buy& buy : buys) {
            SCOPED_TRACE(std::string(buy.name) + (rich ? ", rich" : ", spent"));
            game.Frames(SETTLE_FRAMES);
            const int effect = buy.effect();
            const Purse before = Held();
            ASSERT_TRUE(buy.open(game)) << Seen(game);
            const bool popup = game.mode() == int(ModeId::AcquireItem);
            const int currency = popup ? DataSetup::AcquireCurrency->valueOf() : DataSetup::CurrencyID::Gems;
            const int price = popup ? DataSetup::AcquireCosts->GetValueAsInteger(0)
                                    : DataSetup::EconomyElements[size_t(DataSetup::EconomyId::GoldBag)].acquireCost[0];
            if (popup) {
                ASSERT_TRUE(TapWhenShown(game, "btn_Buy_1")) << Seen(game);
                game.Frames(SETTLE_FRAMES);
            }
            const auto of = [&](const Purse& purse) {
                return currency == DataSetup::CurrencyID::Coins ? purse.coins : purse.gems;
            };
            const int held = of(Held());
            if (rich) {
                EXPECT_EQ(held, of(before) - price);
                EXPECT_GT(buy.effect(), effect);
            } else {
                EXPECT_EQ(game.mode(), int(ModeId::Shop));
                EXPECT_EQ(DataSetup::ShopSectionIdx->valueOf(), currency == DataSetup::CurrencyID::Coins
                                                                    ? GameManager::SHOP_SECTION_COINS
                                                                    : GameManager::SHOP_SECTION_GEMS);
                EXPECT_EQ(held, 0);
                EXPECT_EQ(buy.effect(), effect);
            }
            // Home again for the next, by what the screens offer.
            for (int round = 0; round < TAP_ROUNDS && game.mode() != int(ModeId::Main); ++round) {
                if (!TapWhenShown(game, "Screen_TapContinue", 1) && !TapWhenShown(game, "tapArea", 1)) {
                    TapWhenShown(game, "btn_Back", 1);
                }
                game.Frames(SETTLE_FRAMES);
            }
            ASSERT_EQ(game.mode(), int(ModeId::Main)) << Seen(game);
        }
        EXPECT_EQ(game.errors(), std::vector<std::string>{});
    }
}

// The free fight passes come every 48 hours, from the shop's gift or the hero screen's pass panel, whichever is
// pressed first; while the timer runs, neither gives any, and the panel offers passes for sale.
TEST_F(Journey, FreeFightPassesFromTheShopAndTheHeroScreen) {
    const auto passes = [] {
        int total = 0;
        for (int i = 0; i < DataSetup::HeroPasses->GetValueAsInteger(); ++i) {
            total += DataSetup::HeroPasses->GetValueAsInteger(i);
        }
        return total;
    };
    // The claim on screen, tapped away until the game is back where it was.
    const auto claimed = [](GameDriver& game, int back) {
        if (!game.WaitMode(int(ModeId::ClaimItem), 5)) return false;
        for (int round = 0; round < TAP_ROUNDS && game.mode() != back; ++round) {
            TapWhenShown(game, "Screen_TapContinue", 1) || TapWhenShown(game, "tapArea", 1);
            game.Frames(SETTLE_FRAMES);
        }
        return game.mode() == back;
    };
    const fs::path profile = Hub("passes");
    GameDriver game({.seed = 23, .profile = profile});
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), START_WAIT));
    game.Jump(std::chrono::hours(49));
    game.Frames(SETTLE_FRAMES);

    ASSERT_TRUE(TapWhenShown(game, "holder_footer/menu/element_1"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Shop), 5));
    game.Frames(SETTLE_FRAMES);
    int before = passes();
    ASSERT_TRUE(TapWhenShown(game, "holderPair_Gifts/element_2")) << Seen(game);
    ASSERT_TRUE(claimed(game, int(ModeId::Shop))) << Seen(game);
    EXPECT_GT(passes(), before);
    EXPECT_TRUE(DataSetup::TimeGetPass->countdown());
    before = passes();
    ASSERT_TRUE(TapWhenShown(game, "holderPair_Gifts/element_2"));
    game.Frames(SETTLE_FRAMES);
    EXPECT_EQ(game.mode(), int(ModeId::Shop));
    EXPECT_EQ(passes(), before);
    ASSERT_TRUE(TapWhenShown(game, "btn_Back"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::Main), 5));

    ASSERT_TRUE(TapWhenShown(game, "btnHeroInfo"));
    ASSERT_TRUE(game.WaitMode(int(ModeId::HeroInfo), 5));
    game.Frames(SETTLE_FRAMES);
    // While the timer runs, the panel offers passes for gems instead.
    ASSERT_TRUE(TapWhenShown(game, "panelLt/areaPress")) << Seen(game);
    ASSERT_TRUE(game.WaitMode(int(ModeId::AcquireItem), 5));
    EXPECT_EQ(passes(), before);
    ASSERT_TRUE(TapToLeave(game, "Screen_Header/btn_Back")) << Seen(game);
    ASSERT_EQ(game.mode(), int(ModeId::HeroInfo));
    game.Jump(std::chrono::hours(49));
    game.Frames(SETTLE_FRAMES);
    ASSERT_TRUE(TapWhenShown(game, "panelLt/areaPress"));
    ASSERT_TRUE(claimed(game, int(ModeId::HeroInfo))) << Seen(game);
    EXPECT_GT(passes(), before);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sevenfold
