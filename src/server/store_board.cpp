/*
 * Adds points to the boards, reads pages of them and gives out the final ranks. All of it rests on
 * one order: negated points, then the time reached, then the player id. The page query, the count
 * of players above and the closing each spell that order out and must change together, or a
 * player's rank would differ between them.
 */
#include <string>

#include "server/store.h"

namespace server {
namespace {

// Scores of ended boards are kept a while after their results were given out, for whoever looks into the file.
constexpr std::int64_t KEPT_BOARDS = 7;

constexpr std::string_view PAGE = R"sql(
SELECT -s.negative_points, p.public_id, p.name, p.avatar FROM scores s JOIN players p ON p.id = s.player
WHERE s.board = ?1 ORDER BY s.negative_points, s.reached, s.player LIMIT ?2 OFFSET ?3)sql";

std::optional<std::vector<BoardEntry>> ReadPage(Database& db, std::int64_t board, int count, std::int64_t offset) {
    auto statement = db.Prepare(PAGE);
    statement.Bind(1, board).Bind(2, count).Bind(3, offset);
    std::vector<BoardEntry> entries;
    while (statement.Step()) {
        entries.push_back(BoardEntry{
            .position = static_cast<int>(offset) + static_cast<int>(entries.size()),
            .public_id = statement.Text(1),
            .name = statement.Text(2),
            .avatar = statement.Text(3),
            .points = statement.Int(0),
        });
    }
    if (statement.failed()) return std::nullopt;
    return entries;
}

}  // namespace

// Adds to what the player already has on the board: 40 points and later 20 are stored as -40 and
// then -60, and `reached` moves to the time of the second addition.
bool Store::AddPoints(std::int64_t board, std::int64_t player, std::int64_t points, std::int64_t now) {
    // Points are stored negated so that one ascending index orders the board: most points first, then whoever
    // reached their score first.
    const bool done = m_add_points.Reset().Bind(1, board).Bind(2, player).Bind(3, -points).Bind(4, now).Run();
    m_add_points.Reset();
    return done;
}

std::optional<std::vector<BoardEntry>> Store::Top(std::int64_t board, int count) {
    return ReadPage(*m_db, board, count, 0);
}

std::optional<std::vector<BoardEntry>> Store::Around(std::int64_t board, std::int64_t player, int count) {
    auto total_query = m_db->Prepare("SELECT count(*) FROM scores WHERE board = ?1");
    if (!total_query.Bind(1, board).Step()) return std::nullopt;
    const std::int64_t total = total_query.Int(0);

    auto own = m_db->Prepare("SELECT negative_points, reached FROM scores WHERE board = ?1 AND player = ?2");
    own.Bind(1, board).Bind(2, player);
    if (own.Step()) {
        // Row values compare from left to right, and the player id settles a full tie, so the
        // count is the rank from 0. A player at (-30, 500, 7) stands below (-40, 900, 2) and (-30,
        // 400, 9).
        auto above = m_db->Prepare(
            "SELECT count(*) FROM scores WHERE board = ?1 AND (negative_points, reached, player) < (?2, ?3, ?4)");
        if (!above.Bind(1, board).Bind(2, own.Int(0)).Bind(3, own.Int(1)).Bind(4, player).Step()) return std::nullopt;
        const std::int64_t rank = above.Int(0);
        // Centres the page on the player but keeps it within the board. With 100 players and a
        // count of 10, rank 50 gives offset 45, rank 98 gives 90 instead of 93, and rank 2 gives 0
        // instead of -3.
        const std::int64_t offset = std::max<std::int64_t>(0, std::min(rank - count / 2, total - count));
        return ReadPage(*m_db, board, count, offset);
    }
    if (own.failed()) return std::nullopt;

    // A player without points stands below everyone on the board, with nothing.
    const std::int64_t offset = std::max<std::int64_t>(0, total - (count - 1));
    // One place is kept for the player: with 100 on the board and a count of 10, nine rows from
    // offset 91 come first and the player follows at position 100.
    auto entries = ReadPage(*m_db, board, count - 1, offset);
    if (!entries) return std::nullopt;
    auto self = m_db->Prepare("SELECT public_id, name, avatar FROM players WHERE id = ?1");
    if (!self.Bind(1, player).Step()) return std::nullopt;
    entries->push_back(BoardEntry{
        .position = static_cast<int>(total),
        .public_id = self.Text(0),
        .name = self.Text(1),
        .avatar = self.Text(2),
        .points = 0,
    });
    return entries;
}

bool Store::CloseBoardsBefore(std::int64_t board, std::int64_t now) {
    auto ended = m_db->Prepare(
        "SELECT DISTINCT board FROM scores WHERE board < ?1 AND board NOT IN (SELECT board FROM closed_boards) "
        "ORDER BY board");
    ended.Bind(1, board);
    // Gathered before the loop, which writes to both tables that this query reads.
    std::vector<std::int64_t> boards;
    while (ended.Step()) boards.push_back(ended.Int(0));
    if (ended.failed()) return false;

    // Ascending order matters: each board overwrites LastRank and BoardNum, so a player ends up
    // with the result of the latest board they were on.
    for (const std::int64_t number : boards) {
        // The ranks and the mark in closed_boards are committed together, so a board counts as
        // ended but not closed until all its players have their results.
        Transaction transaction(*m_db);
        if (!transaction.began()) return false;
        auto ranked =
            m_db->Prepare("SELECT player FROM scores WHERE board = ?1 ORDER BY negative_points, reached, player");
        ranked.Bind(1, number);
        const std::string version = std::to_string(number);
        std::int64_t rank = 0;
        while (ranked.Step()) {
            const std::int64_t player = ranked.Int(0);
            if (!SetUserData(player, "LastRank", std::to_string(++rank), now) ||
                !SetUserData(player, "BoardNum", version, now)) {
                return false;
            }
        }
        if (ranked.failed()) return false;
        auto closed = m_db->Prepare("INSERT INTO closed_boards(board, closed) VALUES(?1, ?2)");
        if (!closed.Bind(1, number).Bind(2, now).Run()) return false;
        // The boards below were closed in earlier rounds or calls, so no result is lost. Closing
        // board 20 deletes the scores of boards below 13.
        auto old = m_db->Prepare("DELETE FROM scores WHERE board < ?1");
        if (!old.Bind(1, number - KEPT_BOARDS).Run()) return false;
        if (!transaction.Commit()) return false;
    }
    return true;
}

}  // namespace server
