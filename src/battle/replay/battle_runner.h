#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/replay/battle_script.h"
#include "battle/session/null_outlets.h"
#include "battle/session/play_session.h"

namespace sevenfold {

/// Plays a battle script through the real session, field and board, without a window and as fast as it can. The
/// local side's operations are queued on the field as its own, the other side's arrive as received commands; each
/// is handed over when the field is at rest. Needs a current engine host (its clock is ticked here).
class BattleRunner {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    explicit BattleRunner(const BattleScript& script);
    ~BattleRunner();
    BattleRunner(const BattleRunner&) = delete;
    BattleRunner& operator=(const BattleRunner&) = delete;

    /// False when the battle never came to rest (or ended on a refusal).
    bool started() const { return m_started; }
    bool over() const { return m_over; }
    /// The state line, by mover: the first mover first, whichever side is local.
    std::string State() const;
    /// The "over" line with the final scores by mover.
    std::string Over() const;
    /// Hands an operation of the side to move over and runs until everything it set off has come to rest. False
    /// when it could not be handed over or play did not come to rest.
    bool Apply(const PlayOperate::Wire& op);

    PlaySession& session() { return *m_session; }
    PlayField* field() { return m_session->playField(); }
    /// The mover (0 first, 1 second) whose turn it is.
    int MoverToMove() const;
    int refusals() const { return m_outlets.playErrors; }
    NullBattleOutlets& outlets() { return m_outlets; }

private:
    bool RunToRest();
    void Frame();
    int DataIndexOfMover(int mover) const { return m_script.local == 0 ? mover : 1 - mover; }

    BattleScript m_script;
    NullBattleOutlets m_outlets;
    std::unique_ptr<PlaySession> m_session;
    bool m_started = false;
    bool m_over = false;
};

/// The whole trace of a script: its name, the state after the start board and after each operation, and the
/// final scores in place of the state of the operation that ends the battle. Empty with `fault` set when the
/// battle could not be played to the end of its operations; `faultLine` is then the operation's line, if known.
std::string TraceBattle(const BattleScript& script, std::string* fault, int* faultLine = nullptr);

}  // namespace sevenfold
