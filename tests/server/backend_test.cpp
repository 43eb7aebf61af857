/*
 * Checks the backend's rules end to end: real clients talk to a real server, and the assertions
 * read what comes back over the wire. Each test gets a fresh database and a clock set to noon on
 * 14 March 2026. Players log in first, then write through calls that carry a write token, and the
 * results are read back through user data, leaderboard pages or a later login. Answers arrive
 * through Await, which pumps the client until the callback has run, so the calls of a test happen
 * strictly one after another.
 */
#include <gtest/gtest.h>

#include "tests/server/live_server.h"

namespace server::testing {
namespace {

using services::Done;
using services::LeaderboardPage;
using services::NewWriteToken;
using services::UserData;

// The same credentials log in through two separate clients, so the second can find the account
// only through what the server stored.
TEST_F(LiveServer, FirstLoginCreatesTheAccountAndLaterOnesFindIt) {
    const auto credentials = services::Credentials::Generate().value();
    services::RemoteBackend first(Endpoint());
    const auto created = LogIn(first, credentials);
    EXPECT_TRUE(created.newly_created);
    EXPECT_FALSE(created.player_id.empty());
    // The public id must not be the device id, which belongs to the login credentials.
    EXPECT_NE(created.player_id, credentials.device_id());
    EXPECT_EQ(created.title_data.at("LeastVersion"), "2");
    EXPECT_EQ(created.title_data.at("BuildVersion"), "7");
    // Exact equality works because the clock stands still until the test moves it.
    EXPECT_EQ(created.server_time, clock.now());
    EXPECT_FALSE(created.last_login.has_value());
    EXPECT_TRUE(first.IsLoggedIn());

    // The hour tells the two times apart: the second login comes at 13:00 and must report the
    // 12:00 login as the last one, not itself.
    clock.Advance(1h);
    services::RemoteBackend again(Endpoint());
    const auto found = LogIn(again, credentials);
    EXPECT_FALSE(found.newly_created);
    EXPECT_EQ(found.player_id, created.player_id);
    EXPECT_EQ(found.last_login, created.server_time);
}

TEST_F(LiveServer, ProgressIsRestoredOnAReinstalledDevice) {
    auto player = NewPlayer("Hero Restored");
    const std::string progress = R"({"Revision":"3","Coins":"120"})";
    ASSERT_TRUE((Await<Done>(*player.client, [&](auto done) {
                     player.client->UpdateUserData(NewWriteToken(), "DataMain", progress, done);
                 }).ok()));

    // The saves are gone; the secret that the device kept apart from them is what brings the account back.
    services::RemoteBackend reinstalled(Endpoint());
    // Only the credentials carry over to the new client; name and progress have to come from the
    // server.
    const auto login = LogIn(reinstalled, player.credentials);
    EXPECT_FALSE(login.newly_created);
    EXPECT_EQ(login.display_name, "Hero Restored");
    const auto data = Await<UserData>(reinstalled, [&](auto done) { reinstalled.GetUserData({"DataMain"}, done); });
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(data.value->at("DataMain").value, progress);
    EXPECT_EQ(data.value->at("DataMain").updated, clock.now());
}

TEST_F(LiveServer, PlayersWriteOnlyTheirOwnProgressAndNotTheirResults) {
    auto alice = NewPlayer("Alice");
    auto bob = NewPlayer("Bob");
    // These are the keys the server fills in itself when a board ends, so a client that could
    // write them could award itself a rank.
    for (const char* key : {"LastRank", "BoardNum"}) {
        const auto refused = Await<Done>(
            *alice.client, [&](auto done) { alice.client->UpdateUserData(NewWriteToken(), key, "1", done); });
        EXPECT_FALSE(refused.ok()) << key;
    }
    ASSERT_TRUE((Await<Done>(*alice.client, [&](auto done) {
                     alice.client->UpdateUserData(NewWriteToken(), "DataMain", "alice", done);
                 }).ok()));
    const auto bobs = Await<UserData>(*bob.client, [&](auto done) { bob.client->GetUserData({"DataMain"}, done); });
    ASSERT_TRUE(bobs.ok());
    // A key the player never wrote is left out of the answer, not returned empty. Bob asks for the
    // very key Alice has just written, so a mix-up between accounts would show here.
    EXPECT_FALSE(bobs.value->contains("DataMain"));
}

TEST_F(LiveServer, AWriteRepeatedWithItsTokenCountsOnce) {
    auto player = NewPlayer("Repeater");
    const std::string token = NewWriteToken();
    // A repeat has to succeed as well as be ignored: a client that lost the reply must learn that
    // its write is in.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE((Await<Done>(*player.client, [&](auto done) {
                         player.client->UpdateStatistic(token, "ScorePoints", 40, done);
                     }).ok()));
    }
    ASSERT_TRUE((Await<Done>(*player.client, [&](auto done) {
                     player.client->UpdateStatistic(NewWriteToken(), "ScorePoints", 2, done);
                 }).ok()));
    const auto page = Await<LeaderboardPage>(
        *player.client, [&](auto done) { player.client->GetLeaderboard({.statistic = "ScorePoints"}, done); });
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.value->entries.size(), 1U);
    // 40 once plus 2 under a new token. Counting each attempt would give 122, and replacing the
    // value instead of adding would give 2.
    EXPECT_EQ(page.value->entries[0].stat_value, 42);
}

