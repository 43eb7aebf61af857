#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class DrawList;
class FrameRunner;
class Object;
}  // namespace engine

namespace sevenfold {

class BoardPresentation;
class FieldView;
class EffectDriver;

/// A stage that shows the board outside the game: the camera of the battle screen, the effect driver on a root
/// object and the board presentation, in a scene of their own. The developers' tools and the tests play battles
/// and effects on it.
class BoardStage {
public:
    explicit BoardStage(engine::Scene& scene);
    ~BoardStage();
    BoardStage(const BoardStage&) = delete;
    BoardStage& operator=(const BoardStage&) = delete;

    engine::Scene& scene() { return m_scene; }
    EffectDriver& effects() { return *m_effects; }
    BoardPresentation& presentation() { return *m_presentation; }

    /// Objects under the board and the effects: what a warm pool no longer adds to.
    size_t ObjectCount() const;

private:
    engine::Scene& m_scene;
    EffectDriver* m_effects = nullptr;
    std::unique_ptr<BoardPresentation> m_presentation;
};

/// How a bot battle with the real views went.
struct BotBattle {
    bool ended = false;
    int frames = 0;
    /// The longest run of frames with a piece still animating.
    int longestBusy = 0;
    /// Moments at rest, and the faults seen then (a cell whose view is missing, moved, scaled or of another kind).
    int restChecks = 0;
    std::string fault;
    /// Objects the board and effects made after the pools were warm (the first few turns).
    size_t createdWhenWarm = 0;
    size_t objects = 0;
};

/// Plays a battle of `mode` between the bot and a local side that makes a random legal swap whenever it may, with
/// the real board view, through the frame runner at 60 frames a second. Each frame is drawn into `draw` when given,
/// and `onFrame` sees it after.
BotBattle PlayBotBattle(BoardStage& stage, engine::FrameRunner& runner, int mode,
                        const std::function<void(int frame)>& onFrame = {}, engine::DrawList* draw = nullptr);

/// Checks that every cell shows exactly its piece: its view active, in place, at full size and unturned, and no
/// other piece view showing. Empty when it does.
std::string CheckBoardAtRest(const class PlayField& field, const FieldView& view);

}  // namespace sevenfold
