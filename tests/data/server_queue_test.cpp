// The backend client's queue against a backend that answers when the test says so: attempts, pauses, time-outs.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/analytics/game_analytics.h"
#include "data/server/server_data.h"
#include "data/server_error_handler.h"
#include "services/analytics/analytics_client.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

// Calls are noticed at frame ends, so measured times can be late by a frame or so; the tolerances
// below are multiples of this step.
constexpr double FRAME = 0.1;

/// Records every call; the test answers the last one, now or later, or makes the next one throw.
class ScriptedBackend final : public services::BackendClient {
public:
    std::vector<std::string> calls;
    bool throwNext = false;

    /// Answers the last call: a default value on success, or a failure.
    void Answer(bool ok) {
        // The slot is emptied before the callback runs, so a call sent from inside the callback
        // keeps its place in `m_last`. The explicit null is needed because a moved-from
        // std::function has an unspecified state.
        auto answer = std::move(m_last);
        m_last = nullptr;
        // A failed ASSERT here leaves Answer, not the test that called it; it keeps an empty
        // function from being invoked.
        ASSERT_TRUE(answer) << "no call is waiting for its answer";
        answer(ok);
    }
    bool waiting() const { return static_cast<bool>(m_last); }

    void Login(const services::Credentials&, const services::LoginRequest&,
               Callback<services::LoginResult> done) override {
        // The lambda runs when the answer is given, so `server_time` is the clock at that moment,
        // and a failed login leaves `m_loggedIn` as it was.
        Record("Login", std::move(done), [this] {
            m_loggedIn = true;
            return services::LoginResult{.player_id = "p1", .server_time = engine::Host::current().clock().now()};
        });
    }
    bool IsLoggedIn() const override { return m_loggedIn; }
    void ForgetCredentials() override { m_loggedIn = false; }
    const std::string& player_id() const override { return m_id; }
    void GetUserData(std::vector<std::string>, Callback<services::UserData> done) override {
        Record("GetUserData", std::move(done));
    }
    void UpdateUserData(std::string, std::string, std::string, Callback<services::Done> done) override {
        Record("UpdateUserData", std::move(done));
    }
    void UpdateDisplayName(std::string, std::string, Callback<services::Done> done) override {
        Record("UpdateDisplayName", std::move(done));
    }
    void UpdateAvatarUrl(std::string, std::string, Callback<services::Done> done) override {
        Record("UpdateAvatarUrl", std::move(done));
    }
    void UpdateStatistic(std::string, std::string, int, Callback<services::Done> done) override {
        Record("UpdateStatistic", std::move(done));
    }
    void GetLeaderboard(services::LeaderboardRequest, Callback<services::LeaderboardPage> done) override {
        Record("GetLeaderboard", std::move(done));
    }
    void CallFunction(std::string, std::string name, nlohmann::json, Callback<nlohmann::json> done) override {
        // Recorded under the function's own name, so `calls` tells one backend function from
        // another.
        Record(name, std::move(done));
    }
    void Pump() override {}

private:
    // `type_identity_t` keeps `value` out of template deduction: T comes from `done` alone, and
    // Login can pass a plain lambda that converts to std::function.
    template <typename T>
    void Record(
        std::string name, Callback<T> done, std::type_identity_t<std::function<T()>> value = [] { return T{}; }) {
        calls.push_back(std::move(name));
        // The name is already recorded at this point, so a throwing call counts in `calls`, but
        // `m_last` is not set and waiting() does not report it.
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("connection table full");
        }
        // Wrapping the typed callback in a function of one bool lets a single slot hold a call of
        // any result type. `value` is evaluated on success only.
        m_last = [done = std::move(done), value = std::move(value)](bool ok) {
            services::Result<T> result;
            if (ok) {
                result.value = value();
            } else {
                result.error = "backend unreachable";
            }
            done(std::move(result));
        };
    }

    // Holds one call: a newer one replaces an older one that was not answered.
    std::function<void(bool)> m_last;
    bool m_loggedIn = false;
    std::string m_id = "p1";
};

