/*
 * Plays the game through a GameDriver the way a player would, from the first start to the end of a
 * battle. PlayBattle repeats one cycle: wait for the own move, choose a turn, carry it out by
 * touch, let the board rest. The turn comes from the tutorial's hint, now and then from a ready
 * gadget, and otherwise from the bot's search. The steps report success to their caller, while the
 * exit status and the gadget count are shared by the whole process.
 */
#include "tools/playtest/driver/play_steps.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_main.h"
#include "battle/ability/ability_probe.h"
#include "battle/ability/play_ability.h"
#include "battle/bot/play_brain.h"
#include "battle/field/play_field.h"
#include "battle/session/battle_values.h"
#include "battle/session/play_session.h"
#include "battle/tutorial/play_tutorial.h"
#include "ids/mode_id.h"
#include "meta/setup/abilities_setup.h"
#include "meta/values.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/field_view.h"
#include "ui/ui_manager.h"

namespace playtest {

using sevenfold::ModeId;
using sevenfold::PlayBrain;

namespace {

constexpr float SPLASH_WAIT = 60;
constexpr float GESTURE_WAIT = 20;
constexpr const char* SKILL_BUTTON = "Skill_1_Ready";
// The bot presses a gadget only when it pays, which careful play rarely sees; a player tries one now and then. Every
// this many own moves of an online battle, the first ready gadget goes first.
constexpr int GADGET_EVERY = 5;

// Without a board this gives the screen's corner, so a gesture made then lands at (0, 0).
glm::vec2 CellOnScreen(GameDriver& game, sevenfold::Point cell) {
    sevenfold::FieldView* board = game.game().presentation()->board();
    return board ? game.ToScreen(board->GridToWorld(cell.X(), cell.Y())) : glm::vec2(0);
}

// The side to move is the player's and the board takes a gesture.
bool OwnMove(GameDriver& game) {
    sevenfold::PlaySession& session = *game.game().playSession();
    return session.playField() && session.inputEnabled() && !session.isFieldBusy();
}

// Stops waiting after GESTURE_WAIT without telling the caller, who has to check the board again.
void WaitRest(GameDriver& game) {
    game.RunUntil([&] { return !game.game().playSession()->isFieldBusy(); }, GESTURE_WAIT);
}

// What the local side's bot would do on the board as it stands.
std::optional<PlayBrain::TurnInfo> BestTurn(sevenfold::PlayField& field, const sevenfold::PlayHand& hand, int smart) {
    // The search advances by Update calls, which are all made here between two frames, so the
    // board cannot change under it. The step limit ends a search that would not finish; the result
    // is then empty.
    auto brain = field.CreateBrain();
    brain->Initialize(hand, smart);
    brain->StartSearch();
    for (int step = 0; step < 100000 && !brain->GetTurn() && brain->isThinking(); ++step) brain->Update();
    return brain->GetTurn();
}

// The first ready gadget of the own side aimed where the bot's search would aim it, whether or not the bot would
// think it pays. None when no slot is ready or the gadget has nothing to act on.
std::optional<PlayBrain::TurnInfo> GadgetTurn(sevenfold::PlayField& field, const sevenfold::PlayHand& hand,
                                              sevenfold::BattleMode mode) {
    for (int slot = 0; slot < 2; ++slot) {
        if (!hand.IsGadgetEnabled(slot)) continue;
        const int kind = hand.GetGadgetType(slot);
        sevenfold::GridItems& grid = field.grid();
        auto search = grid.FindBestAbilityVariant(
            kind, hand.afftyColor, mode, sevenfold::DataSetup::IsAbilityNoTarget(kind),
            sevenfold::PlayAbility::IsRestrictColor(kind), false, [&grid, kind](int x, int y) {
                return sevenfold::IsAbilityApplicable(grid, kind, sevenfold::Point{x, y}, sevenfold::Point::Undefined);
            });
        // The search hands out its candidates step by step, and a step may have none. The first
        // one found is returned at once, which leaves the rest of the search undone.
        while (search.Next()) {
            if (!*search.value()) continue;
            const auto& found = **search.value();
            return PlayBrain::TurnInfo{.type = PlayBrain::TurnType::Gadget, .src = {found.pX, found.pY}, .value = kind};
        }
    }
    return std::nullopt;
}

// The footer's button of the own gadget slot that holds this kind of gadget.
std::string GadgetButton(const sevenfold::PlayHand& hand, int kind) {
    for (int slot = 0; slot < 2; ++slot) {
        // Slots count from 0 and the buttons from 1: a gadget in slot 1 is under place_2. An empty
        // result means that neither slot holds this kind.
        if (hand.GetGadgetType(slot) == kind) return fmt::format("Gadgets/holder_1/place_{}", slot + 1);
    }
    return {};
}

void Perform(GameDriver& game, const PlayBrain::TurnInfo& turn, const sevenfold::PlayHand& hand) {
    if (turn.type == PlayBrain::TurnType::Swap) {
        game.DragAt(CellOnScreen(game, turn.src), CellOnScreen(game, turn.dst));
        return;
    }
    // An ability: its button (the skill's, or the gadget's slot), then its target when it has one.
    const std::string button = turn.type == PlayBrain::TurnType::Skill ? SKILL_BUTTON : GadgetButton(hand, turn.value);
    // A button that does not become pressable within 3 seconds drops the turn. PlayBattle then
    // chooses afresh on a later pass.
    if (button.empty() || !TapWhenShown(game, button, 3)) return;
    if (turn.type == PlayBrain::TurnType::Gadget) ++GadgetsUsed();
    game.Frames(20);
    // An undefined source marks an ability without a target, for which the button alone is enough.
    if (turn.src != sevenfold::Point::Undefined) game.TapAt(CellOnScreen(game, turn.src));
}

}  // namespace

bool IsResult(int mode) {
    return mode == int(ModeId::GameVictory) || mode == int(ModeId::GameDefeat) || mode == int(ModeId::TitanVictory) ||
           mode == int(ModeId::TitanDefeat);
}

// Counts gadget buttons tapped, over all battles of the process. The reference lets a caller read
// it or set it back.
int& GadgetsUsed() {
    static int used = 0;
    return used;
}

sevenfold::PlayField* Field(GameDriver& game) { return game.game().playSession()->playField(); }

// The condition stores the target that it finds, so the tap uses the position from the very check
// that ended the wait, with no frame in between.
bool TapWhenShown(GameDriver& game, std::string_view pathPart, float seconds) {
    std::optional<Target> target;
    game.RunUntil([&] { return (target = game.FindTarget(pathPart)).has_value(); }, seconds);
    if (!target) return false;
    game.TapAt(target->centre);
    return true;
}

// True means that the battle stopped, on a result screen or on the network error, and not that it
// was won. The caller reads the mode to tell these apart.
bool PlayBattle(GameDriver& game, float seconds, int smart) {
    const auto over = [&] { return IsResult(game.mode()) || game.mode() == int(ModeId::ErrorMsgNetwork); };
    int ownMoves = 0;
    // The condition does the playing: returning false lets one frame pass before the next try.
    // Frames spent on gestures and on waiting for rest are not counted, so a battle can last
    // longer than the given seconds.
    return game.RunUntil(
        [&] {
            if (over()) return true;
            sevenfold::PlayField* field = Field(game);
            if (!field || !OwnMove(game)) return false;
            const auto& hands = game.game().playSession()->hands();
            // The own hand is A when that is local; otherwise B is taken.
            const sevenfold::PlayHand* own = hands.A() && hands.A()->isLocal() ? hands.A().get() : hands.B().get();
            if (!own) return false;
            if (sevenfold::PlayTutorial* tutorial = field->tutorial()) {
                // In a tutorial only the hinted turn is played, and without a hint the game just
                // runs on.
                if (!tutorial->hint()) return false;
                Perform(game, *tutorial->hint(), *own);
            } else {
                std::optional<PlayBrain::TurnInfo> turn;
                // The count goes up on every pass outside a tutorial, whatever the kind of play,
                // so tries 5, 10 and 15 look for a gadget. When none is found, the bot's search
                // supplies the turn as usual.
                if (++ownMoves % GADGET_EVERY == 0 && sevenfold::PlayKind() == sevenfold::PLAY_KIND_ONLINE) {
                    turn = GadgetTurn(*field, *own, game.game().playSession()->battleMode());
                }
                if (!turn) turn = BestTurn(*field, *own, smart);
                if (!turn) return false;
                Perform(game, *turn, *own);
            }
            // Lets the move play out before the next choice, and the check after it catches a
            // battle that ended meanwhile.
            WaitRest(game);
            return over();
        },
        seconds);
}

// Sends no input at all, and ends on the same screens as PlayBattle.
bool SitOut(GameDriver& game, float seconds) {
    return game.RunUntil([&] { return IsResult(game.mode()) || game.mode() == int(ModeId::ErrorMsgNetwork); }, seconds);
}

// Each step relies on the one before it, and the first that runs out of time gives an empty
// result. Otherwise the pair holds the scores of hands 0 and 1.
std::optional<glm::ivec2> PlayFirstStart(GameDriver& game) {
    if (!game.WaitMode(int(ModeId::TutorialEntry), SPLASH_WAIT)) return std::nullopt;
    game.Frames(60);
    if (!TapWhenShown(game, "Screen_TutorialEntry/", GESTURE_WAIT)) return std::nullopt;
    if (!game.WaitMode(int(ModeId::TutorialPlaying), GESTURE_WAIT)) return std::nullopt;
    if (!PlayBattle(game)) return std::nullopt;
    return glm::ivec2(sevenfold::DataSetup::PlayHandScore->GetValueAsInteger(0),
                      sevenfold::DataSetup::PlayHandScore->GetValueAsInteger(1));
}

int& ExitStatus() {
    static int status = 0;
    return status;
}

// Error lines are flushed before the result is printed, which keeps their order when both streams
// go to one place. The result is printed even when errors were logged, but the exit status becomes
// 1.
void FinishCommand(GameDriver& game, std::string_view line) {
    for (const std::string& error : game.errors()) std::fprintf(stderr, "error line: %s\n", error.c_str());
    std::fflush(stderr);
    std::fputs(fmt::format("{}\n", line).c_str(), stdout);
    std::fflush(stdout);
    if (!game.errors().empty()) ExitStatus() = 1;
}

// Only reports and sets the exit status; it does not end the program, so the caller has to return
// by itself.
void Fail(GameDriver& game, std::string_view what) {
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "playtest: %.*s (mode %d)\n", int(what.size()), what.data(), game.mode());
    for (const std::string& error : game.errors()) std::fprintf(stderr, "error line: %s\n", error.c_str());
    std::fflush(stderr);
    ExitStatus() = 1;
}

}  // namespace playtest
