/*
 * Runs whole battles through PlaySession without a screen and checks when a session ends, pauses
 * or carries on. The SessionTest cases build a BattleRunner from a fixed script and feed it
 * serialized operations, while the ConnectionTest cases own a PlaySession whose room factory hands
 * out a FakeConnection, so the test itself decides the network status. Outcomes are read from the
 * process-wide DataSetup values and from counters kept by the runner or the null outlets. In the
 * connection cases the values and the factory have to be set before matching starts, and the field
 * needs StartPlay and some frames before anything can be played on it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/bot/brain_hand.h"
#include "battle/field/play_field.h"
#include "battle/play_random.h"
#include "battle/replay/battle_runner.h"
#include "battle/session/null_outlets.h"
#include "battle/session/play_session.h"
#include "data/values/data_time.h"
#include "meta/values.h"
#include "tests/battle/replay/battle_host.h"

namespace sevenfold {
namespace {

using Action = PlayOperate::Action;
// Fills the coordinate slots of an operation that names no cell.
constexpr int32_t NONE = std::numeric_limits<int32_t>::min();

// Only the local side varies between cases. With `local` 0 this device moves first; with 1 the
// opponent does, so the first operation applied counts as the opponent's.
BattleScript Script(int local) {
    BattleScript script;
    script.name = "test";
    script.mode = 0;
    script.seed = 12345;
    script.local = local;
    script.first = {.hero = "H01", .level = 1, .gadgets = {"G01", "G02"}};
    script.second = {.hero = "H05", .level = 3, .gadgets = {"G03", "G04"}};
    return script;
}

PlayOperate::Wire TimeIsUp() { return PlayOperate(Action::TimeIsUp).Serialize(); }

/// A valid swap of the board as it stands.
PlayOperate::Wire AnySwap(PlayField& field) {
    // The enumerator stands before the first move until Next() is called. The board must offer at
    // least one move, since value() is dereferenced straight away.
    auto moves = field.grid().EnumMoveVariants();
    moves.Next();
    const auto& move = *moves.value();
    return PlayOperate(Action::Swap, Point{move.aX, move.aY}, Point{move.bX, move.bY}).Serialize();
}

class SessionTest : public ::testing::Test {
protected:
    // As a base class member it is built before the PlaySession of ConnectionTest and destroyed
    // after it, so the session has a current host for its whole life.
    engine::Host host{testing::BattleHostSettings()};
};

// The wire form is the action code, two cells of two coordinates each, and last the ability
// number.
TEST(OperationsTest, TravelAsSixIntegersAndAreChecked) {
    EXPECT_EQ(PlayOperate(Action::TimeIsUp).Serialize(), (PlayOperate::Wire{4, NONE, NONE, NONE, NONE, 0}));
    EXPECT_EQ(PlayOperate(Action::AbilityActive, -1).Serialize()[5], -1);
    const PlayOperate back = PlayOperate::Deserialize(PlayOperate(Action::Swap, Point{1, 2}, Point{1, 3}).Serialize());
    // Reading an operation from the wire marks it as remote, which tells it apart from one made on
    // this device.
    EXPECT_TRUE(back.remote);
    EXPECT_EQ(back.posDst, Point(1, 3));

    // Key 1 carries the command code and key 2 its integers.
    const auto content = [](int32_t code, std::vector<int32_t> data) {
        return NetContent{{1, code}, {2, std::move(data)}};
    };
    // Four and five integers are both too few; exactly six make an operation.
    EXPECT_FALSE(CheckCommandContent(content(0, {0, 1, 2, 3})));
    EXPECT_FALSE(CheckCommandContent(content(0, {0, 1, 2, 3, 4})));
    EXPECT_FALSE(CheckCommandContent(content(0, {5, 0, 0, 0, 0, 0})));
    // The board is seven cells wide with columns 0 to 6, so a 7 in the second cell is one past the
    // edge.
    EXPECT_FALSE(CheckCommandContent(content(0, {0, 0, 0, 7, 0, 0})));
    EXPECT_FALSE(CheckCommandContent(content(0, {2, NONE, NONE, NONE, NONE, 23})));
    // The same action passes below with no cells at all: a cell may be left out, but one that is
    // given must lie on the board.
    EXPECT_FALSE(CheckCommandContent(content(0, {3, 9, 0, NONE, NONE, 0})));
    EXPECT_FALSE(CheckCommandContent(NetContent{{1, std::string("0")}}));
    // A command with another code needs no integers. It is accepted, but carries no operation.
    const auto other = CheckCommandContent(content(1, {}));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->operate);
    EXPECT_TRUE(CheckCommandContent(content(0, {3, NONE, NONE, NONE, NONE, 0})));
}

// Five rounds are the regular length, and a battle goes past them only while the scores are equal.
TEST_F(SessionTest, RoundsRunOnWhileTheScoresAreLevel) {
    BattleRunner runner(Script(0));
    ASSERT_TRUE(runner.started());
    EXPECT_EQ(DataSetup::PlayHandActive->GetValueAsInteger(), 0);
    // Each time-out ends the turn of whichever hand is to move, so ten of them make five rounds of
    // two turns. Nobody has scored by then, hence round 6 with two fresh moves for each hand.
    for (int turn = 0; turn < 10; ++turn) ASSERT_TRUE(runner.Apply(TimeIsUp())) << turn;
    EXPECT_FALSE(runner.over());
    EXPECT_EQ(DataSetup::PlayRoundNumber->GetValueAsInteger(), 6);
    EXPECT_EQ(DataSetup::PlayCounterTurns->GetValueAsInteger(0), 2);
    EXPECT_EQ(DataSetup::PlayCounterTurns->GetValueAsInteger(1), 2);
    // One scoring swap, then both turns run out: the sixth round decides.
    ASSERT_TRUE(runner.Apply(AnySwap(*runner.field())));
    // The swap leaves its hand still to move, so this ends that hand's turn and the next one ends
    // the rival's.
    ASSERT_TRUE(runner.Apply(TimeIsUp()));
    ASSERT_TRUE(runner.Apply(TimeIsUp()));
    EXPECT_TRUE(runner.over());
}

// Hand A is the local one on each device, so the colour has to follow the order of play and not
// the letter. Here the opponent moves first: B gets colour 0, A gets 1, and local input stays off.
TEST_F(SessionTest, TheFirstMoverOwnsColourZeroOnBothDevices) {
    BattleRunner second(Script(1));
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.session().hands().A()->skillColor, 1);
    EXPECT_EQ(second.session().hands().B()->skillColor, 0);
    EXPECT_FALSE(second.session().inputEnabled());
}

TEST_F(SessionTest, DishonestOperationsOfTheOpponentEndTheBattle) {
    struct Case {
        const char* what;
        PlayOperate::Wire op;
    };
    // The cells named here all lie on the board, so it is their distance that is refused: (0,0) to
    // (2,0) is two columns apart, and (0,0) to (1,1) is diagonal.
    const std::vector<Case> cases = {
        {"a swap of cells apart", PlayOperate(Action::Swap, Point{0, 0}, Point{2, 0}).Serialize()},
        {"a swing of cells apart", PlayOperate(Action::Swing, Point{0, 0}, Point{1, 1}).Serialize()},
        {"a skill that is not charged", PlayOperate(Action::AbilityActive, 9).Serialize()},
        {"a skill that is not its own", PlayOperate(Action::AbilityActive, 12).Serialize()},
        {"a gadget that it does not hold", PlayOperate(Action::AbilityActive, 5).Serialize()},
    };
    for (const Case& c : cases) {
        // A refusal ends the battle and takes the field away, so each case needs a new runner.
        BattleRunner runner(Script(1));
        ASSERT_TRUE(runner.started());
        EXPECT_FALSE(runner.Apply(c.op)) << c.what;
        EXPECT_EQ(runner.refusals(), 1) << c.what;
        EXPECT_EQ(runner.field(), nullptr) << c.what;
    }
    // A swap that lines up nothing.
    BattleRunner runner(Script(1));
    ASSERT_TRUE(runner.started());
    // Tries the six neighbouring pairs of row 0 for one that makes no match. The loop must stop
    // after the first refusal, because field() is null from then on.
    for (int x = 0; x + 1 < 7; ++x) {
        if (!runner.field()->grid().IsValidSwap(x, 0, x + 1, 0)) {
            EXPECT_FALSE(runner.Apply(PlayOperate(Action::Swap, Point{x, 0}, Point{x + 1, 0}).Serialize()));
            break;
        }
    }
    // Also fails if each pair of the row happened to make a match, since then nothing was sent.
    EXPECT_EQ(runner.refusals(), 1);
}

TEST_F(SessionTest, AnOperationOutOfTurnEndsTheBattle) {
    BattleRunner runner(Script(0));
    ASSERT_TRUE(runner.started());
    // The content is well formed, but it is the local side's turn. It goes straight to the session
    // as a network message would.
    runner.session().OnNetCommand(
        NetCommand(NetCommand::CommandCode::Operate, {4, NONE, NONE, NONE, NONE, 0}).GetContent());
    // The refusal comes when the session plays the operation, not on receipt, so a few frames have
    // to run. The clock ticks first so that both updates see the new time.
    for (int i = 0; i < 5; ++i) {
        engine::Host::current().clock().Tick(BattleRunner::FRAME_TIME);
        runner.session().OnUpdate();
        runner.session().OnLateUpdate();
    }
    EXPECT_EQ(runner.refusals(), 1);
    EXPECT_EQ(runner.field(), nullptr);
}

TEST_F(SessionTest, MalformedContentEndsTheBattle) {
    BattleRunner runner(Script(1));
    ASSERT_TRUE(runner.started());
    // Five integers are refused on receipt: no frame runs before the checks below.
    runner.session().OnNetCommand(NetContent{{1, 0}, {2, std::vector<int32_t>{0, 1, 2, 3, 4}}});
    EXPECT_EQ(runner.refusals(), 1);
    EXPECT_EQ(runner.field(), nullptr);
}

/// A connection whose status the test sets, with a scripted opponent.
class FakeConnection final : public INetConnect {
public:
    FakeConnection(INetConnectHandler& handler, NetProps props) : handler(&handler), m_props(std::move(props)) {}
    NetConnectStatus status() const override { return m_status; }
    void Connect() override {
        handler->SetNetOpponentInfo(m_props);
        // The handler may refuse the properties and call Close() from inside the call above, which
        // clears `handler`. Only an accepted opponent leads to the ready status, which here gives
        // the local side the first turn.
        if (handler != nullptr) Report(NetConnectStatus::PlayReadyFirst);
    }
    void Update() override {}
    void SendCommand(const NetContent&) override { ++sent; }
    // Both statuses are reported while the handler is still attached. Once it is cleared, later
    // reports change only the stored status.
    void Close() override {
        Report(NetConnectStatus::Termination);
        Report(NetConnectStatus::Closed);
        handler = nullptr;
        closed = true;
    }
    void OnPause(bool) override {}
    void Report(NetConnectStatus status) {
        // Stored before the handler is told, so a handler that asks for status() gets the new
        // value.
        m_status = status;
        if (handler != nullptr) handler->OnNetStatusChanged(status, *this);
    }

    // Not owned, and null once the connection has been closed.
    INetConnectHandler* handler;
    int sent = 0;
    bool closed = false;

private:
    NetProps m_props;
    NetConnectStatus m_status = NetConnectStatus::Pending;
};

NetProps Opponent(std::string gadgets = "G03,G04") {
    // Taken from this process's own generator, so the state has the length the session expects.
    const PlayRandom::State state = PlayRandom::GetState();
    return {{"RNG", std::vector<int32_t>(state.begin(), state.end())},
            {"NNE", std::string("Rival")},
            {"AVR", std::string("Illustrations/Avatars/Avatar_0")},
            {"USL", 3},
            {"HID", std::string("H05")},
            {"HEL", 3},
            {"GDT", std::move(gadgets)}};
}

class ConnectionTest : public SessionTest {
protected:
    void Open(NetProps props) {
        // These must be in place before matching. The points matter most: a player with a single
        // point is given a bot and no room is opened.
        DataSetup::TitanPlayActive->SetValue(0);
        DataSetup::TotalPoints->SetValue(100);
        DataSetup::PlayBattleMode->SetValue(0);
        // The factory stays in the session after Open() returns, so it holds its own copy of the
        // properties.
        session.SetRoomConnectFactory(
            [this, props](INetConnectHandler& handler, BattleMode, const std::string&, const NetProps&) {
                auto connect = std::make_unique<FakeConnection>(handler, props);
                connection = connect.get();
                return connect;
            });
        // The opponent's properties have been accepted or refused by the time this returns; no
        // frame is needed.
        session.StartMatching();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Host::current().clock().Tick(BattleRunner::FRAME_TIME);
            // Countdowns move between the clock tick and the session's updates, so a deadline
            // reached in this frame is seen in this frame.
            DataTime::AdvanceTimes();
            session.OnUpdate();
            session.OnLateUpdate();
        }
    }
    // The cast drops any part of a frame; the extra frame makes sure at least the asked time goes
    // by.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / BattleRunner::FRAME_TIME) + 1); }

    NullBattleOutlets outlets;
    // Built from `outlets`, which must therefore be declared first and outlive it.
    PlaySession session{outlets.outlets(), nullptr};
    // Not owned: the session holds the connection, and this is good only while it does.
    FakeConnection* connection = nullptr;
};

TEST_F(ConnectionTest, RefusedPropertiesCloseTheConnection) {
    // One gadget where two are expected is enough to refuse the opponent.
    Open(Opponent("G01"));
    EXPECT_EQ(outlets.playErrors, 1);
    EXPECT_EQ(outlets.opponentsFound, 0);
    EXPECT_TRUE(connection->closed);
    EXPECT_EQ(session.handTurn(), nullptr);
}

TEST_F(ConnectionTest, LosingTheConnectionLosesTheBattleAtTheDeadline) {
    Open(Opponent());
    session.StartPlay();
    Frames(60);
    // The value comes first, then the hand's index: the local side leads 30 to 20.
    DataSetup::PlayHandScore->SetValue(30, 0);
    DataSetup::PlayHandScore->SetValue(20, 1);
    connection->Report(NetConnectStatus::ConnectLost);
    EXPECT_EQ(outlets.lastPopup, PopupID::ReconnectClient);
    EXPECT_FALSE(session.playField()->isPlaying());
    // The deadline lies between 9 and 11 seconds after the loss. Leading does not help: the local
    // score falls to 0 while the rival keeps its 20.
    Seconds(9);
    EXPECT_FALSE(outlets.gameOver);
    Seconds(2);
    ASSERT_TRUE(outlets.gameOver);
    EXPECT_EQ(DataSetup::PlayHandScore->GetValueAsInteger(0), 0);
    EXPECT_EQ(DataSetup::PlayHandScore->GetValueAsInteger(1), 20);
    EXPECT_FALSE(DataSetup::TimeWaitConnect->countdown());
}

TEST_F(ConnectionTest, AnOpponentWhoLeavesLosesAtTheDeadline) {
    Open(Opponent());
    session.StartPlay();
    Frames(60);
    connection->Report(NetConnectStatus::OpponentLost);
    EXPECT_EQ(outlets.lastPopup, PopupID::ReconnectRemote);
    connection->Report(NetConnectStatus::PlayContinue);
    EXPECT_FALSE(outlets.lastPopup);
    EXPECT_TRUE(session.playField()->isPlaying());
    // A second loss starts a wait of its own, and 16 seconds outlast it.
    connection->Report(NetConnectStatus::OpponentLost);
    Seconds(16);
    ASSERT_TRUE(outlets.gameOver);
    // Nobody had scored, so the side that stayed is given one point to make 1 to 0 a win and not a
    // draw.
    EXPECT_EQ(DataSetup::PlayHandScore->GetValueAsInteger(0), 1);
    EXPECT_EQ(DataSetup::PlayHandScore->GetValueAsInteger(1), 0);
}

TEST_F(ConnectionTest, AnOpponentWhoLeavesALostBattleIsNotWaitedFor) {
    Open(Opponent());
    session.StartPlay();
    Frames(60);
    // Round 5, the opponent has played its turn, and the local side leads on its own turn.
    DataSetup::PlayRoundNumber->SetValue(5);
    // No moves left for hand 1. With the last regular round running and the score at 30 to 20, the
    // opponent cannot catch up, so its absence changes nothing.
    DataSetup::PlayCounterTurns->SetValue(0, 1);
    DataSetup::PlayHandScore->SetValue(30, 0);
    DataSetup::PlayHandScore->SetValue(20, 1);
    connection->Report(NetConnectStatus::OpponentLost);
    EXPECT_FALSE(outlets.lastPopup);
    EXPECT_TRUE(session.playField()->isPlaying());
    EXPECT_FALSE(DataSetup::TimeWaitConnect->countdown());
    // Level scores give the opponent its chance to come back.
    connection->Report(NetConnectStatus::PlayContinue);
    // At 20 to 20 a sixth round is possible, in which the opponent would have to move again, so
    // this time the session waits.
    DataSetup::PlayHandScore->SetValue(20, 0);
    connection->Report(NetConnectStatus::OpponentLost);
    EXPECT_EQ(outlets.lastPopup, PopupID::ReconnectRemote);
}

TEST_F(ConnectionTest, APlayerWithOnePointMeetsABotWithoutARoom) {
    // Sets its own values instead of calling Open(), which would give the player 100 points and so
    // a room.
    DataSetup::TitanPlayActive->SetValue(0);
    DataSetup::TotalPoints->SetValue(1);
    bool roomOpened = false;
    session.SetRoomConnectFactory([&](INetConnectHandler&, BattleMode, const std::string&, const NetProps&) {
        roomOpened = true;
        return std::unique_ptr<INetConnect>();
    });
    session.StartMatching();
    EXPECT_FALSE(roomOpened);
    EXPECT_NE(dynamic_cast<BrainHand*>(session.hands().B().get()), nullptr);
}

// Between matching and StartPlay there is no field to judge an operation on, so a well-formed one
// is kept and raises no error yet.
TEST_F(ConnectionTest, OperationsBeforeTheFieldWaitForIt) {
    Open(Opponent());
    // The opponent moved first on its device; here it is second, so take its turn.
    ASSERT_EQ(session.handTurn()->isLocal(), true);
    session.OnNetCommand(NetCommand(NetCommand::CommandCode::Operate, {4, NONE, NONE, NONE, NONE, 0}).GetContent());
    EXPECT_EQ(outlets.playErrors, 0);
    session.StartPlay();
    Frames(60);
    // It arrived out of turn and is refused only once the field plays it.
    EXPECT_EQ(outlets.playErrors, 1);
}

TEST_F(ConnectionTest, AClosedConnectionIsWaitedForOnlyWhenTheOpponentMustMove) {
    Open(Opponent());
    session.StartPlay();
    Frames(60);
    connection->Report(NetConnectStatus::Termination);
    // The session has let go of the connection, so `connection` must not be used from here on. The
    // local side can still play its turn, hence no popup.
    EXPECT_EQ(session.netConnect(), nullptr);
    EXPECT_FALSE(outlets.lastPopup);
    // The local turn runs out; then the opponent is to move and cannot.
    session.playField()->QueueLocalOperation(PlayOperate(Action::TimeIsUp));
    // Three seconds let the turn pass to the absent opponent, and only then does the wait begin;
    // the 16 seconds after that outlast it.
    Seconds(3);
    EXPECT_EQ(outlets.lastPopup, PopupID::ReconnectRemote);
    Seconds(16);
    ASSERT_TRUE(outlets.gameOver);
    EXPECT_GT(DataSetup::PlayHandScore->GetValueAsInteger(0), DataSetup::PlayHandScore->GetValueAsInteger(1));
}

}  // namespace
}  // namespace sevenfold