struct ErrorCounter : IServerErrorHandler {
    int errors = 0;
    void OnServerDataError() override { ++errors; }
};

struct AnalyticsRecorder : services::AnalyticsClient {
    std::vector<std::string> errors;
    void Start(const services::AnalyticsSettings&) override {}
    void ItemPurchased(double, const std::string&, int, const std::string&) override {}
    void CreditsSpent(double, bool, const std::string&, const std::string&) override {}
    void ReportError(const std::string& id, const std::string& message, const std::string&) override {
        // Id and message are joined with a space and the third argument is dropped, which gives
        // texts such as "ERR_SERVER GetLastBoardInfo".
        errors.push_back(id + " " + message);
    }
};

class ServerQueueTest : public ::testing::Test {
protected:
    ServerQueueTest()
        : server(ServerDataLinks{.errorHandler = &errors}, backend,
                 services::Credentials{.secret = std::string(64, 'a')}) {
        GameAnalytics::Bind(&analytics, nullptr);
    }
    // The binding is static and would outlive `analytics`. This body runs before the members are
    // destroyed, so the pointer is cleared while the recorder still exists.
    ~ServerQueueTest() override { GameAnalytics::Bind(nullptr, nullptr); }

    void Frame() {
        // The clock moves first, so the update already sees the new time.
        host.clock().Tick(FRAME);
        server.OnUpdate();
    }
    /// Frames until the backend has a call waiting, at most `seconds` of game time; the time it took.
    double UntilCalled(double seconds) {
        // Returns 0 without running a frame if a call is already waiting. A result below `seconds`
        // proves that a call came, because the loop can otherwise end only at the limit; the
        // ASSERT_LT checks in the tests rely on this.
        const double start = host.clock().time();
        while (!backend.waiting() && host.clock().time() - start < seconds) Frame();
        return host.clock().time() - start;
    }
    void Frames(double seconds) {
        const double end = host.clock().time() + seconds;
        while (host.clock().time() < end) Frame();
    }
    // Needs a login to be on its way, through Start, Restart or a queued operation. The two frames
    // let the server act on the answer; by then the next queued call may be waiting too.
    void LogIn() {
        ASSERT_LT(UntilCalled(1), 1);
        backend.Answer(true);
        Frames(2 * FRAME);
        ASSERT_TRUE(server.IsReady());
    }

    // Order matters: the server is declared last, so it is built after the host, backend and error
    // handler it uses and destroyed before them.
    testing::TestHost host;
    ScriptedBackend backend;
    ErrorCounter errors;
    AnalyticsRecorder analytics;
    ServerData server;
};

TEST_F(ServerQueueTest, QueueingLogsInFirstAndFailedAttemptsWaitTwoThenFourSeconds) {
    int answers = 0;
    // There is no Start here: queueing an operation is enough to bring on the login.
    server.GetBoardFinalRank([&](const ServerUserInfo&) { ++answers; });
    LogIn();
    ASSERT_LT(UntilCalled(1), 1);
    const double started = host.clock().time();
    backend.Answer(false);
    // The failure is answered at once, so the time until the next call is the pause itself: 2 s
    // here, and 4 s after the second failure.
    EXPECT_NEAR(UntilCalled(10), 2, 2 * FRAME);
    backend.Answer(false);
    EXPECT_NEAR(UntilCalled(10), 4, 2 * FRAME);
    backend.Answer(true);
    Frames(2 * FRAME);
    EXPECT_EQ(answers, 1);
    // 2 s and 4 s of pauses add up to 6 s; the two waits bring two frames of tolerance each.
    EXPECT_NEAR(host.clock().time() - started, 6, 4 * FRAME);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"Login", "GetUserData", "GetUserData", "GetUserData"}));
    // Two failures followed by a success stay inside the queue and do not reach the error handler.
    EXPECT_EQ(errors.errors, 0);
}