TEST_F(LiveServer, TopAndAroundPagesCarryNamesAvatarsAndPlaces) {
    std::vector<Player> players;
    // Player A gets 10 points and Avatar_0, up to Player E with 50 points and Avatar_4, so the
    // ranking is the reverse of the order of creation.
    for (int i = 0; i < 5; ++i) {
        players.push_back(NewPlayer("Player " + std::string(1, static_cast<char>('A' + i))));
        auto& client = *players.back().client;
        ASSERT_TRUE((Await<Done>(client, [&](auto done) {
                         client.UpdateAvatarUrl(NewWriteToken(), "Illustrations/Avatars/Avatar_" + std::to_string(i),
                                                done);
                     }).ok()));
        ASSERT_TRUE((Await<Done>(client, [&](auto done) {
                         client.UpdateStatistic(NewWriteToken(), "ScorePoints", 10 * (i + 1), done);
                     }).ok()));
    }
    auto& last = *players[0].client;  // 10 points: fifth
    const auto top = Await<LeaderboardPage>(
        last, [&](auto done) { last.GetLeaderboard({.statistic = "ScorePoints", .max_entries = 3}, done); });
    ASSERT_TRUE(top.ok());
    ASSERT_EQ(top.value->entries.size(), 3U);
    EXPECT_EQ(top.value->entries[0].display_name, "Player E");
    EXPECT_EQ(top.value->entries[0].avatar_url, "Illustrations/Avatars/Avatar_4");
    EXPECT_EQ(top.value->entries[0].stat_value, 50);
    // Positions count from 0, so the third entry has position 2.
    EXPECT_EQ(top.value->entries[2].position, 2);
    // The clock stands at noon on 14 March, so the next reset is the midnight that begins 15
    // March.
    EXPECT_EQ(top.value->next_reset, std::chrono::sys_days{std::chrono::year{2026} / 3 / 15});

    const auto around = Await<LeaderboardPage>(last, [&](auto done) {
        last.GetLeaderboard({.statistic = "ScorePoints", .from_top = false, .max_entries = 3}, done);
    });
    ASSERT_TRUE(around.ok());
    ASSERT_EQ(around.value->entries.size(), 3U);
    // The caller is last of five, so a page of three around them can't be centred and ends with
    // them, at position 4.
    EXPECT_EQ(around.value->entries.back().player_id, players[0].login.player_id);
    EXPECT_EQ(around.value->entries.back().position, 4);

    // A player without points stands last, with nothing.
    auto newcomer = NewPlayer("Newcomer");
    const auto own = Await<LeaderboardPage>(*newcomer.client, [&](auto done) {
        newcomer.client->GetLeaderboard({.statistic = "ScorePoints", .from_top = false}, done);
    });
    ASSERT_TRUE(own.ok());
    // The five players with points plus the newcomer, who is listed although no statistic was ever
    // written for them.
    ASSERT_EQ(own.value->entries.size(), 6U);
    EXPECT_EQ(own.value->entries.back().player_id, newcomer.login.player_id);
    EXPECT_EQ(own.value->entries.back().stat_value, 0);
}

