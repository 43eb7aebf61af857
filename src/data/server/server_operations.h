/*
 * Declares one class per backend request, each nested in ServerData and derived from
 * ServerOperation. An operation takes its arguments in its constructor, overrides Perform, and has
 * an optional m_result for the typed reply. Requests that bring data back also override
 * HandleResult. Those that change data do not: they return true from errorSilent and hold a write
 * token made together with the object.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "data/server/server_operation.h"

namespace sevenfold {

/// Login with the device's credentials, creating the account; the reply carries the versions, the account and the
/// last board result.
class ServerData::DataServerLogin final : public ServerOperation {
public:
    using ServerOperation::ServerOperation;
    std::string ToString() const override;
    void Perform() override;
    void HandleResult() override;
    // Empty until a reply is stored, so having no reply stays distinct from a reply full of
    // default values.
    std::optional<services::LoginResult> m_result;
};

class ServerData::GetUserMainData final : public ServerOperation {
public:
    using ServerOperation::ServerOperation;
    std::string ToString() const override { return "GetUserMainData"; }
    void Perform() override;
    void HandleResult() override;
    std::optional<services::UserData> m_result;
};

/// The writes: each keeps one token for all its attempts, so the server applies it once.
class ServerData::UpdateUserMainData final : public ServerOperation {
public:
    UpdateUserMainData(ServerData& manager, std::string data) : ServerOperation(manager), m_data(std::move(data)) {}
    std::string ToString() const override { return "UpdateUserMainData"; }
    void Perform() override;
    bool errorSilent() const override { return true; }
    std::string_view kind() const override { return DATA_MAIN; }
    std::optional<services::Done> m_result;

private:
    // The operation owns its copy of the text, so a repeated Perform sends the same data even if
    // the player's state has moved on since.
    std::string m_data;
    // Made by the member initializer, once per object. Creating it inside Perform instead would
    // give each attempt a different token and break the apply-once rule.
    std::string m_token = services::NewWriteToken();
};

class ServerData::UpdateUserNickName final : public ServerOperation {
public:
    UpdateUserNickName(ServerData& manager, std::string name) : ServerOperation(manager), m_name(std::move(name)) {}
    // The text includes the argument, so two renames can be told apart: for the name "Ann" it
    // reads "UpdateUserNickName:Ann".
    std::string ToString() const override { return "UpdateUserNickName:" + m_name; }
    void Perform() override;
    bool errorSilent() const override { return true; }
    std::string_view kind() const override { return "NickName"; }
    std::optional<services::Done> m_result;

private:
    std::string m_name;
    std::string m_token = services::NewWriteToken();
};

class ServerData::UpdateUserAvatarUrl final : public ServerOperation {
public:
    UpdateUserAvatarUrl(ServerData& manager, std::string url) : ServerOperation(manager), m_url(std::move(url)) {}
    std::string ToString() const override { return "UpdateUserAvatarUrl:" + m_url; }
    void Perform() override;
    bool errorSilent() const override { return true; }
    std::string_view kind() const override { return "AvatarUrl"; }
    std::optional<services::Done> m_result;

private:
    std::string m_url;
    std::string m_token = services::NewWriteToken();
};

// Unlike the three profile writes above, this one does not override kind, so the base class's
// answer applies.
class ServerData::UpdateLeaderboardStatistic final : public ServerOperation {
public:
    UpdateLeaderboardStatistic(ServerData& manager, int value) : ServerOperation(manager), m_value(value) {}
    std::string ToString() const override { return "UpdateLeaderboardStatistic:" + std::to_string(m_value); }
    void Perform() override;
    bool errorSilent() const override { return true; }
    std::optional<services::Done> m_result;

private:
    int m_value;
    std::string m_token = services::NewWriteToken();
};

class ServerData::GetLeaderboardMembers final : public ServerOperation {
public:
    GetLeaderboardMembers(ServerData& manager, bool topMembers) : ServerOperation(manager), m_topMembers(topMembers) {}
    std::string ToString() const override;
    void Perform() override;
    void HandleResult() override;
    // One class serves two different queries, so the code tells them apart: 2 for the top members,
    // 1 for the other page.
    int code() const override { return m_topMembers ? 2 : 1; }
    std::optional<services::LeaderboardPage> m_result;

private:
    bool m_topMembers;
};

class ServerData::GetLastBoardInfo final : public ServerOperation {
public:
    using ServerOperation::ServerOperation;
    std::string ToString() const override { return "GetLastBoardInfo"; }
    void Perform() override;
    void HandleResult() override;
    // The same reply type as GetUserMainData, so the board result is read out of user data and not
    // out of a LeaderboardPage.
    std::optional<services::UserData> m_result;
};

class ServerData::OpponentFind final : public ServerOperation {
public:
    OpponentFind(ServerData& manager, OpponentHandler handler)
        : ServerOperation(manager), m_handler(std::move(handler)) {}
    std::string ToString() const override { return "OpponentFind"; }
    void Perform() override;
    void HandleResult() override;
    // The only operation here with its own error hook, and also the only one that holds a caller's
    // handler.
    void HandleError() override;
    std::optional<nlohmann::json> m_result;

private:
    // Moved in and owned by the operation, so whatever the handler captures must stay valid for as
    // long as the operation can still call it.
    OpponentHandler m_handler;
};

class ServerData::OpponentSubmitScore final : public ServerOperation {
public:
    OpponentSubmitScore(ServerData& manager, std::string id, int score)
        : ServerOperation(manager), m_id(std::move(id)), m_score(score) {}
    // Only the score appears in the text, so submissions for different ids with equal scores read
    // alike.
    std::string ToString() const override { return "OpponentSubmitScore " + std::to_string(m_score); }
    void Perform() override;
    bool errorSilent() const override { return true; }
    std::optional<nlohmann::json> m_result;

private:
    std::string m_id;
    int m_score;
    std::string m_token = services::NewWriteToken();
};

}  // namespace sevenfold
