// playtest tour DIR [--size WxH] [--seed S]: a picture of every mode and every popup of the interface, as a player
// in the middle of the game sees them. A new player first plays the tutorial (its splash, entry, battle and result
// are pictured on the way); the tour then writes a mid-game progress into the save, puts rivals on the day's
// leaderboard, starts the game again on that profile and opens each mode as a tap would, through its UI event.
// Modes that no tap of this player can reach (a closed leaderboard's result, the errors) are opened directly, after
// the values they show were set as the game's rules set them. The closing line is `tour N pictures`.

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "data/save/local_data.h"
#include "engine/core/log.h"
#include "ids/mode_id.h"
#include "ids/popup_id.h"
#include "meta/battle_scores.h"
#include "meta/chests.h"
#include "meta/heroes.h"
#include "meta/leaderboard.h"
#include "meta/settlement.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/trophies_setup.h"
#include "meta/titan_state.h"
#include "meta/values.h"
#include "server/database.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"
#include "ui/setup/ui_setup.h"
#include "ui/ui_manager.h"

namespace playtest {

namespace {

using sevenfold::ModeId;
using sevenfold::PopupID;
using sevenfold::UIEvent;
using sevenfold::UISetup;
namespace DataSetup = sevenfold::DataSetup;

// The files are named by the identifiers, in their order.
constexpr std::array<const char*, int(ModeId::MAX_VALUE)> MODE_NAMES = {
    "Main",
    "HeroInfo",
    "Fighters",
    "UserInfo",
    "Settings",
    "Shop",
    "TrophyRoad",
    "Leaders",
    "Avatars",
    "Tasks",
    "GamePlaying",
    "GameVictory",
    "GameDefeat",
    "FindOpponent",
    "Battles",
    "Inventory",
    "UnboxingGift",
    "UnboxingGadget",
    "UnboxingTrophyI",
    "UnboxingTrophyC",
    "UnboxingTitansI",
    "UnboxingTitansC",
    "ClaimItem",
    "AcquireItem",
    "HeroAddPower",
    "HeroUpgrade",
    "HeroGetNew",
    "UserNextLevel",
    "LboardResult",
    "LboardTrophy",
    "ErrorMsgNetwork",
    "ErrorMsgUnknown",
    "SplashScreen",
    "TitanWorlds",
    "TitanOpponent",
    "TitanVictory",
    "TitanDefeat",
    "TitanWaitStart",
    "TutorialEntry",
    "TutorialPlaying",
};
constexpr std::array<const char*, int(PopupID::MAX_VALUE)> POPUP_NAMES = {
    "HowToPlay", "ReconnectClient", "ReconnectRemote", "", "BetSelect", "BetReward",
};

// How long a screen is given to come in and settle (its clips, counters and flyers) before it is pictured.
constexpr float SETTLE = 1.6F;
constexpr float MODE_WAIT = 10;
constexpr float LOAD_WAIT = 20;
constexpr float BATTLE_WAIT = 900;
// Time for the save to reach the server before the game is closed.
constexpr int UPLOAD_FRAMES = 120;

// The mid-game player. The name has the most characters a name may have, in the widest letter.
constexpr std::string_view LONGEST_NAME = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
constexpr int COINS = 123456;
constexpr int GEMS = 104850;
constexpr int TROPHIES = 420;
constexpr int TROPHY_ROWS_CLAIMED = 6;
constexpr int TITAN_WIN_SCORE = 412;
constexpr int TITAN_SKILLS_APPLIED = 2;
constexpr int TITAN_DEFEAT_CUPS = -1;
constexpr int USER_LEVEL = 3;
constexpr int USER_POINTS = 1620;
constexpr int BET_COINS = 40;
constexpr int BET_GEMS = 12;

struct OwnedHero {
    std::string_view uid;
    int level;
    int points;
    int passes;
};
constexpr std::array<OwnedHero, 6> HEROES = {{
    {.uid = "H02", .level = 3, .points = 40, .passes = 2},
    {.uid = "H03", .level = 5, .points = 9000, .passes = 0},
    {.uid = "H04", .level = 2, .points = 15, .passes = 5},
    {.uid = "H05", .level = 7, .points = 300, .passes = 1},
    {.uid = "H07", .level = 8, .points = 260, .passes = 12},
    {.uid = "H10", .level = 4, .points = 120, .passes = 3},
}};
struct OwnedGadget {
    std::string_view uid;
    int count;
};
constexpr std::array<OwnedGadget, 6> GADGETS = {{
    {.uid = "G01", .count = 3},
    {.uid = "G02", .count = 0},
    {.uid = "G03", .count = 12},
    {.uid = "G04", .count = 7},
    {.uid = "G05", .count = 1},
    {.uid = "G07", .count = 25},
}};
constexpr std::array<int, 3> STATS = {148, 83, 21};
constexpr std::array<int, 2> AVATAR_PACKS = {1, 2};

// Players who were on today's leaderboard before us.
struct Rival {
    std::string_view name;
    std::string_view avatar;
    int points;
};
constexpr std::array<Rival, 9> RIVALS = {{
    {.name = "Maximilian1234", .avatar = "Illustrations/Avatars/Avatar_Epic_12", .points = 48210},
    {.name = "Tinkerbolt", .avatar = "Illustrations/Avatars/Avatar_33", .points = 31877},
    {.name = "Sunny Side", .avatar = "Illustrations/Avatars/Avatar_8", .points = 22040},
    {.name = "MOMOKO", .avatar = "Illustrations/Avatars/Avatar_Epic_41", .points = 15322},
    {.name = "grumpy_gnome", .avatar = "Illustrations/Avatars/Avatar_71", .points = 9876},
    {.name = "Quill", .avatar = "Illustrations/Avatars/Avatar_102", .points = 5430},
    {.name = "Fernando Alvarez", .avatar = "Illustrations/Avatars/Avatar_55", .points = 2210},
    {.name = "Lux", .avatar = "Illustrations/Avatars/Avatar_Epic_3", .points = 870},
    {.name = "Pebble", .avatar = "Illustrations/Avatars/Avatar_13", .points = 120},
}};
constexpr int OWN_POINTS = 12480;
constexpr int TROPHY_CLAIMABLE = 2;
// How long the titans still rest when their waiting screen is pictured, in seconds.
constexpr int TITANS_REST = 5 * 3600 + 17 * 60 + 42;
struct BoardEnd {
    int rank;
    int crowns;
};
constexpr std::array<BoardEnd, 2> BOARD_ENDS = {{{.rank = 5, .crowns = 40}, {.rank = 180, .crowns = 0}}};
constexpr int64_t DAY_MS = 24LL * 60 * 60 * 1000;

class Tour {
public:
    Tour(std::filesystem::path folder, glm::ivec2 size, uint64_t seed)
        : m_folder(std::move(folder)), m_size(size), m_seed(seed) {}