TEST_F(LiveServer, TheBoardEndsAtUtcMidnightEvenWhenTheServerWasDown) {
    // Ten minutes before the board ends.
    clock.Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 23h + 50min);
    auto gold = NewPlayer("Gold");
    auto silver = NewPlayer("Silver");
    auto idle = NewPlayer("Idle");
    for (const auto& [player, points] : {std::pair{&gold, 90}, std::pair{&silver, 30}}) {
        ASSERT_TRUE((Await<Done>(*player->client, [&](auto done) {
                         player->client->UpdateStatistic(NewWriteToken(), "ScorePoints", points, done);
                     }).ok()));
    }
    // Points add up over the day.
    ASSERT_TRUE((Await<Done>(*silver.client, [&](auto done) {
                     silver.client->UpdateStatistic(NewWriteToken(), "ScorePoints", 30, done);
                 }).ok()));

    // The server stops before the clock moves, so it can't end the board while running; the work
    // is left to the next start, on 16 March, after two midnights have passed.
    StopServer();
    clock.Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 16} + 8h);
    StartServer();

    // The board's number is its day counted from 1 January 1970: 14 March 2026 gives 20526.
    const int ended = static_cast<int>((std::chrono::sys_days{std::chrono::year{2026} / 3 / 14}).time_since_epoch() /
                                       std::chrono::days{1});
    const auto gold_login = LogIn(*gold.client, gold.credentials);
    EXPECT_EQ(gold_login.user_data.at("LastRank").value, "1");
    EXPECT_EQ(gold_login.user_data.at("BoardNum").value, std::to_string(ended));
    // The result is dated when the restarted server wrote it, 08:00 on 16 March, not the midnight
    // at which the board ended.
    EXPECT_EQ(gold_login.user_data.at("LastRank").updated, clock.now());
    const auto silver_login = LogIn(*silver.client, silver.credentials);
    // Silver's 30 + 30 make 60, behind Gold's 90.
    EXPECT_EQ(silver_login.user_data.at("LastRank").value, "2");
    const auto idle_login = LogIn(*idle.client, idle.credentials);
    // Without points there is no rank to store, so the key is absent altogether.
    EXPECT_FALSE(idle_login.user_data.contains("LastRank"));

    // The new day's board starts empty.
    const auto page = Await<LeaderboardPage>(
        *gold.client, [&](auto done) { gold.client->GetLeaderboard({.statistic = "ScorePoints"}, done); });
    ASSERT_TRUE(page.ok());
    EXPECT_TRUE(page.value->entries.empty());
    // The version follows the calendar, not the number of boards played: 16 March is two days
    // after the ended one, though nobody played on the 15th.
    EXPECT_EQ(page.value->version, ended + 2);
}

TEST_F(LiveServer, OpponentsAreStoredPlayersAndTakeOneScoreEach) {
    auto alone = NewPlayer("Alone");
    const auto none = Await<nlohmann::json>(
        *alone.client, [&](auto done) { alone.client->CallFunction(NewWriteToken(), "opponentFind", {}, done); });
    // Finding nobody is a success with a null value, not an error. The caller is the only stored
    // player and is not offered to themselves.
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value->is_null());

    auto rival = NewPlayer("Rival");
    const auto found = Await<nlohmann::json>(
        *alone.client, [&](auto done) { alone.client->CallFunction(NewWriteToken(), "opponentFind", {}, done); });
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found.value->at("id"), rival.login.player_id);
    EXPECT_EQ(found.value->at("name"), "Rival");

    const auto submit = [&](Player& who, const std::string& token, const std::string& id) {
        return Await<nlohmann::json>(*who.client, [&](auto done) {
            who.client->CallFunction(token, "submitOpponentScore", {{"id", id}, {"score", 33}}, done);
        });
    };
    // One token for the first two calls makes the second a repeat; the third call brings a new
    // token and so counts as a new score. The last call fails because Rival never asked for an
    // opponent.
    const std::string token = NewWriteToken();
    EXPECT_TRUE(submit(alone, token, rival.login.player_id).ok());
    EXPECT_TRUE(submit(alone, token, rival.login.player_id).ok()) << "a repeat after a lost reply";
    EXPECT_FALSE(submit(alone, NewWriteToken(), rival.login.player_id).ok()) << "a second score";
    EXPECT_FALSE(submit(rival, NewWriteToken(), alone.login.player_id).ok()) << "never offered";

    const auto page = Await<LeaderboardPage>(
        *rival.client, [&](auto done) { rival.client->GetLeaderboard({.statistic = "ScorePoints"}, done); });
    ASSERT_TRUE(page.ok());
    // The score goes to the opponent named in the call, not to the caller, so Rival is the sole
    // entry. 33 and not 66 shows that the accepted repeat added nothing.
    ASSERT_EQ(page.value->entries.size(), 1U);
    EXPECT_EQ(page.value->entries[0].player_id, rival.login.player_id);
    EXPECT_EQ(page.value->entries[0].stat_value, 33);
}

}  // namespace
}  // namespace server::testing
