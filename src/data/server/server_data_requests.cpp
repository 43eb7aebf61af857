/*
 * Wraps the game's requests in operations and queues them; nothing is sent from here, as the pump
 * makes the attempts later. Text arguments are copied into the operation, because it outlives the
 * caller's string_view.
 */
#include "data/server/server_data.h"
#include "data/server/server_operations.h"

namespace sevenfold {

void ServerData::SubmitUserNickName(std::string_view value) {
    if (value.empty()) return;
    QueueOperation(std::make_shared<UpdateUserNickName>(*this, std::string(value)));
}

void ServerData::SubmitUserAvatarUrl(std::string_view value) {
    if (value.empty()) return;
    QueueOperation(std::make_shared<UpdateUserAvatarUrl>(*this, std::string(value)));
}

void ServerData::SubmitUserMainData(std::string_view strdata) {
    // Before ready the stored copy may still replace the local one; the next save sends the whole document anyway.
    if (!m_playReady) return;
    QueueOperation(std::make_shared<UpdateUserMainData>(*this, std::string(strdata)));
}

void ServerData::SubmitLeaderboardScore(int score) {
    QueueOperation(std::make_shared<UpdateLeaderboardStatistic>(*this, score));
}

void ServerData::SubmitOpponentScore(std::string_view id, int score) {
    QueueOperation(std::make_shared<OpponentSubmitScore>(*this, std::string(id), score));
}

void ServerData::FindOpponent(OpponentHandler handler) {
    // This handler travels inside its operation, so several searches can wait with a handler each.
    QueueOperation(std::make_shared<OpponentFind>(*this, std::move(handler)));
}

void ServerData::GetLeaderboard(bool topMembers, LeaderboardDataHandler handler) {
    auto operation = std::make_shared<GetLeaderboardMembers>(*this, topMembers);
    // A request whose code matches one active or queued is dropped with its handler; the earlier
    // handler stays and gets the answer.
    if (IsOperationInProcess(*operation)) return;
    m_handlerLeaders = std::move(handler);
    QueueOperation(std::move(operation));
}

void ServerData::GetBoardFinalRank(BoardFinalRankHandler handler) {
    // There is one slot for this handler: a later call replaces it even for requests already
    // queued.
    m_handlerBoardFinal = std::move(handler);
    QueueOperation(std::make_shared<GetLastBoardInfo>(*this));
}

}  // namespace sevenfold
