/*
 * Turns each backend call into a JSON request, sends it over the channel and hands the caller's
 * callback a typed Result built from the reply. Request starts every message with its operation
 * name, the Failure helpers turn a failed Reply into a Result without a value, and Write is the
 * shared tail of the calls that expect nothing back but success. Calls that change something carry
 * a token supplied by the caller. Only Login touches the object's own state; the other replies
 * pass straight to their callbacks.
 */
#include "services/backend/remote_backend.h"

#include "services/wire/protocol.h"
#include "services/wire/times.h"

namespace services {
namespace {

using nlohmann::json;
namespace field = wire::field;
namespace op = wire::op;

// A reply that does not have the shape expected fails like a lost one.
constexpr const char* MALFORMED = "malformed reply";

template <typename T>
Result<T> Failure(std::string error) {
    return Result<T>{.value = std::nullopt, .error = std::move(error)};
}

// A request that timed out or lost its connection has an empty code, so refused stays false and
// trying again can make sense. A reply that came with a refusal code sets it to true.
template <typename T>
Result<T> Failure(const Reply& reply) {
    return Result<T>{.value = std::nullopt, .error = reply.error, .refused = !reply.code.empty()};
}

// The nested braces are a list of one key-value pair, which the JSON library reads as an object,
// so callers can add further members by name.
json Request(std::string_view name) { return json{{field::OP, name}}; }

// Lenient on purpose of the caller's flow: data that is not an object gives an empty map, and a
// record that is not an object is skipped while the others are kept.
UserData ReadUserData(const json& data) {
    UserData records;
    if (!data.is_object()) return records;
    for (const auto& [key, record] : data.items()) {
        if (!record.is_object()) continue;
        records[key] = UserDataRecord{
            .value = record.value("value", std::string{}),
            .updated = wire::FromWire(record.value("updated", std::int64_t{0})),
        };
    }
    return records;
}

}  // namespace

RemoteBackend::RemoteBackend(Endpoint endpoint) : m_channel(std::move(endpoint)) {}

// Registers the login with the channel twice over: as the request to send now, and as the greeting
// that the channel repeats on later connections once this login has been accepted.
void RemoteBackend::Login(const Credentials& credentials, const LoginRequest& request, Callback<LoginResult> done) {
    json login = Request(op::LOGIN);
    login["device"] = credentials.device_id();
    login["secret"] = credentials.secret;
    // Copied before the create flag and the data lists are added, so a reconnect proves the same
    // device but never creates an account and asks for no data.
    json greeting = login;
    greeting["resume"] = true;
    greeting["create"] = false;
    login["create"] = request.create_account;
    login["titleData"] = request.title_data;
    login["userData"] = request.user_data;
    // Ties the reply to this attempt. If this login gets 1 and ForgetCredentials then raises the
    // counter to 2, the reply still carries 1 and leaves the login state alone. A second Login has
    // the same effect on the first.
    const std::uint64_t generation = ++m_login_generation;
    m_channel.SendLogin(std::move(login), std::move(greeting), [this, generation, done](Reply reply) {
        if (!reply.ok) return done(Failure<LoginResult>(reply));
        const json& body = reply.body;
        LoginResult result;
        // The player id and the time are required: at() throws without them and the whole login
        // fails as malformed. The other fields fall back to a default when absent, but a wrong
        // type can still throw.
        try {
            result.player_id = body.at("playerId").get<std::string>();
            result.newly_created = body.value("created", false);
            result.server_time = wire::FromWire(body.at("time").get<std::int64_t>());
            // The body is const here, and operator[] on a const object needs the key to exist,
            // hence the contains check first.
            if (body.contains("lastLogin")) result.last_login = wire::FromWire(body["lastLogin"].get<std::int64_t>());
            result.display_name = body.value("name", std::string{});
            result.avatar_url = body.value("avatar", std::string{});
            if (const auto title = body.find("titleData"); title != body.end() && title->is_object()) {
                for (const auto& [key, value] : title->items()) {
                    if (value.is_string()) result.title_data[key] = value.get<std::string>();
                }
            }
            result.user_data = ReadUserData(body.value("userData", json::object()));
        } catch (const json::exception&) {
            return done(Failure<LoginResult>(MALFORMED));
        }
        // A login forgotten while it was on its way does not count.
        if (generation == m_login_generation) {
            // Set before done runs, so the callback already sees the new state. A forgotten login
            // still reports its result to done; it only leaves these members unchanged.
            m_logged_in = true;
            m_player_id = result.player_id;
        }
        done(Result<LoginResult>{.value = std::move(result)});
    });
}

// Raising the counter disowns a login still on its way. The player id is kept, so player_id() goes
// on returning the last one.
void RemoteBackend::ForgetCredentials() {
    ++m_login_generation;
    m_logged_in = false;
    m_channel.Forget();
}

// A reply without a data member counts as success with an empty map.
void RemoteBackend::GetUserData(std::vector<std::string> keys, Callback<UserData> done) {
    json request = Request(op::GET_USER_DATA);
    request["keys"] = std::move(keys);
    m_channel.Send(std::move(request), [done](Reply reply) {
        if (!reply.ok) return done(Failure<UserData>(reply));
        done(Result<UserData>{.value = ReadUserData(reply.body.value("data", json::object()))});
    });
}

void RemoteBackend::Write(json request, Callback<Done> done) {
    m_channel.Send(std::move(request), [done](Reply reply) {
        if (!reply.ok) return done(Failure<Done>(reply));
        done(Result<Done>{.value = Done{}});
    });
}

// The token is taken from the caller rather than made here, so that a repeated call can carry the
// same one.
void RemoteBackend::UpdateUserData(std::string token, std::string key, std::string value, Callback<Done> done) {
    json request = Request(op::SET_USER_DATA);
    request[field::TOKEN] = std::move(token);
    request["key"] = std::move(key);
    request["value"] = std::move(value);
    Write(std::move(request), std::move(done));
}

void RemoteBackend::UpdateDisplayName(std::string token, std::string name, Callback<Done> done) {
    json request = Request(op::SET_DISPLAY_NAME);
    request[field::TOKEN] = std::move(token);
    request["name"] = std::move(name);
    Write(std::move(request), std::move(done));
}

void RemoteBackend::UpdateAvatarUrl(std::string token, std::string url, Callback<Done> done) {
    json request = Request(op::SET_AVATAR_URL);
    request[field::TOKEN] = std::move(token);
    request["url"] = std::move(url);
    Write(std::move(request), std::move(done));
}

// Goes out as ADD_STATISTIC, not as a set operation like the calls above, so a retry has to reuse
// its token to count as the same write.
void RemoteBackend::UpdateStatistic(std::string token, std::string statistic, int value, Callback<Done> done) {
    json request = Request(op::ADD_STATISTIC);
    request[field::TOKEN] = std::move(token);
    request["name"] = std::move(statistic);
    request["value"] = value;
    Write(std::move(request), std::move(done));
}

// Position, id and value are required in each entry; one entry without them fails the whole page,
// not just that row. Name and avatar may be missing.
void RemoteBackend::GetLeaderboard(LeaderboardRequest wanted, Callback<LeaderboardPage> done) {
    json request = Request(op::GET_LEADERBOARD);
    request["name"] = wanted.statistic;
    request["top"] = wanted.from_top;
    request["max"] = wanted.max_entries;
    m_channel.Send(std::move(request), [done](Reply reply) {
        if (!reply.ok) return done(Failure<LeaderboardPage>(reply));
        LeaderboardPage page;
        try {
            for (const json& entry : reply.body.at("entries")) {
                page.entries.push_back(LeaderboardEntry{
                    .position = entry.at("pos").get<int>(),
                    .player_id = entry.at("id").get<std::string>(),
                    .display_name = entry.value("name", std::string{}),
                    .avatar_url = entry.value("avatar", std::string{}),
                    .stat_value = entry.at("value").get<std::int64_t>(),
                });
            }
            // Without the check, operator[] would add a null member and the conversion would
            // throw, failing a page that merely has no reset time.
            if (reply.body.contains("reset")) page.next_reset = wire::FromWire(reply.body["reset"].get<std::int64_t>());
            page.version = reply.body.value("version", 0);
        } catch (const json::exception&) {
            return done(Failure<LeaderboardPage>(MALFORMED));
        }
        done(Result<LeaderboardPage>{.value = std::move(page)});
    });
}

// A reply without a result member still succeeds, with a JSON null as its value.
void RemoteBackend::CallFunction(std::string token, std::string name, json argument, Callback<json> done) {
    json request = Request(op::CALL_FUNCTION);
    request[field::TOKEN] = std::move(token);
    request["name"] = std::move(name);
    request["arg"] = std::move(argument);
    m_channel.Send(std::move(request), [done](Reply reply) {
        if (!reply.ok) return done(Failure<json>(reply));
        done(Result<json>{.value = reply.body.value("result", json{})});
    });
}

}  // namespace services