TEST_F(ServerQueueTest, ASilentWriteThatFailsThreeTimesGoesBehindWhatWasQueuedMeanwhile) {
    server.Start();
    LogIn();
    server.SubmitLeaderboardScore(5);
    ASSERT_LT(UntilCalled(1), 1);
    // Queued while the write is still waiting for its answer, so it stands behind the write.
    server.GetBoardFinalRank([](const ServerUserInfo&) {});
    // Every attempt of the first round fails. The write is sent again in place each time, and the
    // read has to wait until the round is used up.
    for (int attempt = 0; attempt < ServerData::ONERROR_RETRY; ++attempt) {
        ASSERT_LT(UntilCalled(10), 10);
        backend.Answer(false);
    }
    ASSERT_LT(UntilCalled(10), 10);
    // This answers the read, which has moved ahead; the next answer goes to the write's fourth
    // attempt.
    backend.Answer(true);
    ASSERT_LT(UntilCalled(10), 10);
    backend.Answer(true);
    Frames(1);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"Login", "UpdateStatistic", "UpdateStatistic", "UpdateStatistic",
                                                       "GetUserData", "UpdateStatistic"}));
    // The write was kept after its failed round and left the queue only once it succeeded.
    EXPECT_EQ(server.pending(), 0U);
    EXPECT_EQ(errors.errors, 0);
}

TEST_F(ServerQueueTest, AReadWithoutAnAnswerTimesOutOnceAndTheQueueRunsAfterRestart) {
    server.Start();
    LogIn();
    int finals = 0;
    int pages = 0;
    server.GetBoardFinalRank([&](const ServerUserInfo&) { ++finals; });
    ASSERT_LT(UntilCalled(1), 1);
    // Stays unsent behind the unanswered read, which shows later that the queue outlives the
    // time-out.
    server.GetLeaderboard(true, [&](bool, const auto&, int, DateTime, int) { ++pages; });
    Frames(ServerData::OPERATION_TIMEOUT + 1);
    EXPECT_EQ(errors.errors, 1);
    EXPECT_TRUE(server.paused());
    // The report carries the operation's name, GetLastBoardInfo, while the backend call it made is
    // recorded as GetUserData.
    EXPECT_EQ(analytics.errors, (std::vector<std::string>{"ERR_SERVER GetLastBoardInfo"}));

    // The answer that comes after the time-out changes nothing, and nothing runs while the error is shown.
    backend.Answer(true);
    Frames(5);
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(backend.calls.size(), 2U);

    // The timed-out read is not sent again after the restart. The page request still in the queue
    // follows the new login, so `pages` reaches 1 and `finals` stays 0.
    server.Restart();
    LogIn();
    ASSERT_LT(UntilCalled(1), 1);
    backend.Answer(true);
    Frames(2 * FRAME);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(finals, 0);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"Login", "GetUserData", "Login", "GetLeaderboard"}));
    EXPECT_EQ(errors.errors, 1);
}

TEST_F(ServerQueueTest, AnExceptionWhileSendingIsAFailedAttempt) {
    server.Start();
    LogIn();
    int answers = 0;
    server.GetBoardFinalRank([&](const ServerUserInfo&) { ++answers; });
    // Set after the login and before the next frame, so the exception hits the read's first
    // attempt.
    backend.throwNext = true;
    // The throwing call is not waiting for an answer: the next call is the second attempt, two seconds on.
    EXPECT_NEAR(UntilCalled(10), 2, 3 * FRAME);
    EXPECT_TRUE(host.Logged("connection table full"));
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"Login", "GetUserData", "GetUserData"}));
    backend.Answer(true);
    Frames(2 * FRAME);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(errors.errors, 0);
}

}  // namespace
}  // namespace sevenfold
