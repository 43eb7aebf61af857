/*
 * Plays whole battles on a small scene and compares the drawn board with the field's grid.
 * PlayBotBattle runs a PlaySession over the stage's presentation and lets a component drive it, so
 * each frame of the runner advances the session; after the frame the loop measures, checks the
 * board at rest and makes the local side's swap. CheckBoardAtRest returns its first fault as text,
 * which ends up in the battle's result. The stage has to outlive the battle, because the session
 * draws through its presentation.
 */
#include "presentation/board/board_stage.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

#include "battle/board/item.h"
#include "battle/field/play_field.h"
#include "battle/session/null_outlets.h"
#include "battle/session/play_hand.h"
#include "battle/session/play_session.h"
#include "data/values/data_time.h"
#include "engine/core/host.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "meta/values.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/field_view.h"
#include "presentation/board/item_view.h"
#include "presentation/effects/effect_driver.h"

namespace sevenfold {

namespace {

constexpr float POSE_TOLERANCE = 1e-3f;
// A battle that has not ended after this long of game time is stuck.
constexpr int FRAMES_MAX = 60 * 60 * 40;
// The pools count as warm after this many turns have been played.
constexpr int WARM_TURNS = 6;
constexpr float LOCAL_THINK_MIN = 0.3f;
constexpr float LOCAL_THINK_MAX = 1.2f;

// The object itself is included: a leaf gives 1, a parent of two leaves gives 3. Hidden children
// are not filtered out.
size_t CountBelow(const engine::Object& object) {
    size_t count = 1;
    for (size_t i = 0; i < object.child_count(); ++i) count += CountBelow(object.child(i));
    return count;
}

/// Pumps the battle session in the frame's order: its own update with the others, the field after them.
class SessionPump final : public engine::Component {
public:
    // Borrowed from PlayBotBattle, which sets it back to null before the session goes out of
    // scope.
    PlaySession* session = nullptr;
    void Update() override {
        // The times advance before the session's update, so the session sees this frame's values.
        DataTime::AdvanceTimes();
        if (session) session->OnUpdate();
    }
    void LateUpdate() override {
        if (session) session->OnLateUpdate();
    }
};

}  // namespace

// The effect driver has to exist before the presentation, which is handed the pointer to it. The
// name "GameMain" is also what ObjectCount searches for; if only one of the two changed, the board
// would drop out of the count unnoticed.
BoardStage::BoardStage(engine::Scene& scene) : m_scene(scene) {
    engine::Object& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::OrthographicCamera>();
    engine::Object& root = scene.CreateObject("GameMain");
    m_effects = &root.AddComponent<EffectDriver>().Initialize(nullptr);
    m_presentation = std::make_unique<BoardPresentation>(scene, m_effects, &root);
}

BoardStage::~BoardStage() = default;

// Adds up two trees, each with its root: four objects below "GameMain" and two below the effects'
// root give 5 + 3 = 8. A root that does not exist adds nothing.
size_t BoardStage::ObjectCount() const {
    size_t count = 0;
    if (engine::Object* root = m_scene.Find("GameMain")) count += CountBelow(*root);
    if (m_effects->root()) count += CountBelow(*m_effects->root());
    return count;
}

// Call it only when the field is at rest, since an empty cell or a moving piece counts as a fault.
// The order of the checks matters: the later ones use the item and the view that the earlier ones
// have found.
std::string CheckBoardAtRest(const PlayField& field, const FieldView& view) {
    const GridItems& grid = field.grid();
    size_t pieces = 0;
    for (int x = 0; x < FieldView::CELLS; ++x) {
        for (int y = 0; y < FieldView::CELLS; ++y) {
            const Item* item = grid.GetItemAt(x, y);
            if (!item) return fmt::format("cell {} {} is empty", x, y);
            ++pieces;
            // The cast gives null both for a missing view and for one of another class, so both
            // end in the same message.
            const auto* piece = dynamic_cast<const ItemView*>(item->view.get());
            if (!piece) return fmt::format("cell {} {} has no piece view", x, y);
            const engine::Object& object = piece->object();
            if (!object.active_in_hierarchy()) return fmt::format("cell {} {}: its view is hidden", x, y);
            if (piece->animating()) return fmt::format("cell {} {}: its view still animates", x, y);
            // The expected name is the template's path after its last slash. Without a slash,
            // rfind returns npos, adding 1 wraps to 0 and the whole path is compared.
            if (object.name() !=
                std::string(item->traits->nameTemplate.substr(item->traits->nameTemplate.rfind('/') + 1)))
                return fmt::format("cell {} {}: shows {} for {}", x, y, object.name(), item->traits->nameTemplate);
            const engine::Transform& t = object.transform();
            // A piece swapped on top keeps its nearer depth until its next move; it covers nothing at rest.
            const glm::vec3 offset = t.local_position() - glm::vec3(x, y, 0);
            // Sideways the piece may be off by 0.001 at most, but its depth may lie anywhere from
            // -1.001 to 0.001: a swapped piece at -1 passes, one at -1.5 does not.
            if (glm::length(glm::vec2(offset)) > POSE_TOLERANCE || offset.z > POSE_TOLERANCE ||
                offset.z < -1 - POSE_TOLERANCE)
                return fmt::format("cell {} {}: its piece stands at {} {} {}", x, y, t.local_position().x,
                                   t.local_position().y, t.local_position().z);
            if (glm::length(t.local_scale() - glm::vec3(1)) > POSE_TOLERANCE)
                return fmt::format("cell {} {}: its piece is at scale {}", x, y, t.local_scale().x);
            // The w of a unit quaternion is the cosine of half the angle, and w and -w mean the
            // same turn, hence the inner abs. The tolerance passes turns up to about 5 degrees, as
            // cos(2.56°) is 0.999.
            if (std::abs(std::abs(t.local_rotation().w) - 1) > POSE_TOLERANCE)
                return fmt::format("cell {} {}: its piece is turned", x, y);
            if (object.child_count() > 0) {
                const engine::Transform& inner = object.child(0).transform();
                // A mirrored drawing has a negative x scale, which the rotation does not reveal.
                if (std::abs(std::abs(inner.local_rotation().w) - 1) > POSE_TOLERANCE || inner.local_scale().x < 0)
                    return fmt::format("cell {} {}: its drawing is turned or mirrored", x, y);
            }
        }
    }
    // The loop over the cells cannot see a leftover view that no item refers to. Counting the
    // active views under the board finds it: 50 showing for 49 pieces is a fault.
    size_t showing = 0;
    const engine::Object& board = view.object();
    for (size_t i = 0; i < board.child_count(); ++i) {
        const engine::Object& child = board.child(i);
        if (child.active_self() && child.GetComponent<ItemView>()) ++showing;
    }
    if (showing != pieces) return fmt::format("{} piece views show for {} pieces", showing, pieces);
    return {};
}

// The loop ends when the game is over or after 60 * 60 * 40 = 144000 frames, forty minutes at 60
// frames a second; `ended` tells the two apart. The DataSetup values written first are shared
// state and are not put back afterwards.
BotBattle PlayBotBattle(BoardStage& stage, engine::FrameRunner& runner, int mode,
                        const std::function<void(int frame)>& onFrame, engine::DrawList* draw) {
    DataSetup::TitanPlayActive->SetValue(0);
    DataSetup::TotalPoints->SetValue(1);
    DataSetup::PlayBattleMode->SetValue(mode);
    DataSetup::PlayHandScore->SetValue(0, 0);
    DataSetup::PlayHandScore->SetValue(0, 1);
    // Supplies the outlets that the stage does not show, and its gameOver ends the loop. It is
    // declared before the session and so is destroyed after it.
    NullBattleOutlets rest;
    BattleOutlets outlets = rest.outlets();
    BattleOutlets withBoard{.presentation = stage.presentation(),
                            .screen = outlets.screen,
                            .controller = outlets.controller,
                            .ui = outlets.ui,
                            .gadgetApplied = {}};
    PlaySession session(withBoard, nullptr);
    session.SetConnectivityProbe(ConnectivityProbe::AlwaysOnline());
    engine::Object& pumpObject = stage.scene().CreateObject("Battle");
    auto& pump = pumpObject.AddComponent<SessionPump>();
    pump.session = &session;
    session.StartMatching();
    session.StartPlay();

    BotBattle result;
    engine::Random& random = engine::Host::current().random();
    float think = random.Range(LOCAL_THINK_MIN, LOCAL_THINK_MAX);
    int busyRun = 0;
    int turns = 0;
    const PlayHand* lastTurn = nullptr;
    size_t warmCount = 0;
    bool warm = false;
    for (; result.frames < FRAMES_MAX && !rest.gameOver; ++result.frames) {
        runner.Frame(draw);
        if (onFrame) onFrame(result.frames);
        PlayField* field = session.playField();
        FieldView* view = stage.presentation().board();
        if (!field || !view) continue;
        // An idle frame sets the run back to 0, so three busy frames, an idle one and five busy
        // ones give a longest run of 5.
        busyRun = view->isBusy() ? busyRun + 1 : 0;
        result.longestBusy = std::max(result.longestBusy, busyRun);
        if (session.handTurn() != lastTurn) {
            lastTurn = session.handTurn();
            ++turns;
        }
        // `turns` counts the changes of the hand on turn, the first included, so the objects are
        // counted at the seventh change, when six turns lie behind.
        if (!warm && turns > WARM_TURNS) {
            warm = true;
            warmCount = stage.ObjectCount();
        }
        if (field->IsBusy() || field->IsAbilityBusy() || !field->isPlaying()) continue;
        // After the first fault the check is skipped, so that fault is kept and restChecks stops
        // with the check that found it.
        if (session.inputEnabled() && result.fault.empty()) {
            ++result.restChecks;
            result.fault = CheckBoardAtRest(*field, *view);
        }
        // The local side thinks a moment, then swaps a random pair that makes a match.
        const PlayHand* hand = session.handTurn();
        if (!hand || !hand->isLocal() || !session.inputEnabled()) continue;
        // The pause runs down only in frames in which the local side may move: 0.5 seconds at 60
        // frames a second takes about 30 such frames.
        think -= engine::Host::current().clock().delta_time();
        if (think > 0) continue;
        think = random.Range(LOCAL_THINK_MIN, LOCAL_THINK_MAX);
        std::vector<GridItems::MoveVariant> moves;
        auto variants = field->grid().EnumMoveVariants();
        while (variants.Next()) moves.push_back(*variants.value());
        // The next pause has already been drawn, so a board without moves is looked at again only
        // after it.
        if (moves.empty()) continue;
        const GridItems::MoveVariant& move =
            moves[static_cast<size_t>(random.Range(0, static_cast<int>(moves.size())))];
        field->OnInputSwap(move.aX, move.aY, move.bX, move.bY);
    }
    result.ended = rest.gameOver.has_value();
    result.objects = stage.ObjectCount();
    // The counts are unsigned, so they are subtracted only when the number has grown: 130 when
    // warm and 133 at the end give 3, while 128 at the end gives 0. A battle that never got warm
    // also gives 0.
    result.createdWhenWarm = warm && result.objects > warmCount ? result.objects - warmCount : 0;
    // Let the closing board animate away and its object go.
    runner.RunFor(2.0f);
    // The pump lets go of the session first, so the last frame cannot reach it through this
    // component.
    pump.session = nullptr;
    pumpObject.Destroy();
    runner.Frame();
    return result;
}

}  // namespace sevenfold