    void Run();

private:
    GameDriver::Settings Settings(std::chrono::hours later) const;
    void FirstStart();
    void WriteMidGame(GameDriver& game);
    void SeedLeaderboard();
    void Hub();

    // Pictures what the screen shows now under `name`, after it settled, once per name.
    void Picture(GameDriver& game, const std::string& name);
    bool Seen(const std::string& name) const;
    // Raises the event as a tap on its control would and pictures the mode it opens.
    bool Visit(GameDriver& game, ModeId mode, const UIEvent& event, int argument = -1);
    // Opens the mode directly: for modes that no tap of this player reaches.
    void Open(GameDriver& game, ModeId mode);
    void Home(GameDriver& game);
    void Fight(GameDriver& game);

    std::filesystem::path m_folder;
    glm::ivec2 m_size;
    uint64_t m_seed;
    std::filesystem::path m_profile;
    std::vector<std::string> m_seen;
    std::vector<std::string> m_direct;
    std::string m_stage;
    std::vector<std::string> m_errors;
    bool m_failed = false;
};

GameDriver::Settings Tour::Settings(std::chrono::hours later) const {
    GameDriver::Settings settings{.seed = m_seed, .size = m_size, .profile = m_profile};
    settings.start += later;
    return settings;
}

// A picture of the first start was written by the process that played it.
bool Tour::Seen(const std::string& name) const {
    return std::find(m_seen.begin(), m_seen.end(), name) != m_seen.end() ||
           std::filesystem::exists(m_folder / (name + ".png"));
}

void Tour::Picture(GameDriver& game, const std::string& name) {
    if (Seen(name)) return;
    game.Frames(int(SETTLE * 60));
    auto image = game.Shot();
    if (!image || !image->WritePng(m_folder / (name + ".png"))) {
        std::fprintf(stderr, "playtest: cannot picture %s: %s\n", name.c_str(), game.failure().c_str());
        m_failed = true;
        return;
    }
    m_seen.push_back(name);
}

bool Tour::Visit(GameDriver& game, ModeId mode, const UIEvent& event, int argument) {
    m_stage = MODE_NAMES[size_t(mode)];
    UIEvent::Invoke(event, argument);
    if (!game.WaitMode(int(mode), MODE_WAIT)) return false;
    Picture(game, MODE_NAMES[size_t(mode)]);
    return true;
}

void Tour::Open(GameDriver& game, ModeId mode) {
    const std::string name = MODE_NAMES[size_t(mode)];
    if (Seen(name)) return;
    m_stage = name;
    game.ui().SetMode(int(mode));
    game.Frame();
    m_direct.push_back(name);
    Picture(game, name);
}

// Back to the hub as a player gets there: past a reward with a tap, out of a screen with its back button.
void Tour::Home(GameDriver& game) {
    constexpr int STEPS = 8;
    constexpr std::array TAP_TO_CONTINUE = {
        ModeId::GameVictory,     ModeId::GameDefeat,      ModeId::UnboxingGift,    ModeId::UnboxingGadget,
        ModeId::UnboxingTrophyI, ModeId::UnboxingTrophyC, ModeId::UnboxingTitansI, ModeId::UnboxingTitansC,
        ModeId::ClaimItem,       ModeId::HeroAddPower,    ModeId::HeroUpgrade,     ModeId::HeroGetNew,
        ModeId::UserNextLevel,   ModeId::TitanVictory,    ModeId::TitanDefeat,
    };
    for (int step = 0; step < STEPS && game.mode() != int(ModeId::Main); ++step) {
        if (game.ui().IsActivePopup()) {
            game.ui().HideActivePopup();
        } else if (std::find(TAP_TO_CONTINUE.begin(), TAP_TO_CONTINUE.end(), ModeId(game.mode())) !=
                   TAP_TO_CONTINUE.end()) {
            UIEvent::Invoke(UISetup::TapContinue, -1);
        } else {
            UIEvent::Invoke(UISetup::PressGoBack, -1);
        }
        game.Frames(20);
    }
    if (game.mode() != int(ModeId::Main)) game.ui().ForceMode(int(ModeId::Main));
    game.WaitMode(int(ModeId::Main), MODE_WAIT);
    game.Frames(10);
}

void Tour::FirstStart() {
    GameDriver game(Settings(std::chrono::hours{0}));
    if (!game.failure().empty()) {
        Fail(game, game.failure());
        m_failed = true;
        return;
    }
    if (game.WaitMode(int(ModeId::SplashScreen), MODE_WAIT)) {
        game.Frames(20);
        Picture(game, MODE_NAMES[size_t(ModeId::SplashScreen)]);
    }
    if (!game.WaitMode(int(ModeId::TutorialEntry), LOAD_WAIT)) {
        Fail(game, "the tutorial's entry did not come");
        m_failed = true;
        return;
    }
    Picture(game, MODE_NAMES[size_t(ModeId::TutorialEntry)]);
    UIEvent::Invoke(UISetup::OnTutorialFight, -1);
    if (game.WaitMode(int(ModeId::TutorialPlaying), MODE_WAIT))
        Picture(game, MODE_NAMES[size_t(ModeId::TutorialPlaying)]);
    if (!PlayBattle(game, BATTLE_WAIT)) {
        Fail(game, "the tutorial did not end");
        m_failed = true;
        return;
    }
    // The tutorial's result is pictured later, after a battle of the mid-game player.
    WriteMidGame(game);
    for (const std::string& error : game.errors()) m_errors.push_back(error);
}

void Tour::WriteMidGame(GameDriver& game) {
    sevenfold::LocalData& data = *game.game().localData();
    data.userNickName(LONGEST_NAME);
    data.userTotalCoins(COINS);
    data.userTotalGems(GEMS);
    data.userTotalTrophies(TROPHIES);
    // The save keeps the cups of the last row claimed, not a count of rows.
    data.trophyClaimed(sevenfold::DataSetup::TrophiesSetup[TROPHY_ROWS_CLAIMED - 1].score);
    data.userTotalLevel(USER_LEVEL);
    data.userTotalPoints(USER_POINTS);
    data.betEarnedCoins(BET_COINS);
    data.betEarnedGems(BET_GEMS);
    for (size_t i = 0; i < STATS.size(); ++i) data.SetStatScore(int(i), STATS[i]);
    for (const OwnedHero& hero : HEROES) {
        data.SetHeroUnlock(hero.uid, hero.passes);
        data.SetHeroLevel(hero.uid, hero.level);
        data.SetHeroPoints(hero.uid, hero.points);
    }
    for (const OwnedGadget& gadget : GADGETS) data.SetGadgetUnlock(gadget.uid, gadget.count);
    for (int pack : AVATAR_PACKS) data.SetAvatarPackUnlocked(pack);
    // Quests half done, the first one ready to claim.
    struct Quest {
        std::string id;
        int goal;
        std::vector<std::string> values;
        sevenfold::DateTime start;
    };
    std::vector<Quest> quests;
    data.EnumTasksStates(
        [&](const std::string& id, int goal, int, const std::vector<std::string>& values, sevenfold::DateTime start) {
            quests.push_back({id, goal, values, start});
        });
    for (size_t i = 0; i < quests.size(); ++i) {
        const Quest& quest = quests[i];
        data.SetTaskState(quest.id, quest.goal, i == 0 ? quest.goal : quest.goal / 2, quest.values, quest.start);
    }
    // The day's battle tasks: one done, one half way.
    for (int index = 0; index < 2; ++index) {
        int type = 0;
        int goal = 0;
        int step = 0;
        data.GetBattleTaskState(index, type, goal, step);
        if (type >= 0 && goal > 0) data.SetBattleTaskState(index, type, goal, index == 0 ? goal : goal / 2);
    }
    // The daily present, the free gadgets and the free fight passes wait to be taken.
    for (const auto& timer : {DataSetup::TimeGetPresent, DataSetup::TimeGetGadget, DataSetup::TimeGetPass}) {
        data.StartExtendTimer(timer->id(), data.GetTimerStart(timer->id()) - std::chrono::days{2},
                              data.GetTimerDuration(timer->id()));
    }
    // A titan challenge under way: one duel won, one lost.
    constexpr int TITAN_MODE = 2;
    data.SetTitanData(0, DataSetup::TitanStateFor(1, 1), "T03", TITAN_MODE, 1, 1, 2, 0);
    data.Validate();
    game.Frames(UPLOAD_FRAMES);
}

void Tour::SeedLeaderboard() {
    std::string error;
    auto db = server::Database::Open(m_profile / "server.db", error);
    if (!db) {
        std::fprintf(stderr, "playtest: cannot open the server's database: %s\n", error.c_str());
        m_failed = true;
        return;
    }
    // The server numbers its boards by the day of its own clock, which is the system's.
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const int64_t board = now / DAY_MS;
    auto own = db->Prepare(
        "INSERT OR REPLACE INTO scores(board, player, negative_points, reached) "
        "SELECT ?1, id, ?2, ?3 FROM players");
    own.Bind(1, board).Bind(2, -int64_t(OWN_POINTS)).Bind(3, now);
    bool done = own.Run();
    for (size_t i = 0; i < RIVALS.size(); ++i) {
        const Rival& rival = RIVALS[i];
        const std::string device = fmt::format("tour-rival-{}", i);
        auto player = db->Prepare(
            "INSERT OR IGNORE INTO players(public_id, device, name, avatar, created) "
            "VALUES (?1, ?2, ?3, ?4, ?5)");
        player.Bind(1, fmt::format("{:016X}", 0x7A11E5000ULL + i)).Bind(2, device).Bind(3, rival.name);
        player.Bind(4, rival.avatar).Bind(5, now);
        done = player.Run() && done;
        auto score = db->Prepare(
            "INSERT OR REPLACE INTO scores(board, player, negative_points, reached) "
            "SELECT ?1, id, ?2, ?3 FROM players WHERE device = ?4");
        score.Bind(1, board).Bind(2, -int64_t(rival.points)).Bind(3, now).Bind(4, device);
        done = score.Run() && done;
    }
    if (!done) {
        std::fprintf(stderr, "playtest: cannot seed the leaderboard: %s\n", db->last_error().c_str());
        m_failed = true;
    }
}

void Tour::Fight(GameDriver& game) {
    if (!Visit(game, ModeId::Battles, UISetup::MainButtonPlay)) return;
    // Two gadgets taken along, from those in stock.
    int slot = 0;
    for (const OwnedGadget& gadget : GADGETS) {
        if (gadget.count == 0 || slot == 2) continue;
        UIEvent::Invoke(UISetup::SelectGtOpen, slot++);
        game.Frames(20);
        UIEvent::Invoke(UISetup::SelectGadget, DataSetup::FindGadgetIndex(gadget.uid));
        game.Frames(20);
    }
    UIEvent::Invoke(UISetup::SelectGtExit, -1);
    game.Frames(20);
    UIEvent::Invoke(UISetup::PressBattleMode, 0);
    const bool offered = game.RunUntil([&] { return game.ui().popupActive() == int(PopupID::BetSelect); }, MODE_WAIT);
    if (offered) {
        Picture(game, "popup-BetSelect");
        UIEvent::Invoke(UISetup::PressBetSelect, 0);
        game.Frames(10);
        UIEvent::Invoke(UISetup::PressBetConfirm, -1);
    }
    if (game.WaitMode(int(ModeId::FindOpponent), MODE_WAIT)) {
        game.Frames(20);
        Picture(game, MODE_NAMES[size_t(ModeId::FindOpponent)]);
    }
    if (!game.WaitMode(int(ModeId::GamePlaying), LOAD_WAIT)) return;
    game.Frames(int(3 * 60));
    Picture(game, MODE_NAMES[size_t(ModeId::GamePlaying)]);
    if (!PlayBattle(game, BATTLE_WAIT)) return;
    Picture(game, MODE_NAMES[size_t(game.mode())]);
    UIEvent::Invoke(UISetup::TapContinue, -1);
    if (game.RunUntil([&] { return game.ui().popupActive() == int(PopupID::BetReward); }, MODE_WAIT)) {
        Picture(game, "popup-BetReward");
        UIEvent::Invoke(UISetup::PressBetClaimed, -1);
    }
    game.Frames(30);
}

void Tour::Hub() {
    GameDriver game(Settings(std::chrono::hours{3}));
    game.onError = [this](std::string_view line) {
        std::fprintf(stderr, "during %s: %.*s\n", m_stage.c_str(), int(line.size()), line.data());
    };
    if (!game.failure().empty()) {
        Fail(game, game.failure());
        m_failed = true;
        return;
    }
    if (!game.WaitMode(int(ModeId::Main), LOAD_WAIT)) {
        Fail(game, "the hub did not come after a restart");
        m_failed = true;
        return;
    }
    Picture(game, MODE_NAMES[size_t(ModeId::Main)]);

    Visit(game, ModeId::HeroInfo, UISetup::HeroMainInfo);
    Home(game);
    Visit(game, ModeId::Fighters, UISetup::MainOpenSection, 1);
    // The hero whose points fill its level, upgraded.
    const int ready = sevenfold::DataSetup::FindHeroIndex("H03");
    if (ready >= 0 && Visit(game, ModeId::HeroInfo, UISetup::PressHeroInfo, ready)) {
        Visit(game, ModeId::HeroUpgrade, UISetup::PressHeroUpgrade);
    }
    Home(game);
    if (Visit(game, ModeId::UserInfo, UISetup::PressUserInfo)) {
        Visit(game, ModeId::Avatars, UISetup::PressAvrsList);
        Home(game);
        Visit(game, ModeId::UserInfo, UISetup::PressUserInfo);
        // The name keyboard, holding the name as it stands.
        UIEvent::Invoke(UISetup::PressEditName, -1);
        Picture(game, "UserInfo-Keyboard");
        UIEvent::Invoke(UISetup::CloseEditName, -1);
        game.Frames(30);
        Visit(game, ModeId::UserNextLevel, UISetup::PressUserLevel);
    }
    Home(game);
    Visit(game, ModeId::Settings, UISetup::PressSettings);
    Home(game);
    if (Visit(game, ModeId::Shop, UISetup::MainOpenSection, 0)) {
        Visit(game, ModeId::UnboxingGift, UISetup::ShopGiftBox);
        Home(game);
        Visit(game, ModeId::Shop, UISetup::MainOpenSection, 0);
        Visit(game, ModeId::ClaimItem, UISetup::ShopBattlePass);
    }
    Home(game);
    if (Visit(game, ModeId::TrophyRoad, UISetup::PressTrophyRoad)) {
        // Claims rows until both kinds of trophy chest and whatever else the rows give were seen.
        for (int row = 0; row < DataSetup::TrophyStates->Count(); ++row) {
            if (DataSetup::TrophyStates->GetValueAsInteger(row) != TROPHY_CLAIMABLE) continue;
            UIEvent::Invoke(UISetup::PressTrophy, row);
            game.Frames(5);
            const int mode = game.mode();
            if (mode != int(ModeId::TrophyRoad) && mode >= 0 && mode < int(ModeId::MAX_VALUE)) {
                Picture(game, MODE_NAMES[size_t(mode)]);
            }
            Home(game);
            UIEvent::Invoke(UISetup::PressTrophyRoad, -1);
            game.WaitMode(int(ModeId::TrophyRoad), MODE_WAIT);
        }
    }
    Home(game);
    UIEvent::Invoke(UISetup::MainOpenSection, 3);
    if (game.WaitMode(int(ModeId::Leaders), MODE_WAIT)) {
        game.RunUntil([] { return DataSetup::LeadersStatus->valueOf() != 0; }, LOAD_WAIT);
        Picture(game, MODE_NAMES[size_t(ModeId::Leaders)]);
    }
    Home(game);
    // Yesterday's board closed with this player on it: the leaderboard first shows how it ended, with the crown
    // chest once the crowns fill it.
    for (const BoardEnd& end : BOARD_ENDS) {
        sevenfold::LocalData& data = *game.game().localData();
        data.boardResultRank(end.rank);
        data.boardResultVersion(1);
        data.boardResultDate(sevenfold::LocalNow() - std::chrono::days{1});
        data.boardResultClaim(1);
        data.boardTotalCrowns(end.crowns);
        DataSetup::SetupBoardResult(data);
        UIEvent::Invoke(UISetup::MainOpenSection, 3);
        game.RunUntil(
            [&] { return game.mode() == int(ModeId::LboardResult) || game.mode() == int(ModeId::LboardTrophy); },
            MODE_WAIT);
        if (game.mode() == int(ModeId::LboardResult) || game.mode() == int(ModeId::LboardTrophy)) {
            Picture(game, MODE_NAMES[size_t(game.mode())]);
        }
        game.ui().ForceMode(int(ModeId::Main));
        game.WaitMode(int(ModeId::Main), MODE_WAIT);
    }
    Visit(game, ModeId::Tasks, UISetup::PressCommonTask, 1);
    Home(game);
    if (Visit(game, ModeId::Inventory, UISetup::MainOpenSection, 2)) {
        Visit(game, ModeId::UnboxingGadget, UISetup::InvClaimGadget);
        Home(game);
        Visit(game, ModeId::Inventory, UISetup::MainOpenSection, 2);
        Visit(game, ModeId::AcquireItem, UISetup::InvPressGadget, 1);
    }
    Home(game);
    UIEvent::Invoke(UISetup::HelpInfoShow, -1);
    if (game.RunUntil([&] { return game.ui().popupActive() == int(PopupID::HowToPlay); }, MODE_WAIT)) {
        Picture(game, "popup-HowToPlay");
    }
    Home(game);
    if (Visit(game, ModeId::TitanWorlds, UISetup::MainButtonTitans)) {
        // The titan's screen once its rival is known and the fight can start.
        UIEvent::Invoke(UISetup::PressTitanIsland, 0);
        if (game.WaitMode(int(ModeId::TitanOpponent), MODE_WAIT)) {
            game.RunUntil([] { return DataSetup::RivalStatus->valueOf() != 0; }, LOAD_WAIT);
            Picture(game, MODE_NAMES[size_t(ModeId::TitanOpponent)]);
        }
    }
    Home(game);
    // Battles until a victory with its bet won and a defeat were both seen.
    constexpr int BATTLES = 3;
    for (int battle = 0; battle < BATTLES && !(Seen("GameVictory") && Seen("GameDefeat") && Seen("popup-BetReward"));
         ++battle) {
        Fight(game);
        Home(game);
    }

    // What this player cannot reach by a tap now: shown with the values that the data holds.
    for (const auto popup : {PopupID::ReconnectClient, PopupID::ReconnectRemote, PopupID::BetReward}) {
        if (Seen(fmt::format("popup-{}", POPUP_NAMES[size_t(popup)]))) continue;
        game.ui().ShowPopup(int(popup));
        Picture(game, fmt::format("popup-{}", POPUP_NAMES[size_t(popup)]));
        game.ui().HideActivePopup();
        game.Frames(10);
    }
    sevenfold::LocalData& data = *game.game().localData();
    constexpr int DRAWS = 50;
    for (int mode = 0; mode < int(ModeId::MAX_VALUE); ++mode) {
        if (Seen(MODE_NAMES[size_t(mode)])) continue;
        switch (ModeId(mode)) {
            case ModeId::UnboxingGadget: DataSetup::SetUnboxingGadgets(data, false); break;
            case ModeId::UnboxingTrophyI:
            case ModeId::UnboxingTrophyC:
            case ModeId::UnboxingTitansI:
            case ModeId::UnboxingTitansC: {
                // A chest of the kind that the mode shows.
                const bool wanted = mode == int(ModeId::UnboxingTrophyC) || mode == int(ModeId::UnboxingTitansC);
                const auto rate = mode <= int(ModeId::UnboxingTrophyC) ? DataSetup::RandomRewardRate::Normal
                                                                       : DataSetup::RandomRewardRate::Low;
                bool isCurrency = !wanted;
                for (int draw = 0; draw < DRAWS && isCurrency != wanted; ++draw) {
                    DataSetup::SetUnboxingRandomRewards(data, rate, isCurrency);
                }
                break;
            }
            case ModeId::HeroGetNew: DataSetup::SetClaimNewHero(DataSetup::FindHeroIndex("H12"), data); break;
            case ModeId::HeroAddPower: DataSetup::SetClaimHeroAddPower(0, data); break;
            case ModeId::TitanWaitStart: DataSetup::TimeTitanStart->Start(TITANS_REST); break;
            // A titan's result as its settlement leaves it, rather than the last online battle's.
            case ModeId::TitanVictory:
                DataSetup::PlayCupsReward->SetValue(DataSetup::CalcCups(TITAN_WIN_SCORE));
                DataSetup::PlayPointsReward->SetValue(DataSetup::CalcPoints(TITAN_SKILLS_APPLIED));
                break;
            case ModeId::TitanDefeat:
                DataSetup::PlayCupsReward->SetValue(TITAN_DEFEAT_CUPS);
                DataSetup::PlayPointsReward->SetValue(DataSetup::CalcPoints(TITAN_SKILLS_APPLIED));
                break;
            default: break;
        }
        Open(game, ModeId(mode));
        Home(game);
    }
    int pictures = 0;
    for (const char* name : MODE_NAMES) pictures += Seen(name) ? 1 : 0;
    for (const char* name : POPUP_NAMES) pictures += *name && Seen(fmt::format("popup-{}", name)) ? 1 : 0;
    FinishCommand(game, fmt::format("tour {} pictures", pictures));
}

void Tour::Run() {
    std::filesystem::create_directories(m_folder);
    std::error_code ignored;
    for (const char* name : MODE_NAMES) std::filesystem::remove(m_folder / fmt::format("{}.png", name), ignored);
    for (const char* name : POPUP_NAMES) std::filesystem::remove(m_folder / fmt::format("popup-{}.png", name), ignored);
    m_profile = std::filesystem::temp_directory_path() / fmt::format("sevenfold-tour-{}", ::getpid());
    std::filesystem::remove_all(m_profile);
    // The interface's events outlive a game in its process, so each game runs in a process of its own.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child == 0) {
        FirstStart();
        for (const std::string& error : m_errors) std::fprintf(stderr, "error line: %s\n", error.c_str());
        std::fflush(stderr);
        ::_exit(m_failed || !m_errors.empty() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        m_failed = true;
    }
    if (!m_failed) SeedLeaderboard();
    if (!m_failed) Hub();
    if (!m_direct.empty()) {
        std::string list;
        for (const std::string& name : m_direct) list += " " + name;
        std::fprintf(stderr, "opened directly:%s\n", list.c_str());
    }
    std::filesystem::remove_all(m_profile, ignored);
    if (m_failed) ExitStatus() = 1;
}

}  // namespace

void AddTour(CLI::App& app) {
    auto* command =
        app.add_subcommand("tour", "a picture of every mode and popup, filled with a mid-game player's data");
    auto folder = std::make_shared<std::string>();
    auto size = std::make_shared<std::string>("540x1080");
    auto seed = std::make_shared<uint64_t>(1);
    command->add_option("DIR", *folder, "the folder for the pictures")->required();
    command->add_option("--size", *size, "the screen in pixels, WxH");
    command->add_option("--seed", *seed, "the seed of the game's random source");
    command->callback([folder, size, seed] {
        int width = 0;
        int height = 0;
        if (std::sscanf(size->c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "playtest: --size takes WxH, as 540x1080\n");
            ExitStatus() = 2;
            return;
        }
        Tour(*folder, {width, height}, *seed).Run();
    });
}

}  // namespace playtest
