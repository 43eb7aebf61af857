#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/replay/gesture_pointer.h"
#include "battle/session/null_outlets.h"
#include "battle/session/play_session.h"

namespace sevenfold {

class PlayTutorial;

/// How a tutorial battle played by following the hints ended.
struct TutorialOutcome {
    bool over = false;
    int own = 0;
    int rival = 0;
    /// Hints the player followed: swaps, skill buttons pressed and skill targets clicked.
    int followed = 0;
    std::string fault;

    /// "over OWN RIVAL", the final scores.
    std::string Over() const;
};

/// Plays the tutorial battle of a new player without a window, as fast as it can: the real session, field, coach
/// and bot, with the player following every hint through the board input's gestures and the skill button. Needs a
/// current engine host (its clock is ticked here); the bot's choices come from the host's random source.
class TutorialRunner {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    using FieldViews = std::function<std::unique_ptr<IFieldView>()>;

    /// Without `fieldViews` the board shows nothing.
    explicit TutorialRunner(FieldViews fieldViews = {});
    ~TutorialRunner();
    TutorialRunner(const TutorialRunner&) = delete;
    TutorialRunner& operator=(const TutorialRunner&) = delete;

    bool started() const { return m_started; }
    bool over() const { return m_outlets.gameOver.has_value(); }
    void Frame();
    /// Runs frames until the board is at rest on the player's move with a hint on it; false when the battle ended
    /// first or no hint came.
    bool RunToHint();
    /// Does what the hint asks, as a player would: the gestures go to the board input, which reads them in the
    /// coming frames. False when there is no hint or the hint is not the player's to follow yet.
    bool FollowHint();
    /// Follows every hint to the end of the battle.
    TutorialOutcome PlayToEnd();

    PlaySession& session() { return *m_session; }
    PlayField* field() { return m_session->playField(); }
    PlayTutorial* tutorial();
    GesturePointer& pointer() { return m_pointer; }
    NullBattleOutlets& outlets() { return m_outlets; }
    /// Called after every frame, for watching the battle as it goes.
    std::function<void()> onFrame;

private:
    bool AtRest();

    GesturePointer m_pointer;
    NullBattleOutlets m_outlets;
    std::unique_ptr<PlaySession> m_session;
    bool m_started = false;
    int m_followed = 0;
};

}  // namespace sevenfold
