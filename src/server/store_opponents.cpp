/*
 * Draws opponents and keeps the offers made to each player, which TakeOffer uses up. Both lookups
 * answer in two layers: an empty outer optional means that the database failed, an empty inner one
 * that there was nobody to return.
 */
#include "server/store.h"

namespace server {

std::optional<std::optional<Account>> Store::RandomOpponent(std::int64_t player, std::uint64_t draw) {
    auto highest = m_db->Prepare("SELECT max(id) FROM players");
    if (!highest.Step()) return std::nullopt;
    const std::int64_t top = highest.Int(0);
    // max(id) over an empty table still yields a row, holding NULL, so Step does not reveal it.
    // The check also keeps zero out of the modulo below.
    if (top <= 0) return std::optional<Account>{};

    // A random place among the identifiers, then the first other player from there on, wrapping round: one index
    // look-up however many players there are. Gaps left by nothing (accounts are never deleted) keep it fair.
    const auto start = static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(top)) + 1;
    auto pick = m_db->Prepare(
        "SELECT id, public_id, name, avatar FROM players WHERE id >= ?1 AND id != ?2 ORDER BY id LIMIT 1");
    // With a highest id of 10, a draw of 23 starts at 4. If player 10 asks and the start is 10,
    // the first pass finds nobody and the second begins again at 1.
    for (const std::int64_t from : {start, std::int64_t{1}}) {
        pick.Reset().Bind(1, from).Bind(2, player);
        if (pick.Step()) {
            return std::optional<Account>(
                Account{.id = pick.Int(0), .public_id = pick.Text(1), .name = pick.Text(2), .avatar = pick.Text(3)});
        }
        if (pick.failed()) return std::nullopt;
    }
    return std::optional<Account>{};
}

bool Store::RecordOffer(std::int64_t player, std::int64_t opponent, std::int64_t now) {
    // Repeating an offer renews its time, so Prune measures its age from the latest one.
    auto statement = m_db->Prepare(
        "INSERT INTO offers(player, opponent, offered) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(player, opponent) DO UPDATE SET offered = ?3");
    return statement.Bind(1, player).Bind(2, opponent).Bind(3, now).Run();
}

std::optional<std::optional<std::int64_t>> Store::TakeOffer(std::int64_t player, std::string_view opponent) {
    auto find = m_db->Prepare(
        "SELECT o.opponent FROM offers o JOIN players p ON p.id = o.opponent "
        "WHERE o.player = ?1 AND p.public_id = ?2");
    find.Bind(1, player).Bind(2, opponent);
    if (!find.Step()) {
        if (find.failed()) return std::nullopt;
        return std::optional<std::int64_t>{};
    }
    const std::int64_t id = find.Int(0);
    auto use = m_db->Prepare("DELETE FROM offers WHERE player = ?1 AND opponent = ?2");
    if (!use.Bind(1, player).Bind(2, id).Run()) return std::nullopt;
    return std::optional<std::int64_t>(id);
}

}  // namespace server
