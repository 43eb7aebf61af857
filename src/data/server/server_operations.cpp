/*
 * Turns operations into client calls and their answers into game state. Perform passes the client
 * a callback that keeps a successful value in m_result before the status changes, so HandleResult
 * can read it without a check. OnLogin fills the user info and then either makes the client ready
 * or queues a fetch of the stored progress, which makes it ready after the restore. Leaderboard,
 * final rank and opponent answers go on to the handlers that the game passed in.
 */
#include "data/server/server_operations.h"

#include <charconv>

#include "data/save/local_data.h"
#include "data/values/data_str.h"
#include "engine/core/log.h"

namespace sevenfold {
namespace {

// Anything finer than a microsecond is cut off.
DateTime FromTimePoint(services::TimePoint time) {
    return DateTime{std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch())};
}

// The whole text as a number, or none.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading must end exactly at the end of the text: "12" gives 12, while "12a" stops early and
    // gives none. Empty text, a leading space or plus sign, and a value beyond 32 bits such as
    // "3000000000" give none too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> TextOf(const nlohmann::json& map, const char* key) {
    const auto found = map.find(key);
    // A key that is absent and one whose value is not a string look the same to the caller.
    if (found == map.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace

std::string ServerData::DataServerLogin::ToString() const {
    return "Data Server Login:" + m_manager.m_credentials.device_id();
}

void ServerData::DataServerLogin::Perform() {
    // The progress document is not asked for here, since a login that needs no restore has no use
    // for it; GetUserMainData fetches it separately.
    const services::LoginRequest request{
        .create_account = true,
        .title_data = {std::string(DATA_LEASTVERSION), std::string(DATA_BUILDVERSION)},
        .user_data = {std::string(LAST_RANK), std::string(BOARD_VNUM)},
    };
    client().Login(m_manager.m_credentials, request, Answer(m_result));
}

void ServerData::DataServerLogin::HandleResult() { m_manager.OnLogin(*m_result); }

void ServerData::OnLogin(const services::LoginResult& result) {
    if (m_links.settingUserId) m_links.settingUserId->SetValue(result.player_id);
    OnGetServerTime(FromTimePoint(result.server_time));

    m_userInfo.NewlyCreated = result.newly_created;
    m_userInfo.LastLoginDate = result.last_login ? UtcToLocal(FromTimePoint(*result.last_login)) : LocalNow();
    if (const auto least = result.title_data.find(DATA_LEASTVERSION); least != result.title_data.end()) {
        m_versionLeast = least->second;
    }
    if (const auto build = result.title_data.find(DATA_BUILDVERSION); build != result.title_data.end()) {
        m_versionBuild = build->second;
    }
    m_userInfo.DisplayName = result.display_name;
    m_userInfo.AvatarUrl = result.avatar_url;
    if (const auto rank = result.user_data.find(LAST_RANK); rank != result.user_data.end()) {
        // "12" sets the rank to 12 and the date to the entry's update time; "12a" sets the rank to
        // 0 and leaves the date alone. When the entry is absent, both keep their former values.
        const auto number = ParseInt(rank->second.value);
        m_userInfo.LastBoardRank = number.value_or(0);
        if (number) m_userInfo.LastBoardDate = FromTimePoint(rank->second.updated);
    }
    if (const auto board = result.user_data.find(BOARD_VNUM); board != result.user_data.end()) {
        m_userInfo.LastBoardVersion = ParseInt(board->second.value).value_or(0);
    }
    engine::LogInfo("Login succeeded, least:{} build:{}", m_versionLeast, m_versionBuild);

    // After start-up the running game's progress is newer than any stored copy, whatever the file was at start.
    const bool restore =
        !m_userInfo.NewlyCreated && !m_startupDone && m_links.localData && !m_links.localData->IsLoaded();
    // A new account, a local file that loaded, a missing save store and a login after start-up all
    // take this way, with no fetch to wait for.
    if (!restore) {
        ValidateUserProfileData();
        BecomeReady();
        return;
    }
    // The client is not ready yet: the fetch waits behind whatever is already queued, and its
    // result handler calls BecomeReady.
    QueueOperation(std::make_shared<GetUserMainData>(*this));
}

void ServerData::ValidateUserProfileData() {
    if (!m_links.localData) return;
    const std::string nickname = m_links.localData->userNickName();
    // The local profile wins: a difference is sent to the server, not taken from it. Empty values
    // go no further than the Submit methods, which ignore them.
    if (nickname != m_userInfo.DisplayName) SubmitUserNickName(nickname);
    if (m_links.avatarResource) {
        const std::string avatar = m_links.avatarResource(m_links.localData->userAvatarIndex());
        if (avatar != m_userInfo.AvatarUrl) SubmitUserAvatarUrl(avatar);
    }
}

void ServerData::GetUserMainData::Perform() { client().GetUserData({std::string(DATA_MAIN)}, Answer(m_result)); }

void ServerData::GetUserMainData::HandleResult() { m_manager.OnGetUserMainData(*m_result); }

void ServerData::OnGetUserMainData(const services::UserData& data) {
    const auto found = data.find(DATA_MAIN);
    const std::string text = found != data.end() ? found->second.value : std::string{};
    engine::LogInfo("User Data loaded from server, {}", text.empty() ? "False" : "True");
    // RestoreSetup is called even when the server has no progress, then with empty text. Readiness
    // comes after it, so that a save made during the restore is not sent back to the server.
    if (m_links.localData) m_links.localData->RestoreSetup(text);
    BecomeReady();
}

void ServerData::UpdateUserMainData::Perform() {
    // The token belongs to the operation, so a repeated attempt carries the same one as the
    // attempt before it.
    client().UpdateUserData(m_token, std::string(DATA_MAIN), m_data, Answer(m_result));
}

void ServerData::UpdateUserNickName::Perform() { client().UpdateDisplayName(m_token, m_name, Answer(m_result)); }

void ServerData::UpdateUserAvatarUrl::Perform() { client().UpdateAvatarUrl(m_token, m_url, Answer(m_result)); }

void ServerData::UpdateLeaderboardStatistic::Perform() {
    client().UpdateStatistic(m_token, std::string(LEADERBOARD_STATISTIC), m_value, Answer(m_result));
}

std::string ServerData::GetLeaderboardMembers::ToString() const {
    return std::string("GetLeaderboardMembers:") + (m_topMembers ? "True" : "False");
}

void ServerData::GetLeaderboardMembers::Perform() {
    client().GetLeaderboard(
        {.statistic = std::string(LEADERBOARD_STATISTIC), .from_top = m_topMembers, .max_entries = LEADERBOARD_PAGE},
        Answer(m_result));
}

void ServerData::GetLeaderboardMembers::HandleResult() {
    const services::LeaderboardPage& page = *m_result;
    // With no reset time given, the top list reports the earliest date and the other list the
    // latest.
    const DateTime reset =
        page.next_reset ? FromTimePoint(*page.next_reset) : (m_topMembers ? DATE_TIME_MIN : DATE_TIME_MAX);
    // The position is an index into this page, not a rank: the player in the third entry gives 2.
    // It stays -1 when the player is not on the page or has no identifier yet.
    int ownPosition = -1;
    const auto own = m_manager.GetPlayerServerId();
    for (std::size_t i = 0; own && i < page.entries.size(); ++i) {
        if (page.entries[i].player_id == *own) {
            ownPosition = static_cast<int>(i);
            break;
        }
    }
    if (m_manager.m_handlerLeaders)
        m_manager.m_handlerLeaders(m_topMembers, page.entries, ownPosition, reset, page.version);
}

void ServerData::GetLastBoardInfo::Perform() {
    client().GetUserData({std::string(LAST_RANK), std::string(BOARD_VNUM)}, Answer(m_result));
}

void ServerData::GetLastBoardInfo::HandleResult() {
    // Here -1 means that the server holds no rank, while a rank that cannot be read becomes 0.
    // Unlike at login, absent entries overwrite the former values with these defaults.
    int32_t rank = -1;
    DateTime date = DATE_TIME_MIN;
    int32_t version = 0;
    if (const auto found = m_result->find(LAST_RANK); found != m_result->end()) {
        const auto number = ParseInt(found->second.value);
        rank = number.value_or(0);
        if (number) date = FromTimePoint(found->second.updated);
    }
    if (const auto found = m_result->find(BOARD_VNUM); found != m_result->end()) {
        version = ParseInt(found->second.value).value_or(0);
    }
    ServerUserInfo& info = m_manager.m_userInfo;
    info.LastBoardRank = rank;
    info.LastBoardDate = date;
    info.LastBoardVersion = version;
    if (m_manager.m_handlerBoardFinal) m_manager.m_handlerBoardFinal(info);
}

void ServerData::OpponentFind::Perform() {
    // A new token is made for each attempt, unlike in the writes, which keep theirs.
    client().CallFunction(services::NewWriteToken(), "opponentFind", nlohmann::json::object(), Answer(m_result));
}

void ServerData::OpponentFind::HandleResult() {
    const nlohmann::json& result = *m_result;
    // One value that is not a string rejects the whole answer, even if the identifier is good. An
    // empty object passes, and the handler then gets three empty values, just as when no opponent
    // is found.
    if (!result.is_object() ||
        !std::all_of(result.begin(), result.end(), [](const auto& v) { return v.is_string(); })) {
        engine::LogWarning("Server opponent not found");
        if (m_handler) m_handler(std::nullopt, std::nullopt, std::nullopt);
        return;
    }
    auto id = TextOf(result, "id");
    auto name = TextOf(result, "name");
    auto avatar = TextOf(result, "avatar");
    engine::LogInfo("SERVER OPPONENT: {} {} {}", id.value_or(""), name.value_or(""), avatar.value_or(""));
    if (m_handler) m_handler(std::move(id), std::move(name), std::move(avatar));
}

// Replaces the default handling, so a failed search neither returns to the queue nor pauses the
// client. The handler is still called, so the caller learns that the search is over.
void ServerData::OpponentFind::HandleError() {
    engine::LogWarning("Failure to find server opponent");
    if (m_handler) m_handler(std::nullopt, std::nullopt, std::nullopt);
}

void ServerData::OpponentSubmitScore::Perform() {
    // The nested braces build a JSON object, since each inner pair starts with a string: a score
    // of 50 is sent as the number 50 under "score".
    client().CallFunction(m_token, "submitOpponentScore", {{"id", m_id}, {"score", m_score}}, Answer(m_result));
}

}  // namespace sevenfold
